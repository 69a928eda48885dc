#pragma once
// The results window of a round without wrong answers: the score, initial
// factor and time sentences, the award star, certificate printing, Again
// and Quit.

#include "core/DesignedWindow.h"
#include "results/ResultsWindowParts.h"

class EndGame : public DesignedWindowT<EndGame>
{
    Q_OBJECT
public:
    EndGame();

    void PushButton1_Action(); // Again
    void PushButton2_Action(); // Quit
    void PushButton3_Action(); // Print: grows the window for the name
    void PushButton4_Action(); // prints the page
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();

    const ResultsWindowParts::Controls& controls() const { return m_c; }
    static const ResultsWindowParts::Design& design();

private:
    ResultsWindowParts::Controls m_c;
};

namespace mGlobals {
// Writes the window's texts in the interface language; reaches only an open window.
void mEndGameLanguageUpdate();
} // namespace mGlobals
