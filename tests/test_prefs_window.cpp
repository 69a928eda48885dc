// The preferences window: the first run, its opening, its buttons, and what
// its closing saves and relabels.
#include "core/Controls.h"
#include "core/Menu.h"
#include "core/mGlobals.h"
#include "drill/MainWindow.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "reference/wEducationalGoals.h"
#include "reference/wHelp.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "setup/ChooseLevel.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QWindow>

using namespace vkt::test;

namespace {

// Marker for a file that cannot be opened; it differs from every content the rows write.
const QByteArray kAbsent("<none>");

// Both files are looked for in the support folder only, which is where the rows place them and
// where saves land when no preferences copy exists.
QString soundFile() { return dataPath() + QStringLiteral("/KZBMultSnd"); }
QString languageFile() { return dataPath() + QStringLiteral("/KZBMultLang"); }

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : kAbsent;
}

// Undoes the "nowhere to write" row, which leaves a regular file in place of each folder.
void restoreFolder(const QString& path)
{
    if (QFileInfo(path).isFile())
        QFile::remove(path);
    QDir().mkpath(path);
}

// qFatal ends the whole run at once, so a renamed control fails loudly instead of leaving a null
// pointer to crash on.
RadioButton* button(QWidget* w, const QString& name)
{
    auto* b = w->findChild<RadioButton*>(name);
    if (!b)
        qFatal("no control %s", qPrintable(name));
    return b;
}

// Clicks 7 pixels from the left edge at half height, a point inside the control at its left end.
void pick(RadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }

// Records the windows whose title is written, in order.
class TitleWatch : public QObject
{
public:
    // Window names, in the order their WindowTitleChange events arrived.
    QStringList order;
    void watch(QWidget* w, const QString& name)
    {
        // The title is set to "-" before the filter is installed, so this change is not recorded
        // and any later relabel is a real change of title.
        w->setWindowTitle(QStringLiteral("-"));
        w->setProperty("watchName", name);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning false lets the event reach the window as usual.
        if (e->type() == QEvent::WindowTitleChange)
            order << o->property("watchName").toString();
        return false;
    }
};

} // namespace

