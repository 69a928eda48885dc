/*
 * Builds the preferences window, with one radio group for sound and one for the interface
 * language, and keeps the matching mGlobals values in step with it. The constructor creates every
 * button through option(), which places the button, sets its caption and font, and connects its
 * click to a member handler; the constructor then moves the window beside the start window if that
 * window is open. Event_Open selects the buttons that match bSoundOff and sLanguage and records
 * both values as they stood. Each click writes its global at once, and a language click also calls
 * relabel(). Event_Close compares the globals with the recorded values to decide what to save,
 * then passes the language to the menus and to every open window.
 */
#include "setup/wPreferences.h"

#include "core/Controls.h"
#include "core/Language.h"
#include "core/Menu.h"
#include "core/mGlobals.h"
#include "core/VKTRectangles.h"
#include "drill/MainWindow.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "reference/wEducationalGoals.h"
#include "reference/wHelp.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "setup/ChooseLevel.h"
#include "setup/ChooseLevelTexts.h"
#include "setup/PreferenceFiles.h"
#include "setup/wPreferencesTexts.h"

#include <QGroupBox>
#include <QLayout>

namespace {
// Pixel size for both group titles and every button caption. languageChosen later gives the two
// sound buttons the row's soundOnOffSize instead, which is 10 for Polish and 12 for every other
// language.
constexpr int kTextSize = 12;
// The window's left edge lies this far left of the start window's.
constexpr int kBesideStartWindow = 225;

} // namespace

wPreferences::wPreferences()
{
    setCloseBox(true);
    // A close box and a minimise box; fixed size, so no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // mAppearanceUpdate sets the same designed size again, so both places must change together.
    setDesignedSize(215, 327);
    setBackgroundColor(Qt::white);
    setWindowTitle(QStringLiteral("Preferences"));

    GroupBox1 = place<QGroupBox>(QStringLiteral("GroupBox1"), 38, 248, 160, 62);
    GroupBox1->setTitle(QStringLiteral("Sound"));
    GroupBox1->setFont(interfaceFont(kTextSize));
    // Both sound buttons have GroupBox1 as their parent, so selecting one clears the other. Each
    // handler acts only when its own button ends up checked.
    RadioButton1 = option(GroupBox1, QStringLiteral("RadioButton1"), 44, 276, 68, "On",
                          &wPreferences::RadioButton1_Action);
    RadioButton2 = option(GroupBox1, QStringLiteral("RadioButton2"), 113, 276, 81, "Off",
                          &wPreferences::RadioButton2_Action);

    GroupBox2 = place<QGroupBox>(QStringLiteral("GroupBox2"), 38, 8, 160, 232);
    GroupBox2->setTitle(QStringLiteral("Language"));
    GroupBox2->setFont(interfaceFont(kTextSize));
    // The buttons are created in kLanguages index order, English 0 to Polish 5. Their tops,
    // however, put French (106) above German (139) on screen, so screen position is no guide to
    // the index.
    RadioButton3 = option(GroupBox2, QStringLiteral("RadioButton3"), 44, 38, 150, "English",
                          &wPreferences::RadioButton3_Action);
    RadioButton4 = option(GroupBox2, QStringLiteral("RadioButton4"), 44, 72, 150, "Español",
                          &wPreferences::RadioButton4_Action);
    RadioButton5 = option(GroupBox2, QStringLiteral("RadioButton5"), 44, 139, 150, "German",
                          &wPreferences::RadioButton5_Action);
    RadioButton6 = option(GroupBox2, QStringLiteral("RadioButton6"), 44, 106, 150, "French",
                          &wPreferences::RadioButton6_Action);
    RadioButton7 = option(GroupBox2, QStringLiteral("RadioButton7"), 44, 173, 150, "Italian",
                          &wPreferences::RadioButton7_Action);
    RadioButton8 = option(GroupBox2, QStringLiteral("RadioButton8"), 44, 206, 149, "Polish",
                          &wPreferences::RadioButton8_Action);

    // With a top of -2 and a height of 337, the bar starts two pixels above the window and ends
    // eight pixels below the designed height of 327, so it covers the left strip from edge to
    // edge.
    VKTRedRectangle1 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle1"), 0, -2, 26, 337);

    // Sized and placed before it is first shown, so it never appears elsewhere
    // first and the window manager takes the position as the frame's.
    layout()->activate();
    placeBesideStartWindow();
}

