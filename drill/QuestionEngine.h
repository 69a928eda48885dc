#pragma once
// The question engine: the rules that choose the drill's questions. It draws
// the factors, keeps a question from repeating the one before it and computes
// the product. It reads the round's PrimaryFactor and the previous question
// from the shared state and writes the new question back there
// (NumToUseAsPri, SecondaryFactor, Result, in that order). It shows nothing:
// the drill window writes its labels from the question returned.

namespace QuestionEngine {

struct Question {
    int first = 0;   // first factor, 0 to 12
    int second = 0;  // second factor, 0 to 12
    int product = 0; // first times second
};

// One random factor, 0 to 12: a draw r from [0, 1) gives trunc(r * 14) - 1,
// with -1 taken as 0, so 0 comes twice as often as each of 1 to 12.
int factorDraw();

// The round's first question. The first factor is the chosen one (1 to 12),
// or drawn for Random (999); then the second factor is drawn. Neither is
// compared with the question before, which belongs to the previous round.
Question firstQuestion();

// The round's next question. For Random, the first factor is drawn again
// until it differs from the previous question's; a chosen first factor stays
// for the whole round. Then the second factor is drawn again until it differs
// from the previous question's.
Question nextQuestion();

} // namespace QuestionEngine
