#pragma once
// The results window of a round with wrong answers: the score, initial
// factor and time sentences, the list of wrongly answered facts,
// certificate printing, Again and Quit.

#include "results/ResultsWindow.h"

class EndGame2 : public DesignedWindowT<EndGame2, ResultsWindow>
{
    Q_OBJECT
public:
    EndGame2();
};

namespace mGlobals {
// Writes the window's texts and its list of wrong answers in the interface language; reaches only an open window.
void mEndGame2LanguageUpdate();
} // namespace mGlobals