// Beside the start window, top edges level, 225 pixels further left. Both are
// frame positions, so the windows line up whether or not the window manager
// has framed the start window yet. The start window is only looked at while
// it is open, never created for this.
void wPreferences::placeBesideStartWindow()
{
    // Either test failing leaves the window wherever the window system placed it.
    if (!mGlobals::IsChooseOpen)
        return;
    const ChooseLevel* start = ChooseLevel::existing();
    if (!start)
        return;
    // Example: a start window at (400, 120) gives a target of (175, 120).
    const QPoint target(start->pos().x() - kBesideStartWindow, start->pos().y());
    // Skipping the move when the window is already in place avoids a needless geometry change each
    // time the window reopens.
    if (pos() != target)
        move(target);
}

// Creates a radio button 20 pixels tall inside box, at window coordinates, and gives it the shared
// font. The caption is read as UTF-8, so "Español" keeps its accent. relabel() replaces the
// caption once the window opens.
RadioButton* wPreferences::option(QGroupBox* box, const QString& name, int left, int top, int width,
                                  const char* caption, void (wPreferences::*handler)())
{
    RadioButton* button = placeOn<RadioButton>(box, name, left, top, width, 20);
    button->setText(QString::fromUtf8(caption));
    button->setFont(interfaceFont(kTextSize));
    connect(button, &RadioButton::action, this, handler);
    return button;
}

// The order of steps matters: relabel() at the end reads sLanguage, which the fallback step may
// have just corrected.
void wPreferences::Event_Open()
{
    using namespace mGlobals;
    installMenuBar();

    placeBesideStartWindow();

    // Reapplies the designed size and the font family before any button is selected.
    mAppearanceUpdate();

    // Whether or not select() fires the button's handler, the handler writes back the value just
    // read, so the recorded bSoundWasOff still matches bSoundOff.
    if (bSoundOff) {
        RadioButton2->select();
        bSoundWasOff = true;
    } else {
        RadioButton1->select();
        bSoundWasOff = false;
    }

    // An empty or unrecognised sLanguage (an index below zero) is replaced by English before the
    // switch runs.
    if (languageIndex(sLanguage) < 0)
        sLanguage = QStringLiteral("English");
    // Each case maps a kLanguages index to the button created for it: index 2 is German on
    // RadioButton5, and index 3 is French on RadioButton6.
    switch (languageIndex(sLanguage)) {
    case 0: RadioButton3->select(); break;
    case 1: RadioButton4->select(); break;
    case 2: RadioButton5->select(); break;
    case 3: RadioButton6->select(); break;
    case 4: RadioButton7->select(); break;
    case 5: RadioButton8->select(); break;
    default: break;
    }
    // sLanguageWas is recorded after the fallback, so a language corrected to English does not by
    // itself count as a change at close.
    sLanguageWas = sLanguage;
    relabel();
}

