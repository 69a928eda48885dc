#pragma once
// The texts of the two results windows, one block per interface language in
// the order of mGlobals::kLanguages, and the sentences composed from them.
// Numbers are joined to the literal pieces in plain decimal; every blank
// belongs to a piece.

#include <QString>
#include <array>

namespace ResultTexts {

// The line end of printed and listed texts.
inline const QString kLineEnd = QStringLiteral("\n");

struct Block {
    QString title;        // window title
    int largeSize = 0;    // the three result sentences
    int smallSize = 0;    // name label and date-and-time line
    // Score sentence: scoreBefore S scoreMiddle N scoreAfter.
    QString scoreBefore, scoreMiddle, scoreAfter;
    bool periodWithRandom = false; // the score sentence takes "." with a random factor
    QString randomFactor;
    // Factor sentence: factorBefore F factorAfter.
    QString factorBefore, factorAfter;
    // Time sentence below a minute: secondsBefore t secondsAfter.
    QString secondsBefore, secondsAfter;
    // From a minute on: minutesBefore m ":" ss minutesAfter.
    QString minutesBefore, minutesAfter;
    QString nameLabel;
    QString again, quit, print, printWithName;
    QString listHeader;   // heading of the wrong-answer list (EndGame2)
};

// The block of the window without wrong answers, or null for a value that
// names none of the six languages.
const Block* endGameBlock(const QString& language);
// All six blocks of the window without wrong answers, in language order.
const std::array<Block, 6>& endGameBlocks();
// The same for the window with wrong answers.
const Block* endGame2Block(const QString& language);

QString scoreSentence(const Block& block, int score, int total);
QString factorSentence(const Block& block, int factor);
// Seconds form below 60 seconds, minutes form (two-digit seconds) from 60 on.
QString timeSentence(const Block& block, int seconds);

// The wrong-answer list: entries 1 to 100, non-empty ones in question order,
// each followed by two blanks. The printable form breaks the line after every
// fifth entry.
struct WrongAnswerList {
    QString screen;    // the entries in one run, no line ends
    QString printable; // the entries, a line end after every fifth
};
WrongAnswerList wrongAnswerList();

} // namespace ResultTexts
