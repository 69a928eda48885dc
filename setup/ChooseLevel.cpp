/*
 * Builds the start window from fixed design coordinates and keeps mGlobals in step with its three
 * option groups. Each radio button is wired by option to a handler that writes one global value
 * and clicks only when bUserSelected is set, so Event_Open can select buttons from code without
 * sound. Event_Open resets the round's globals, loads the sound and language preferences, relabels
 * the window and then selects the buttons that match those globals. The OK handler turns the
 * stored picks into a new round and hands over to the drill window.
 */
#include "setup/ChooseLevel.h"

#include "core/Controls.h"
#include "core/Menu.h"
#include "core/mGlobals.h"
#include "core/Resources.h"
#include "core/VKTRectangles.h"
#include "drill/MainWindow.h"
#include "setup/ChooseLevelTexts.h"
#include "setup/PreferenceFiles.h"
#include "setup/wPreferences.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {
// Font size passed to interfaceFont for every caption and group title in this window.
constexpr int kTextSize = 16;
} // namespace

ChooseLevel::ChooseLevel()
{
    setCloseBox(false);
    // All left, top, width and height values below are given in this designed size of 621 by 264.
    setDesignedSize(621, 264);
    setBackgroundColor(Qt::white);

    // Controls in design order: a later one lies above an earlier one.
    GroupBox2 = place<QGroupBox>(QStringLiteral("GroupBox2"), 178, 102, 429, 72);
    GroupBox2->setTitle(QStringLiteral("Number of Questions"));
    GroupBox2->setFont(interfaceFont(kTextSize));
    // Question counts: the captions 10, 15, 20, 25, 50 and 100 match the values their handlers
    // store in QuestionsRemaining.
    RadioButton11 = option(GroupBox2, QStringLiteral("RadioButton11"), 187, 139, 63, "10", true,
                           &ChooseLevel::RadioButton11_Action);
    RadioButton12 = option(GroupBox2, QStringLiteral("RadioButton12"), 255, 139, 63, "15", false,
                           &ChooseLevel::RadioButton12_Action);
    RadioButton13 = option(GroupBox2, QStringLiteral("RadioButton13"), 323, 139, 63, "20", false,
                           &ChooseLevel::RadioButton13_Action);
    RadioButton14 = option(GroupBox2, QStringLiteral("RadioButton14"), 392, 139, 63, "25", false,
                           &ChooseLevel::RadioButton14_Action);
    RadioButton16 = option(GroupBox2, QStringLiteral("RadioButton16"), 529, 139, 75, "100", false,
                           &ChooseLevel::RadioButton16_Action);
    RadioButton15 = option(GroupBox2, QStringLiteral("RadioButton15"), 462, 139, 63, "50", false,
                           &ChooseLevel::RadioButton15_Action);

    GroupBox1 = place<QGroupBox>(QStringLiteral("GroupBox1"), 178, 4, 429, 90);
    GroupBox1->setTitle(QStringLiteral("Initial Factor"));
    GroupBox1->setFont(interfaceFont(kTextSize));
    // Factor options run from 1 to 12 over two rows; the Random option (RadioButton10) stores 999
    // in place of a factor.
    RadioButton1 = option(GroupBox1, QStringLiteral("RadioButton1"), 187, 34, 50, "1", true,
                          &ChooseLevel::RadioButton1_Action);
    RadioButton2 = option(GroupBox1, QStringLiteral("RadioButton2"), 248, 34, 50, "2", false,
                          &ChooseLevel::RadioButton2_Action);
    RadioButton3 = option(GroupBox1, QStringLiteral("RadioButton3"), 307, 34, 50, "3", false,
                          &ChooseLevel::RadioButton3_Action);
    RadioButton4 = option(GroupBox1, QStringLiteral("RadioButton4"), 371, 34, 50, "4", false,
                          &ChooseLevel::RadioButton4_Action);
    RadioButton5 = option(GroupBox1, QStringLiteral("RadioButton5"), 433, 34, 50, "5", false,
                          &ChooseLevel::RadioButton5_Action);
    RadioButton6 = option(GroupBox1, QStringLiteral("RadioButton6"), 493, 34, 50, "6", false,
                          &ChooseLevel::RadioButton6_Action);
    RadioButton7 = option(GroupBox1, QStringLiteral("RadioButton7"), 553, 34, 50, "7", false,
                          &ChooseLevel::RadioButton7_Action);
    RadioButton8 = option(GroupBox1, QStringLiteral("RadioButton8"), 187, 63, 50, "8", false,
                          &ChooseLevel::RadioButton8_Action);
    RadioButton9 = option(GroupBox1, QStringLiteral("RadioButton9"), 248, 63, 50, "9", false,
                          &ChooseLevel::RadioButton9_Action);
    RadioButton10 = option(GroupBox1, QStringLiteral("RadioButton10"), 493, 63, 109, "Random", false,
                           &ChooseLevel::RadioButton10_Action);
    RadioButton19 = option(GroupBox1, QStringLiteral("RadioButton19"), 307, 63, 50, "10", false,
                           &ChooseLevel::RadioButton19_Action);
    RadioButton20 = option(GroupBox1, QStringLiteral("RadioButton20"), 371, 63, 50, "11", false,
                           &ChooseLevel::RadioButton20_Action);
    RadioButton21 = option(GroupBox1, QStringLiteral("RadioButton21"), 433, 63, 50, "12", false,
                           &ChooseLevel::RadioButton21_Action);

    PushButton1 = place<QPushButton>(QStringLiteral("PushButton1"), 406, 201, 201, 51);
    PushButton1->setText(QStringLiteral("OK"));
    PushButton1->setFont(interfaceFont(kTextSize));
    connect(PushButton1, &QPushButton::clicked, this, &ChooseLevel::PushButton1_Action);
    setDefaultButton(PushButton1);

    GroupBox3 = place<QGroupBox>(QStringLiteral("GroupBox3"), 178, 182, 216, 72);
    GroupBox3->setTitle(QStringLiteral("Timer"));
    GroupBox3->setFont(interfaceFont(kTextSize));
    RadioButton17 = option(GroupBox3, QStringLiteral("RadioButton17"), 187, 220, 97, "On", true,
                           &ChooseLevel::RadioButton17_Action);
    RadioButton18 = option(GroupBox3, QStringLiteral("RadioButton18"), 290, 220, 98, "Off", false,
                           &ChooseLevel::RadioButton18_Action);

    // A picture only: with no focus, keyboard navigation passes it by.
    Canvas1 = place<QLabel>(QStringLiteral("Canvas1"), 10, 58, 157, 120);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas1->setPixmap(multi());
    Canvas1->setFocusPolicy(Qt::NoFocus);

    VKTRedRectangle1 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle1"), 10, 0, 157, 51);
    VKTRedRectangle2 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle2"), 10, 176, 157, 221);

    // Centred on the main screen.
    centreOnScreen();
}

