#pragma once
// The drill window: one multiplication question at a time, the header band
// with progress, remaining, score and time lines, and the correction area
// where a wrongly answered fact is retyped. Short form 799 x 237 while a
// question is asked, full form 799 x 515 while a correction is shown.

#include "core/DesignedWindow.h"
#include "drill/QuestionEngine.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class FittingLabel;
class PlainRectangle;
class VKTSilverRectangle;

class MainWindow : public DesignedWindowT<MainWindow>
{
    Q_OBJECT
public:
    static constexpr int kWidth = 799;
    static constexpr int kShortHeight = 237;
    static constexpr int kFullHeight = 515;

    MainWindow();

    // Pulse state of a correction.
    int iRed = 0;              // red component of the side bars' fill
    bool bRedDown = false;     // the side bars' red is falling
    int iCorrectAnsRed = 0;    // red component of the correct product's text

    // Header band.
    VKTSilverRectangle* Rectangle1 = nullptr;
    FittingLabel* StaticText2 = nullptr;   // progress line
    FittingLabel* StaticText3 = nullptr;   // remaining line
    FittingLabel* StaticText4 = nullptr;   // score line
    FittingLabel* StaticText10 = nullptr;  // time line
    // Question row.
    FittingLabel* stPriFact = nullptr;
    FittingLabel* stXsign3 = nullptr;
    FittingLabel* stSecFact = nullptr;
    FittingLabel* StaticText1 = nullptr;   // "="
    QLineEdit* EditField1 = nullptr;   // the answer
    QPushButton* PushButton1 = nullptr; // OK
    // Correction area.
    FittingLabel* stCorrectAnswerWas = nullptr;
    FittingLabel* stCAWpri = nullptr;
    FittingLabel* stXsign1 = nullptr;
    FittingLabel* stCAWsec = nullptr;
    FittingLabel* stEquSign1 = nullptr;
    FittingLabel* StaticText6 = nullptr;   // product of the correct fact
    FittingLabel* StaticText7 = nullptr;   // instruction line
    QLineEdit* edtCorrected1 = nullptr;
    FittingLabel* stXsign2 = nullptr;
    QLineEdit* edtCorrected2 = nullptr;
    FittingLabel* stEquSign2 = nullptr;
    QLineEdit* edtCorrected3 = nullptr;
    QPushButton* PushButton2 = nullptr; // Continue
    // Side bars.
    PlainRectangle* Rectangle2 = nullptr;
    PlainRectangle* Rectangle3 = nullptr;
    // Timers.
    QTimer* Timer1 = nullptr;          // elapsed time, 1000 ms
    QTimer* timerBlinkRed = nullptr;   // red pulse of a correction, 25 ms
    QTimer* tCheckFocus = nullptr;     // focus keeper, 250 ms

    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    void mAppearanceUpdate();
    bool _FileAbortThisDrill_Action();

    // Control handlers.
    bool EditField1_KeyDown(const QString& key);
    void PushButton1_Action();
    void PushButton2_Action();
    void Timer1_Action();
    void edtCorrected1_TextChange();
    bool edtCorrected1_KeyDown(const QString& key);
    void edtCorrected2_TextChange();
    bool edtCorrected2_KeyDown(const QString& key);
    bool edtCorrected3_KeyDown(const QString& key);
    void timerBlinkRed_Action();
    void tCheckFocus_Action();

    // The window's height: the short form or the full form.
    void mSetFormHeight(int height);

    // The question row and the correct fact of the correction area show q;
    // the first factor's labels only when withFirstFactor.
    void mShowQuestion(const QuestionEngine::Question& q, bool withFirstFactor);
    // OK on, Continue off, the focus keeper repeating.
    void mAwaitAnswer();
    // The answer and correction fields emptied, the answer field enabled and
    // holding the focus.
    void mClearAnswerFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _CreateControls0();
    void AddMenuHandlers();
    void mEndRound();
    void mFollowEnabledButton();
};

namespace mGlobals {
// Writes the drill window's texts in the interface language; reaches only an open window.
void mMainWindowLanguageUpdate();
// Advances the round to its next question and shows it in the open drill window.
void MoveToNextQuestion();
} // namespace mGlobals
