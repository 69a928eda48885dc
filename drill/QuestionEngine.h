#pragma once

// One random factor, 0 to 12: a draw r from [0, 1) gives trunc(r * 14) - 1,
// with -1 taken as 0, so 0 comes twice as often as each of 1 to 12.
int mFactorDraw();

namespace mGlobals {
// Advances the round to its next question and shows it in the open drill window.
void MoveToNextQuestion();
} // namespace mGlobals