// Creates one radio button 20 high on the given group box, captioned in the interface font and
// checked when selected is true. Its action signal is connected to the handler passed as a member
// pointer.
RadioButton* ChooseLevel::option(QGroupBox* box, const QString& name, int left, int top, int width,
                                 const char* caption, bool selected, void (ChooseLevel::*handler)())
{
    RadioButton* button = placeOn<RadioButton>(box, name, left, top, width, 20);
    button->setText(QString::fromUtf8(caption));
    button->setFont(interfaceFont(kTextSize));
    // The designed selection is applied before the handler is bound.
    if (selected)
        button->setChecked(true);
    // Because the connection is made only after setChecked, building the window runs no handler
    // and writes nothing to mGlobals.
    connect(button, &RadioButton::action, this, handler);
    return button;
}

void ChooseLevel::Event_Open()
{
    using namespace mGlobals;
    IsChooseOpen = true;
    // Refreshes the font family of the three group boxes, the OK button and all 21 radio buttons.
    mAppearanceUpdate();

    // Every round starts from factor 1, 10 questions and the timer on.
    isTimerOn = true;
    MainWindowIsOpen = false;
    PrimaryFactor = 1;
    // Both counts start at 10. The switch below reads TotalQuestions, while the question handlers
    // write QuestionsRemaining.
    QuestionsRemaining = 10;
    TotalQuestions = 10;
    bUserSelected = false;

    // An open preferences window holds the pupil's live choices and saves
    // them when it closes: the files would only overwrite them with the old
    // values, so it is only brought to the front. Otherwise sound first: a
    // preferences window opened for the language records it.
    if (wPreferences* open = wPreferences::existing()) {
        open->Show();
    } else {
        PreferenceFiles::readSoundPreference();
        // Returns false for a missing file, or for content other than a single digit from 0 to 5.
        // The language is then English and the preferences window opens so the pupil can pick one.
        if (!PreferenceFiles::readLanguagePreference())
            wPreferences::instance()->Show();
    }

    // Runs after the language has been read, so the titles and captions match sLanguage. The
    // window already exists here, so it is reached.
    mChooseLevelLanguageUpdate();
    mMenusLanguageUpdate();

    mGlobals::time = 0;
    // Selection below must stay silent: with this flag false, each handler stores its value and
    // skips mBeep.
    bUserSelected = false;

    // Selected from code: the handlers store the values silently.
    switch (PrimaryFactor) {
    case 1: RadioButton1->select(); break;
    case 2: RadioButton2->select(); break;
    case 3: RadioButton3->select(); break;
    case 4: RadioButton4->select(); break;
    case 5: RadioButton5->select(); break;
    case 6: RadioButton6->select(); break;
    case 7: RadioButton7->select(); break;
    case 8: RadioButton8->select(); break;
    case 9: RadioButton9->select(); break;
    case 999: RadioButton10->select(); break;
    case 10: RadioButton19->select(); break;
    case 11: RadioButton20->select(); break;
    case 12: RadioButton21->select(); break;
    default: break;
    }
    // TotalQuestions 10 selects RadioButton11, whose handler writes 10 into QuestionsRemaining, so
    // the two counts agree again.
    switch (TotalQuestions) {
    case 10: RadioButton11->select(); break;
    case 15: RadioButton12->select(); break;
    case 20: RadioButton13->select(); break;
    case 25: RadioButton14->select(); break;
    case 50: RadioButton15->select(); break;
    case 100: RadioButton16->select(); break;
    default: break;
    }
    // Only Off is selected from code; with the timer on, the Timer group keeps whatever selection
    // it already has.
    if (!isTimerOn)
        RadioButton18->select();

    // From here on a selection is the pupil's own, so every handler also clicks.
    bUserSelected = true;
    clearWrongAnswers();
}