// Saves only what differs from the values recorded at open, then updates the open windows. It
// relies on Event_Open having run, so that bSoundWasOff and sLanguageWas hold the opening values.
void wPreferences::Event_Close()
{
    using namespace mGlobals;
    // Turning sound off and back on again within one visit writes nothing.
    if (bSoundOff != bSoundWasOff)
        PreferenceFiles::saveSoundPreference();

    // The language is also saved when no language preference was found, so the first visit writes
    // the file even without a change. mMenusLanguageUpdate runs in both cases, whether or not the
    // save succeeds.
    if (sLanguage != sLanguageWas || !bLanguagePrefFound) {
        // Counts as found only once it is really on disk, so a failed save is
        // tried again at the next close.
        if (PreferenceFiles::saveLanguagePreference())
            bLanguagePrefFound = true;
        mMenusLanguageUpdate();
    }

    // Every open window follows the language; a closed one is never created.
    if (bAboutIsOpen)
        mAboutWindowLanguageUpdate();
    if (IsChooseOpen)
        mChooseLevelLanguageUpdate();
    if (MainWindowIsOpen)
        mMainWindowLanguageUpdate();
    if (bEndGameIsOpen)
        mEndGameLanguageUpdate();
    if (bEndGame2IsOpen)
        mEndGame2LanguageUpdate();
    if (bHelpGuideIsOpen)
        mHelpGuideLanguageUpdate();
    if (bEducationalGoalsIsOpen)
        mEducationalGoalsLanguageUpdate();
    if (bMultChartIsOpen)
        mMultChartLanguageUpdate();
}

// Called from Event_Open before any button is selected. It reapplies the interface font family to
// all eight buttons and both groups.
void wPreferences::mAppearanceUpdate()
{
    setDesignedSize(215, 327);
    for (QWidget* control : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
                             RadioButton6, RadioButton7, RadioButton8})
        DesignedWindow::setInterfaceFamily(control);
    DesignedWindow::setInterfaceFamily(GroupBox1);
    DesignedWindow::setInterfaceFamily(GroupBox2);
}

// Checking isChecked means a signal from the button as it is being cleared cannot flip the
// setting.
void wPreferences::RadioButton1_Action()
{
    if (RadioButton1->isChecked())
        mGlobals::bSoundOff = false;
}

void wPreferences::RadioButton2_Action()
{
    if (RadioButton2->isChecked())
        mGlobals::bSoundOff = true;
}

// Each language handler passes its button and its kLanguages index. The index also picks the row
// in kPreferencesTexts, so both orders must agree.
void wPreferences::RadioButton3_Action() { languageChosen(RadioButton3, 0); }
void wPreferences::RadioButton4_Action() { languageChosen(RadioButton4, 1); }
void wPreferences::RadioButton5_Action() { languageChosen(RadioButton5, 2); }
void wPreferences::RadioButton6_Action() { languageChosen(RadioButton6, 3); }
void wPreferences::RadioButton7_Action() { languageChosen(RadioButton7, 4); }
void wPreferences::RadioButton8_Action() { languageChosen(RadioButton8, 5); }

// Ignores the call unless the button is checked. Otherwise it sets sLanguage from
// kLanguages[language], relabels this window at once and sizes both sound buttons from that row.
// For example, choosing Polish (5) gives size 10. The menus and the other windows follow only at
// close. language must lie in 0 to 5.
void wPreferences::languageChosen(RadioButton* button, int language)
{
    if (!button->isChecked())
        return;
    mGlobals::sLanguage = QLatin1String(mGlobals::kLanguages[language]);
    relabel();
    const int size = kPreferencesTexts[language].soundOnOffSize;
    DesignedWindow::setPixelSize(RadioButton1, size);
    DesignedWindow::setPixelSize(RadioButton2, size);
}

// When no row matches sLanguage, every caption stays as it was. Otherwise row.languages[i] is
// written to the button for kLanguages index i.
void wPreferences::relabel()
{
    const wPreferencesTexts* row = languageRow(kPreferencesTexts, mGlobals::sLanguage);
    if (!row)
        return;
    const wPreferencesTexts& t = *row;
    setWindowTitle(QString::fromUtf8(t.title));
    GroupBox1->setTitle(QString::fromUtf8(t.sound));
    GroupBox2->setTitle(QString::fromUtf8(t.language));
    RadioButton1->setText(QString::fromUtf8(t.soundOn));
    RadioButton2->setText(QString::fromUtf8(t.soundOff));
    RadioButton* languageButtons[6] = {RadioButton3, RadioButton4, RadioButton5,
                                       RadioButton6, RadioButton7, RadioButton8};
    for (int i = 0; i < 6; ++i)
        languageButtons[i]->setText(QString::fromUtf8(t.languages[i]));
}
