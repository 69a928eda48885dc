#pragma once
// The results window of a round with wrong answers: the score, initial
// factor and time sentences, the list of wrongly answered facts,
// certificate printing, Again and Quit.

#include "core/DesignedWindow.h"
#include "results/ResultsWindowParts.h"

class EndGame2 : public DesignedWindowT<EndGame2>
{
    Q_OBJECT
public:
    EndGame2();

    void PushButton1_Action(); // Again
    void PushButton2_Action(); // Quit
    void PushButton3_Action(); // Print: grows the window for the name
    void PushButton4_Action(); // prints the page
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();

    // The printable list of wrongly answered facts, written by the relabelling.
    QString sIncorrectText;

    const ResultsWindowParts::Controls& controls() const { return m_c; }
    static const ResultsWindowParts::Design& design();

private:
    ResultsWindowParts::Controls m_c;
};

namespace mGlobals {
// Writes the window's texts and its list of wrong answers in the interface language; reaches only an open window.
void mEndGame2LanguageUpdate();
} // namespace mGlobals
