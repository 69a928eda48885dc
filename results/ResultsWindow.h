#pragma once
// A results window: the score, initial factor and time sentences, the list of
// wrongly answered facts where its design has one, certificate printing,
// Again and Quit, and the score report when it closes. The two results
// windows, EndGame and EndGame2, are this class with their own design.

#include "core/DesignedWindow.h"
#include "results/ResultsWindowParts.h"

class ResultsWindow : public DesignedWindow
{
    Q_OBJECT
public:
    void PushButton1_Action(); // Again
    void PushButton2_Action(); // Quit
    void PushButton3_Action(); // Print: grows the window for the name
    void PushButton4_Action(); // prints the page
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();
    // Writes the texts in the interface language from the shared round
    // state; with a wrong-answer list, rebuilds the list and sIncorrectText.
    void mLanguageUpdate();

    const ResultsWindowParts::Controls& controls() const { return m_c; }

    // The printable list of wrongly answered facts, written by the
    // relabelling (a window with a wrong-answer list only).
    QString sIncorrectText;

protected:
    explicit ResultsWindow(const ResultsWindowParts::Design& design) : m_design(design) {}
    // Applies the designed window properties, creates the controls in
    // design order (also the tab order) and binds their handlers; the window
    // calls it from its own constructor, once its accessor knows it.
    void mCreateControls();

private:
    // The content area takes this height at once.
    void mResize(int height);
    // The title, text sizes, result sentences, name label and captions, from
    // the shared round state.
    void mWriteResultTexts(const ResultTexts::Block& block);
    // The pupil's name as typed, without control characters.
    QString pupilName() const;

    const ResultsWindowParts::Design& m_design;
    ResultsWindowParts::Controls m_c;
};
