#pragma once
// The results window of a round without wrong answers: the score, initial
// factor and time sentences, the award star, certificate printing, Again
// and Quit.

#include "results/ResultsWindow.h"

class EndGame : public DesignedWindowT<EndGame, ResultsWindow>
{
    Q_OBJECT
public:
    EndGame();
};

namespace mGlobals {
// Writes the window's texts in the interface language; reaches only an open window.
void mEndGameLanguageUpdate();
} // namespace mGlobals