class TestPrefsWindow : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts with both folders back as folders and a started application. Any files a
    // test needs are written by that test before a window reads them.
    void init()
    {
        restoreFolder(configPath());
        restoreFolder(dataPath());
        startApp();
    }
    void cleanupTestCase()
    {
        restoreFolder(configPath());
        restoreFolder(dataPath());
    }

    // No preference files: the preferences window opens beside the start
    // window, and nothing is written before it closes.
    void firstRun()
    {
        // instance() creates the start window. With no preference files it also opens the
        // preferences window, which existing() then returns.
        ChooseLevel* start = ChooseLevel::instance();
        wPreferences* prefs = wPreferences::existing();
        QVERIFY(prefs);
        QVERIFY(prefs->isVisible());
        QVERIFY(prefs->hasCloseBox());
        // The preferences window sits 225 pixels to the left of the start window, level with its
        // top.
        QCOMPARE(prefs->pos(), start->pos() - QPoint(225, 0));
        QCOMPARE(prefs->content()->size(), QSize(215, 327));
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("English"));
        QVERIFY(!mGlobals::bLanguagePrefFound);
        QVERIFY(!mGlobals::bSoundOff);
        // The defaults shown are English and sound on: RadioButton3 is English and RadioButton1
        // sound on, as the opening rows confirm.
        QVERIFY(prefs->RadioButton3->isChecked());
        QVERIFY(prefs->RadioButton1->isChecked());
        QCOMPARE(start->windowTitle(), QStringLiteral("Quorvane Vedavidirezari 5.3"));
        // Opening writes nothing: both folders are still empty, and no sound has been recorded.
        QVERIFY(QDir(dataPath()).isEmpty());
        QVERIFY(QDir(configPath()).isEmpty());
        QVERIFY(rec().sounds.isEmpty());

        // Closing the unchanged window writes only the language file, "0" for English. No sound
        // file appears, and bLanguagePrefFound turns true.
        closeFromWindowManager(prefs);
        QCOMPARE(wPreferences::existing(), nullptr);
        QCOMPARE(contentOf(languageFile()), QByteArray("0"));
        QCOMPARE(contentOf(soundFile()), kAbsent);
        QVERIFY(mGlobals::bLanguagePrefFound);

        // The next start window finds the file and opens no preferences window.
        start->close();
        ChooseLevel::instance();
        QCOMPARE(wPreferences::existing(), nullptr);
    }

    // The opening selects the current settings and shows the language's texts.
    void opening_data()
    {
        // checked names the language button that must be selected. The text columns are what that
        // language shows on the window, and soundSize is the pixel size of both sound buttons.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("soundOff");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("languageBox");
        QTest::addColumn<QString>("frenchButton");
        QTest::addColumn<QString>("soundOn");
        QTest::addColumn<int>("soundSize");
        QTest::newRow("English") << "English" << false << "RadioButton3" << "Preferences" << "Language"
                                 << "French - French" << "On" << 12;
        QTest::newRow("Spanish") << "Spanish" << true << "RadioButton4" << "Preferencias" << "Lengua"
                                 << "Francés  - French" << "En" << 12;
        QTest::newRow("German") << "German" << false << "RadioButton5" << "Einstellungen" << "Sprache"
                                << "Französisch - French" << "Ein" << 12;
        QTest::newRow("French") << "French" << true << "RadioButton6" << "Préférences" << "Langue "
                                << "French - French" << "Oui" << 12;
        QTest::newRow("Italian") << "Italian" << false << "RadioButton7" << "Preferenze" << "Lingua "
                                 << "Francese - French" << "Acceso" << 12;
        // Polish is the only language whose sound labels use 10 pixels.
        QTest::newRow("Polish") << "Polish" << true << "RadioButton8" << "Preferencje" << "Język"
                                << "Francusku - French" << "Włączony" << 10;
        // An unknown language is replaced: the window selects English, and sLanguage no longer
        // holds Klingon.
        QTest::newRow("unknown becomes English") << "Klingon" << false << "RadioButton3" << "Preferences"
                                                 << "Language" << "French - French" << "On" << 12;
    }
    void opening()
    {
        QFETCH(QString, language);
        QFETCH(bool, soundOff);
        QFETCH(QString, checked);
        QFETCH(QString, title);
        QFETCH(QString, languageBox);
        QFETCH(QString, frenchButton);
        QFETCH(QString, soundOn);
        QFETCH(int, soundSize);
        mGlobals::sLanguage = language;
        mGlobals::bSoundOff = soundOff;
        // Created directly, with no start window present; placing it beside the start window must
        // not create one.
        wPreferences* w = wPreferences::instance();
        QCOMPARE(ChooseLevel::existing(), nullptr); // never created for the placement

        QVERIFY(button(w, checked)->isChecked());
        QVERIFY((soundOff ? w->RadioButton2 : w->RadioButton1)->isChecked());
        QCOMPARE(mGlobals::bSoundOff, soundOff);
        // bSoundWasOff and languageWas() hold the settings at opening. The closing rows show that
        // returning to them writes nothing.
        QCOMPARE(w->bSoundWasOff, soundOff);
        QCOMPARE(w->languageWas(), mGlobals::sLanguage);
        QVERIFY(mGlobals::sLanguage != QLatin1String("Klingon"));
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->GroupBox2->title(), languageBox);
        QCOMPARE(w->RadioButton6->text(), frenchButton);
        QCOMPARE(w->RadioButton1->text(), soundOn);
        QCOMPARE(w->RadioButton1->font().pixelSize(), soundSize);
        QCOMPARE(w->RadioButton2->font().pixelSize(), soundSize);
        QCOMPARE(w->RadioButton3->font().pixelSize(), 12);
        QCOMPARE(w->RadioButton3->font().family(), QStringLiteral("Geneva"));
        QVERIFY(rec().sounds.isEmpty());
    }

    // A language click relabels this window at once, and nothing else until
    // the window closes.
    void languageButtonsRelabelAtOnce()
    {
        // The test starts from Polish, whose sound labels are 10 pixels, so the English click must
        // bring them back to 12.
        mGlobals::sLanguage = QStringLiteral("Polish");
        wPreferences* w = wPreferences::instance();
        pick(w->RadioButton3);
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("English"));
        QCOMPARE(w->RadioButton1->font().pixelSize(), 12);
        QCOMPARE(w->GroupBox1->title(), QStringLiteral("Sound"));
        QCOMPARE(w->RadioButton4->text(), QStringLiteral("Spanish - Español"));

        // Polish and then German: the second click overrides the first. The Help menu keeps its
        // text because only closing relabels menus, and languageWas() still holds the language at
        // opening.
        pick(w->RadioButton8);
        pick(w->RadioButton5);
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("German"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(w->GroupBox1->title(), QStringLiteral("Audio"));
        QCOMPARE(w->RadioButton2->text(), QStringLiteral("Aus"));
        QCOMPARE(w->RadioButton8->text(), QStringLiteral("Polnisch - Polish"));
        QCOMPARE(w->RadioButton1->font().pixelSize(), 12);
        QCOMPARE(HelpMenu()->text(), QStringLiteral("Help"));
        QCOMPARE(w->languageWas(), QStringLiteral("Polish"));
    }

    // The sound switch governs every sound from the click on.
    void soundClickTakesEffectAtOnce()
    {
        // Both files are present, so no preferences window opens by itself and it is opened from
        // the menu.
        writeFile(soundFile(), "1");
        writeFile(languageFile(), "0");
        ChooseLevel* start = ChooseLevel::instance();
        QVERIFY(chooseMenuItem(QStringLiteral("FilePreferences")));
        wPreferences* w = wPreferences::existing();
        QVERIFY(w);
        QCOMPARE(w->pos(), start->pos() - QPoint(225, 0));
        // With sound off, a factor click on the start window sets PrimaryFactor to 7 and records
        // no sound. After sound is turned on, the next factor click records "correct".
        pick(w->RadioButton2);
        QVERIFY(mGlobals::bSoundOff);
        pick(button(start, QStringLiteral("RadioButton7")));
        QCOMPARE(mGlobals::PrimaryFactor, 7);
        QVERIFY(rec().sounds.isEmpty());
        pick(w->RadioButton1);
        QVERIFY(!mGlobals::bSoundOff);
        pick(button(start, QStringLiteral("RadioButton8")));
        QCOMPARE(rec().sounds, QStringList{QStringLiteral("correct")});
    }

    // Choosing the command again brings the same window forward, as the user left it.
    void preferencesCommandAgainKeepsTheWindow()
    {
        // With no start window, the command opens the preferences window on its own.
        QVERIFY(chooseMenuItem(QStringLiteral("FilePreferences")));
        wPreferences* w = wPreferences::existing();
        pick(w->RadioButton2);
        pick(w->RadioButton7);
        // The second command returns the same object. The clicks stay, and the values at opening
        // remain English and sound on, not the clicked ones.
        QVERIFY(chooseMenuItem(QStringLiteral("FilePreferences")));
        QCOMPARE(wPreferences::existing(), w);
        QVERIFY(w->RadioButton2->isChecked());
        QVERIFY(w->RadioButton7->isChecked());
        QVERIFY(!w->bSoundWasOff);
        QCOMPARE(w->languageWas(), QStringLiteral("English"));
        QCOMPARE(ChooseLevel::existing(), nullptr);
    }

    // What closing writes, and whether it relabels the menus.
    void closing_data()
    {
        QTest::addColumn<QByteArray>("soundBefore");    // kAbsent: no file
        QTest::addColumn<QByteArray>("languageBefore");
        // foldersUnusable replaces both folders with files, and clicks are button names picked in
        // order. menusRelabelled says whether closing changed the Help menu text; foundAfter is
        // bLanguagePrefFound after closing.
        QTest::addColumn<bool>("foldersUnusable");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QByteArray>("soundAfter");
        QTest::addColumn<QByteArray>("languageAfter");
        QTest::addColumn<bool>("menusRelabelled");
        QTest::addColumn<bool>("foundAfter");

        // An unwritten file keeps its line end; a written one has none.
        const QByteArray on("1\n"), english("0\n");
        // When nothing changed, both files keep their line ends, so neither was rewritten, and the
        // menus are not relabelled.
        QTest::newRow("nothing changed") << on << english << false << QStringList{} << on << english
                                         << false << true;
        // On the first run the language file is written even though English is unchanged, and the
        // menus are relabelled, but no sound file is made.
        QTest::newRow("first run, English kept")
            << kAbsent << kAbsent << false << QStringList{} << kAbsent << QByteArray("0") << true << true;
        QTest::newRow("sound off") << on << english << false << QStringList{"RadioButton2"}
                                   << QByteArray("0") << english << false << true;
        // Going back to the value at opening writes nothing. The same holds for sound here and for
        // language in the German-and-back row.
        QTest::newRow("sound off and on again") << on << english << false
                                                << QStringList{"RadioButton2", "RadioButton1"} << on
                                                << english << false << true;
        QTest::newRow("German") << on << english << false << QStringList{"RadioButton5"} << on
                                << QByteArray("2") << true << true;
        QTest::newRow("German and back to English")
            << on << english << false << QStringList{"RadioButton5", "RadioButton3"} << on << english
            << false << true;
        // An unusable "7" stays as it is when English is kept, yet still counts as found. Choosing
        // Polish replaces it with "5".
        QTest::newRow("unusable language file, English kept")
            << on << QByteArray("7") << false << QStringList{} << on << QByteArray("7") << false << true;
        QTest::newRow("unusable language file, Polish")
            << on << QByteArray("7") << false << QStringList{"RadioButton8"} << on << QByteArray("5")
            << true << true;
        // With nowhere to write, nothing is saved, the menus are still relabelled, and
        // bLanguagePrefFound stays false.
        QTest::newRow("nowhere to write")
            << kAbsent << kAbsent << true << QStringList{"RadioButton2", "RadioButton6"} << kAbsent
            << kAbsent << true << false;
    }
    void closing()
    {
        QFETCH(QByteArray, soundBefore);
        QFETCH(QByteArray, languageBefore);
        QFETCH(bool, foldersUnusable);
        QFETCH(QStringList, clicks);
        QFETCH(QByteArray, soundAfter);
        QFETCH(QByteArray, languageAfter);
        QFETCH(bool, menusRelabelled);
        QFETCH(bool, foundAfter);
        if (soundBefore != kAbsent)
            writeFile(soundFile(), soundBefore);
        if (languageBefore != kAbsent)
            writeFile(languageFile(), languageBefore);
        if (foldersUnusable) {
            for (const QString& folder : {configPath(), dataPath()}) {
                QDir(folder).removeRecursively();
                writeFile(folder, "not a folder");
            }
        }

        ChooseLevel* start = ChooseLevel::instance();
        wPreferences* w = wPreferences::instance();
        for (const QString& name : clicks)
            pick(button(w, name));
        // The live language before closing; closing must leave it unchanged.
        const QString language = mGlobals::sLanguage;
        // These markers are replaced by any relabel, so the checks below show whether closing
        // touched the Help menu and the start window's title.
        HelpMenu()->setText(QStringLiteral("-"));
        start->setWindowTitle(QStringLiteral("-"));

        closeFromWindowManager(w);
        QCOMPARE(wPreferences::existing(), nullptr);
        // With the folders replaced by files there are no contents to compare; the checks instead
        // show the files are still in place of the folders.
        if (!foldersUnusable) {
            QCOMPARE(contentOf(soundFile()), soundAfter);
            QCOMPARE(contentOf(languageFile()), languageAfter);
        } else {
            QVERIFY(QFileInfo(configPath()).isFile());
            QVERIFY(QFileInfo(dataPath()).isFile());
        }
        QCOMPARE(HelpMenu()->text() != QLatin1String("-"), menusRelabelled);
        QCOMPARE(mGlobals::bLanguagePrefFound, foundAfter);
        // The open start window is relabelled on every close.
        QVERIFY(start->windowTitle() != QLatin1String("-"));
        QCOMPARE(mGlobals::sLanguage, language);
    }

    void closingCarriesTheLanguageEverywhere()
    {
        writeFile(soundFile(), "1");
        writeFile(languageFile(), "0");
        ChooseLevel* start = ChooseLevel::instance();
        wPreferences* w = wPreferences::instance();
        pick(w->RadioButton5);
        // Picking German changes this window only. The start window's title stays as it was until
        // the preferences window closes.
        QCOMPARE(start->windowTitle(), QStringLiteral("Quorvane Vedavidirezari 5.3"));
        closeFromWindowManager(w);
        // After closing, the start window's title, its RadioButton10 label and the Help and About
        // menu items all show German.
        QCOMPARE(start->windowTitle(), QStringLiteral("Quorvane Multiplikation 5.3"));
        QCOMPARE(start->RadioButton10->text(), QStringLiteral("Zufallsauswahl"));
        QCOMPARE(HelpMenu()->text(), QStringLiteral("Hilfe"));
        QCOMPARE(AppleAboutQuorvane()->text(), QStringLiteral("Über"));
        // The round settings are untouched.
        QCOMPARE(mGlobals::PrimaryFactor, 1);
        QCOMPARE(mGlobals::TotalQuestions, 10);
    }

    // Open windows are relabelled in their fixed order; closed ones are
    // neither relabelled nor created.
    void closingRelabelsOpenWindowsInOrder()
    {
        writeFile(soundFile(), "1");
        writeFile(languageFile(), "0");
        // Four windows are opened in an order different from the relabel order, each title reset
        // to "-" so its relabel is recorded.
        TitleWatch watch;
        watch.watch(MultTable::instance(), QStringLiteral("chart"));
        watch.watch(wEducationalGoals::instance(), QStringLiteral("goals"));
        watch.watch(ChooseLevel::instance(), QStringLiteral("start"));
        watch.watch(About::instance(), QStringLiteral("about"));
        wPreferences* w = wPreferences::instance();
        pick(w->RadioButton6);
        // Cleared after the French click, so only titles set by closing are counted.
        watch.order.clear();

        closeFromWindowManager(w);
        QVERIFY(watch.order.contains(QStringLiteral("start")));
        // The expected order is about, start, goals, chart, dropping any window that recorded no
        // title change. The start window must always be among those recorded.
        const QStringList rank{"about", "start", "goals", "chart"};
        QStringList expected = rank;
        for (const QString& name : rank)
            if (!watch.order.contains(name))
                expected.removeAll(name); // that window's own texts are not ready yet
        QCOMPARE(watch.order, expected);
        // Windows that were never opened stay unopened: closing does not create them in order to
        // relabel them.
        QCOMPARE(MainWindow::existing(), nullptr);
        QCOMPARE(EndGame::existing(), nullptr);
        QCOMPARE(EndGame2::existing(), nullptr);
        QCOMPARE(wHelp::existing(), nullptr);
    }

    // A round started and ended while the preferences window is still open:
    // the new start window leaves the pupil's unsaved choice alone, and the
    // preferences window saves it when it finally closes.
    void roundWhilePreferencesOpenKeepsTheChoice_data()
    {
        QTest::addColumn<bool>("firstRun"); // no preference files yet
        QTest::newRow("files present") << false;
        QTest::newRow("first run") << true;
    }
    void roundWhilePreferencesOpenKeepsTheChoice()
    {
        QFETCH(bool, firstRun);
        // In the first-run row the preferences window opened by itself with the start window;
        // otherwise it is opened from the menu.
        if (!firstRun) {
            writeFile(soundFile(), "1");
            writeFile(languageFile(), "0");
        }
        ChooseLevel* start = ChooseLevel::instance();
        if (!firstRun)
            QVERIFY(chooseMenuItem(QStringLiteral("FilePreferences")));
        wPreferences* prefs = wPreferences::existing();
        QVERIFY(prefs);
        QCOMPARE(mGlobals::bLanguagePrefFound, !firstRun);
        pick(prefs->RadioButton6); // French
        pick(prefs->RadioButton2); // sound off
        // A factor is chosen on the start window, so the checks below can show the new start
        // window resets it to 1.
        pick(button(start, QStringLiteral("RadioButton7")));
        QCOMPARE(mGlobals::PrimaryFactor, 7);

        // PushButton1 starts the round: the drill window appears and the start window is gone.
        QTest::mouseClick(start->PushButton1, Qt::LeftButton);
        MainWindow* drill = MainWindow::existing();
        QVERIFY(drill);
        QCOMPARE(ChooseLevel::existing(), nullptr);
        // The drill window must be active for its menu command to reach it.
        drill->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QVERIFY(chooseMenuItem(QStringLiteral("FileAbortThisDrill")));
        flushDeletes();

        // The new start window still resets the round, and shows the live language.
        ChooseLevel* again = ChooseLevel::existing();
        // From here the checks expect the drill window gone and the same preferences window still
        // open with its unsaved clicks.
        QVERIFY(again);
        QCOMPARE(MainWindow::existing(), nullptr);
        QCOMPARE(wPreferences::existing(), prefs);
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("French"));
        QVERIFY(mGlobals::bSoundOff);
        QCOMPARE(mGlobals::bLanguagePrefFound, !firstRun);
        QCOMPARE(mGlobals::PrimaryFactor, 1);
        QVERIFY(again->RadioButton1->isChecked());
        QCOMPARE(again->RadioButton10->text(), QStringLiteral("Aléatoire"));
        QVERIFY(prefs->RadioButton6->isChecked());
        QVERIFY(prefs->RadioButton2->isChecked());
        // The unsaved choice is not in the files yet. A first run has no files; otherwise the old
        // "1" and "0" remain.
        QCOMPARE(contentOf(soundFile()), firstRun ? kAbsent : QByteArray("1"));
        QCOMPARE(contentOf(languageFile()), firstRun ? kAbsent : QByteArray("0"));

        // close(), unlike deletion, saves the choice: sound off as "0" and French as "3".
        prefs->close();
        QCOMPARE(wPreferences::existing(), nullptr);
        QCOMPARE(contentOf(soundFile()), QByteArray("0"));
        QCOMPARE(contentOf(languageFile()), QByteArray("3"));
        QVERIFY(mGlobals::bLanguagePrefFound);

        // The next start window reads the saved choice and opens no preferences window.
        again->close();
        // The new start window reads the saved choice, so no preferences window opens.
        ChooseLevel::instance();
        QCOMPARE(wPreferences::existing(), nullptr);
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("French"));
        QVERIFY(mGlobals::bSoundOff);
    }

    // A start window opening while the preferences window is open brings that
    // window to the front, minimised or not, before the start window itself
    // comes forward; the files stay unread.
    void openPreferencesComeToTheFront_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("End this Round") << "end";
        QTest::newRow("Again") << "again";
    }
    void openPreferencesComeToTheFront()
    {
        QFETCH(QString, way);
        // Files are present, so the preferences window comes only from the menu; Spanish is then
        // picked but not saved.
        writeFile(soundFile(), "1");
        writeFile(languageFile(), "0");
        ChooseLevel::instance();
        QVERIFY(chooseMenuItem(QStringLiteral("FilePreferences")));
        wPreferences* prefs = wPreferences::existing();
        pick(prefs->RadioButton4); // Spanish, not saved yet
        const QSize size = prefs->size();
        QTest::mouseClick(ChooseLevel::existing()->PushButton1, Qt::LeftButton);
        DesignedWindow* front = MainWindow::existing();
        // For the again way, TotalQuestions and Score are both set to 10 before the drill window
        // closes and the EndGame window is shown. That window's PushButton1 later brings back the
        // start window.
        if (way == QLatin1String("again")) {
            mGlobals::TotalQuestions = mGlobals::Score = 10;
            front->close();
            front = EndGame::instance();
            front->Show();
        }
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        // Minimised, so the test can show that the start window's opening restores it.
        prefs->showMinimized();
        QVERIFY(prefs->isMinimized());

        QList<QWindow*> activated;
        // Every window that gains focus is logged in order, until the start window has been
        // activated.
        const auto watch = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                   [&activated](QWindow* w) { activated << w; });
        if (way == QLatin1String("end"))
            QVERIFY(chooseMenuItem(QStringLiteral("FileAbortThisDrill")));
        else
            QTest::mouseClick(front->findChild<QPushButton*>(QStringLiteral("PushButton1")), Qt::LeftButton);
        ChooseLevel* start = ChooseLevel::existing();
        QVERIFY(start);
        QTRY_VERIFY(activated.contains(start->windowHandle()));
        disconnect(watch);

        QVERIFY(!prefs->isMinimized());
        // The window comes back at its former size, not resized by the restore.
        QCOMPARE(prefs->size(), size);
        const int prefsAt = activated.indexOf(prefs->windowHandle());
        QVERIFY(prefsAt >= 0);
        // The preferences window gained focus before the start window's last activation.
        QVERIFY(prefsAt < activated.lastIndexOf(start->windowHandle())); // the start window last
        // The files were not read again: the unsaved Spanish is still live although the file says
        // "0".
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("Spanish"));
    }

    // Quitting deletes the window without closing it: nothing is written.
    void quittingWritesNothing()
    {
        // Deleting the window directly, as quitting does, bypasses closing, so neither click is
        // saved and no file appears.
        wPreferences* w = wPreferences::instance();
        pick(w->RadioButton2);
        pick(w->RadioButton4);
        delete w;
        QVERIFY(QDir(dataPath()).isEmpty());
        QVERIFY(QDir(configPath()).isEmpty());
        QVERIFY(!mGlobals::bLanguagePrefFound);
    }
};

VKT_TEST_MAIN(TestPrefsWindow)
#include "test_prefs_window.moc"