void ChooseLevel::Event_Close()
{
    mGlobals::IsChooseOpen = false;
}

// Plays the correct() sound unless mGlobals::bSoundOff is set. The OK button calls this
// unconditionally; the options call it only when bUserSelected is set.
void ChooseLevel::mBeep()
{
    // The sound is looked up only when it is going to play.
    if (!mGlobals::bSoundOff)
        correct().play();
}

void ChooseLevel::mAppearanceUpdate()
{
    // The cast to QWidget lets the group boxes and the OK button share one initializer list.
    // Canvas1 and the red rectangles get no family.
    for (QWidget* control : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                             static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(PushButton1)})
        DesignedWindow::setInterfaceFamily(control);
    for (RadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
                                RadioButton6, RadioButton7, RadioButton8, RadioButton9, RadioButton10,
                                RadioButton11, RadioButton12, RadioButton13, RadioButton14,
                                RadioButton15, RadioButton16, RadioButton17, RadioButton18,
                                RadioButton19, RadioButton20, RadioButton21})
        DesignedWindow::setInterfaceFamily(button);
}

// Each option stores its value first, then clicks when the pupil picked it.
#define VKT_OPTION(handler, global, value)                                                         \
    void ChooseLevel::handler()                                                                    \
    {                                                                                              \
        mGlobals::global = value;                                                                  \
        if (mGlobals::bUserSelected)                                                               \
            mBeep();                                                                               \
    }

// Each line defines one handler. The factor handlers write PrimaryFactor, the question handlers
// write QuestionsRemaining, and the Timer handlers write isTimerOn.
VKT_OPTION(RadioButton1_Action, PrimaryFactor, 1)
VKT_OPTION(RadioButton2_Action, PrimaryFactor, 2)
VKT_OPTION(RadioButton3_Action, PrimaryFactor, 3)
VKT_OPTION(RadioButton4_Action, PrimaryFactor, 4)
VKT_OPTION(RadioButton5_Action, PrimaryFactor, 5)
VKT_OPTION(RadioButton6_Action, PrimaryFactor, 6)
VKT_OPTION(RadioButton7_Action, PrimaryFactor, 7)
VKT_OPTION(RadioButton8_Action, PrimaryFactor, 8)
VKT_OPTION(RadioButton9_Action, PrimaryFactor, 9)
VKT_OPTION(RadioButton19_Action, PrimaryFactor, 10)
VKT_OPTION(RadioButton20_Action, PrimaryFactor, 11)
VKT_OPTION(RadioButton21_Action, PrimaryFactor, 12)
VKT_OPTION(RadioButton10_Action, PrimaryFactor, 999)
VKT_OPTION(RadioButton11_Action, QuestionsRemaining, 10)
VKT_OPTION(RadioButton12_Action, QuestionsRemaining, 15)
VKT_OPTION(RadioButton13_Action, QuestionsRemaining, 20)
VKT_OPTION(RadioButton14_Action, QuestionsRemaining, 25)
VKT_OPTION(RadioButton15_Action, QuestionsRemaining, 50)
VKT_OPTION(RadioButton16_Action, QuestionsRemaining, 100)
VKT_OPTION(RadioButton17_Action, isTimerOn, true)
VKT_OPTION(RadioButton18_Action, isTimerOn, false)

#undef VKT_OPTION

void ChooseLevel::PushButton1_Action()
{
    using namespace mGlobals;
    mBeep();
    // The picked question count lands in QuestionsRemaining, and copying it here fixes the total.
    // Picking 25 gives TotalQuestions 25 and QuestionsRemaining 25, with CurrentQuestion 1 and
    // Score 0.
    TotalQuestions = QuestionsRemaining;
    CurrentQuestion = 1;
    Score = 0;
    // The Timer buttons' checked state is read again here and overrides whatever isTimerOn holds.
    // With neither button checked, it stays unchanged.
    if (RadioButton17->isChecked())
        isTimerOn = true;
    if (RadioButton18->isChecked())
        isTimerOn = false;
    // The drill window's opening reads the settings stored above.
    MainWindow::instance()->Show();
    // Closed only after the drill window has been shown.
    close();
}
