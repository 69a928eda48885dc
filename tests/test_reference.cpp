// The help and reference windows together: their titles and captions in the
// six languages, one instance each, the commands that open them, and the
// preferences window relabelling only the ones that are open.
#include "app/App.h"
#include "core/Menu.h"
#include "core/mGlobals.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "reference/wEducationalGoals.h"
#include "reference/wHelp.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vkt::test;

namespace {

// The four reference windows; preferencesRelabelOpenWindowsOnly keeps them as ints in a QList<int>
// and casts back with Which(which).
enum Which { kAbout, kHelp, kChart, kGoals };

// Opens a window the way the program does: About, Help and Fact Chart through
// their menu items, the goals through the application's handler alone.
DesignedWindow* openWindow(Which which)
{
    switch (which) {
    case kAbout:
        // The menu is chosen as a user would; its return value is ignored here, and existing()
        // shows whether a window came up.
        chooseMenuItem(QStringLiteral("AppleAboutQuorvane"));
        return About::existing();
    case kHelp:
        chooseMenuItem(QStringLiteral("HelpHelp"));
        return wHelp::existing();
    case kChart:
        chooseMenuItem(QStringLiteral("InfoFactChart"));
        return MultTable::existing();
    case kGoals:
        // The goals go through the handler directly because the menu bar has no item for them, as
        // goalsHaveNoMenuItem checks.
        App::instance()->_InfoEducationalGoals_Action();
        return wEducationalGoals::existing();
    }
    // Reached only by a value outside the four enumerators; callers QVERIFY the result, so nullptr
    // fails the test.
    return nullptr;
}

// Reports the current instance without opening anything, so tests can check that a window is gone
// or was never built.
DesignedWindow* existingWindow(Which which)
{
    switch (which) {
    case kAbout: return About::existing();
    case kHelp: return wHelp::existing();
    case kChart: return MultTable::existing();
    case kGoals: return wEducationalGoals::existing();
    }
    return nullptr;
}

// Reads the global flag each window keeps; oneInstanceEach checks that it is set on open and
// cleared on close.
bool openFlag(Which which)
{
    switch (which) {
    case kAbout: return mGlobals::bAboutIsOpen;
    case kHelp: return mGlobals::bHelpGuideIsOpen;
    case kChart: return mGlobals::bMultChartIsOpen;
    case kGoals: return mGlobals::bEducationalGoalsIsOpen;
    }
    return false;
}

// The texts a window relabels, in a fixed order: the title first.
QStringList relabelledTexts(Which which, DesignedWindow* w)
{
    // The title comes first, so every expected list in the data table starts with it; Help and
    // Goals relabel only their title.
    QStringList texts{w->windowTitle()};
    switch (which) {
    case kAbout:
        // About relabels two captions, so its expected lists have three entries: the title, then
        // StaticText3, then StaticText6.
        texts << w->findChild<QLabel*>(QStringLiteral("StaticText3"))->text()
              << w->findChild<QLabel*>(QStringLiteral("StaticText6"))->text();
        break;
    case kChart:
        // The chart's print button is its one relabelled caption, giving two-entry lists such as
        // Fakten-Karte, Drucken.
        texts << w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->text();
        break;
    case kHelp:
    case kGoals:
        break;
    }
    return texts;
}

// The texts that stay English in every language.
QStringList fixedTexts(Which which, DesignedWindow* w)
{
    QStringList texts;
    // About labels that must read the same in every language; relabelsInEveryLanguage compares
    // them with the English run.
    const char* const about[] = {"StaticText1", "StaticText2", "StaticText5", "StaticText7",
                                 "StaticText8", "stTallykeepInfo", "stDevelopedBy"};
    const char* const help[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText6",
                                "StaticText7", "StaticText8", "StaticText9"};
    switch (which) {
    case kAbout:
        for (const char* name : about)
            texts << w->findChild<QLabel*>(QLatin1String(name))->text();
        break;
    case kHelp:
        for (const char* name : help)
            texts << w->findChild<QLabel*>(QLatin1String(name))->text();
        // The help body is included, so a language change must leave the help's content exactly as
        // in English.
        texts << w->findChild<QPlainTextEdit*>(QStringLiteral("efHelp"))->toPlainText();
        break;
    case kGoals:
        texts << w->findChild<QPlainTextEdit*>(QStringLiteral("efEdGoals"))->toPlainText();
        break;
    case kChart:
        // No fixed texts are listed for the chart, so its comparison is between two empty lists.
        break;
    }
    return texts;
}

} // namespace

// Registers Which with the meta-type system so it can be a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Which)

class TestReference : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each row opens its windows from the
    // state startApp sets up.
    void init() { startApp(); }
    void cleanupTestCase() { resetAll(); }

    void relabelsInEveryLanguage_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");

        // Shared by the English row and the two rows that fall back to English.
        const QStringList aboutEnglish{"About", "Please send questions or comments to",
                                       "Find info and any available updates on the web at"};
        QTest::newRow("About English") << kAbout << QString("English") << aboutEnglish;
        QTest::newRow("About Spanish") << kAbout << QString("Spanish")
            << QStringList{"Acerca", "Envíe las preguntas o los comentarios a",
                           "Busque las acualizaciones del programa en línea en"};
        QTest::newRow("About German") << kAbout << QString("German")
            << QStringList{"Über", "Fragen und Anmerkungen:",
                           "Finden Sie Informationen und Aktualisierungen:"};
        QTest::newRow("About French") << kAbout << QString("French")
            << QStringList{"À propos", "Envoyer questions et commentaires à",
                           "Renseignements et mises à jour sur"};
        QTest::newRow("About Italian") << kAbout << QString("Italian")
            << QStringList{"Informazioni", "Manda per e-mail domande e commenti a",
                           "Per informazioni e aggiornamenti visita online il sito"};
        QTest::newRow("About Polish") << kAbout << QString("Polish")
            << QStringList{"Na temat", "Pytania i uwagi wyślij pocztą elektroniczną na adres",
                           "Znjadź informacje i uaktualnienia online na"};
        // A language name the program does not know gives the English texts.
        QTest::newRow("About unknown") << kAbout << QString("Klingon") << aboutEnglish;
        // Matching is case-sensitive: german in lower case is not German and gives English.
        QTest::newRow("About lower case") << kAbout << QString("german") << aboutEnglish;

        QTest::newRow("Help English") << kHelp << QString("English") << QStringList{"Help"};
        QTest::newRow("Help Spanish") << kHelp << QString("Spanish") << QStringList{"Ayuda"};
        QTest::newRow("Help German") << kHelp << QString("German") << QStringList{"Hilfe - Nur Englisch"};
        QTest::newRow("Help French") << kHelp << QString("French") << QStringList{"Aide - Anglais Seulement"};
        QTest::newRow("Help Italian") << kHelp << QString("Italian") << QStringList{"Aiuto - Solo Inglese"};
        QTest::newRow("Help Polish") << kHelp << QString("Polish") << QStringList{"Pomoc - Tylko Po Angielsku"};
        // An empty language name also falls back to English.
        QTest::newRow("Help unknown") << kHelp << QString("") << QStringList{"Help"};

        const QStringList chartEnglish{"Vedavidirezari Table", "Print"};
        QTest::newRow("Chart English") << kChart << QString("English") << chartEnglish;
        QTest::newRow("Chart Spanish") << kChart << QString("Spanish") << QStringList{"Mapa del Hecho", "Impresión"};
        QTest::newRow("Chart German") << kChart << QString("German") << QStringList{"Fakten-Karte", "Drucken"};
        QTest::newRow("Chart French") << kChart << QString("French") << QStringList{"Table", "Imprimer"};
        QTest::newRow("Chart Italian") << kChart << QString("Italian") << QStringList{"Diagramma Dei Fatti", "Stampa"};
        QTest::newRow("Chart Polish") << kChart << QString("Polish") << QStringList{"Wykres Czynników", "Drukuj"};
        QTest::newRow("Chart unknown") << kChart << QString("Klingon") << chartEnglish;

        QTest::newRow("Goals English") << kGoals << QString("English") << QStringList{"Educational Goals"};
        QTest::newRow("Goals Spanish") << kGoals << QString("Spanish")
                                       << QStringList{"Metas Educativas - Inglés Solamente"};
        QTest::newRow("Goals German") << kGoals << QString("German") << QStringList{"Ziele - Nur Englisch"};
        QTest::newRow("Goals French") << kGoals << QString("French") << QStringList{"Buts - Anglais Seulement"};
        QTest::newRow("Goals Italian") << kGoals << QString("Italian") << QStringList{"Obiettivi - Solo Inglese"};
        QTest::newRow("Goals Polish") << kGoals << QString("Polish") << QStringList{"Gole - Tylko Po Angielsku"};
        QTest::newRow("Goals unknown") << kGoals << QString("Klingon") << QStringList{"Educational Goals"};
    }

    // A window opened in a language shows that language's texts; everything
    // else in it reads as in English.
    void relabelsInEveryLanguage()
    {
        QFETCH(Which, which);
        QFETCH(QString, language);
        QFETCH(QStringList, expected);

        // An English reference run first: the fixed texts are captured from a window built in
        // English.
        mGlobals::sLanguage = QStringLiteral("English");
        DesignedWindow* english = openWindow(which);
        QVERIFY(english);
        const QStringList englishFixed = fixedTexts(which, english);
        english->close();
        // Pending deletions are processed so the English window is gone and the next openWindow
        // must build a new one in the chosen language.
        flushDeletes();

        mGlobals::sLanguage = language;
        DesignedWindow* w = openWindow(which);
        QVERIFY(w);
        QCOMPARE(relabelledTexts(which, w), expected);
        QCOMPARE(fixedTexts(which, w), englishFixed);
        // Opening a window must not change the chosen language.
        QCOMPARE(mGlobals::sLanguage, language);

        // Calling the routine again, as the preferences window does, gives the same texts.
        switch (which) {
        // Each routine is the one the preferences window calls for that window.
        case kAbout: mGlobals::mAboutWindowLanguageUpdate(); break;
        case kHelp: mGlobals::mHelpGuideLanguageUpdate(); break;
        case kChart: mGlobals::mMultChartLanguageUpdate(); break;
        case kGoals: mGlobals::mEducationalGoalsLanguageUpdate(); break;
        }
        // A second relabel must leave the texts exactly as the data row gives them.
        QCOMPARE(relabelledTexts(which, w), expected);
    }

    void oneInstanceEach_data()
    {
        QTest::addColumn<Which>("which");
        QTest::newRow("About") << kAbout;
        QTest::newRow("Help") << kHelp;
        QTest::newRow("Chart") << kChart;
        QTest::newRow("Goals") << kGoals;
    }

    // The command run again brings the same window to the front without
    // relabelling it; closing releases it and clears its flag; the next
    // command builds a new one.
    void oneInstanceEach()
    {
        QFETCH(Which, which);
        // Each row starts with the window closed, so startApp must leave all four flags clear.
        QVERIFY(!openFlag(which));
        DesignedWindow* first = openWindow(which);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(openFlag(which));
        // These are the texts in the language in force when the window was built.
        const QStringList englishTexts = relabelledTexts(which, first);

        mGlobals::sLanguage = QStringLiteral("German");
        // After the language changes, the command must return the very same window and leave its
        // texts as they were.
        QCOMPARE(openWindow(which), first);
        QCOMPARE(relabelledTexts(which, first), englishTexts);
        int count = 0;
        // Counting top-level widgets of the same class shows the second command built no hidden
        // second window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->metaObject() == first->metaObject())
                ++count;
        QCOMPARE(count, 1);

        // Closed as the window manager would close it; the flag and existing() must clear at once,
        // before deletions are flushed.
        closeFromWindowManager(first);
        QVERIFY(!openFlag(which));
        QCOMPARE(existingWindow(which), nullptr);
        flushDeletes();

        DesignedWindow* second = openWindow(which);
        QVERIFY(second);
        QVERIFY(openFlag(which));
        // The new window is built under German, so at least one of its texts differs from the
        // English ones.
        QVERIFY(relabelledTexts(which, second) != englishTexts);
    }

    // The menu bar has no item for the goals; only the application's handler opens them.
    void goalsHaveNoMenuItem()
    {
        // No item exists under that name, so choosing it reports failure and opens nothing.
        QCOMPARE(Menu::instance()->item(QStringLiteral("InfoEducationalGoals")), nullptr);
        QVERIFY(!chooseMenuItem(QStringLiteral("InfoEducationalGoals")));
        QCOMPARE(wEducationalGoals::existing(), nullptr);
        QVERIFY(App::instance()->hasMenuHandler(QStringLiteral("InfoEducationalGoals")));
        // The handler returns false yet still opens the window, as the next line checks.
        QCOMPARE(App::instance()->_InfoEducationalGoals_Action(), false);
        QVERIFY(wEducationalGoals::existing());
    }

    // A relabel routine run while its window is closed opens nothing.
    void relabelOfClosedWindowOpensNothing()
    {
        // French is chosen while all four windows are closed; each routine may only relabel a
        // window that exists.
        mGlobals::sLanguage = QStringLiteral("French");
        mGlobals::mAboutWindowLanguageUpdate();
        mGlobals::mHelpGuideLanguageUpdate();
        mGlobals::mMultChartLanguageUpdate();
        mGlobals::mEducationalGoalsLanguageUpdate();
        QCOMPARE(About::existing(), nullptr);
        QCOMPARE(wHelp::existing(), nullptr);
        QCOMPARE(MultTable::existing(), nullptr);
        QCOMPARE(wEducationalGoals::existing(), nullptr);
    }

    void preferencesRelabelOpenWindowsOnly_data()
    {
        // The windows to open, kept as ints and cast back with Which().
        QTest::addColumn<QList<int>>("open");
        QTest::newRow("About and goals open") << QList<int>{kAbout, kGoals};
        QTest::newRow("help and chart open") << QList<int>{kHelp, kChart};
    }

    // Choosing German in the preferences window relabels the open windows
    // when it closes, and opens none of the closed ones.
    void preferencesRelabelOpenWindowsOnly()
    {
        QFETCH(QList<int>, open);
        mGlobals::sLanguage = QStringLiteral("English");
        for (int which : open)
            QVERIFY(openWindow(Which(which)));
        QStringList helpTextBefore;
        // The help body is saved so the end can check that the language change left it untouched.
        if (wHelp* help = wHelp::existing())
            helpTextBefore << help->findChild<QPlainTextEdit*>(QStringLiteral("efHelp"))->toPlainText();

        QVERIFY(chooseMenuItem(QStringLiteral("FilePreferences")));
        wPreferences* prefs = wPreferences::existing();
        QVERIFY(prefs);
        auto* german = prefs->findChild<QRadioButton*>(QStringLiteral("RadioButton5"));
        QVERIFY(german);
        // A real mouse click, 8 pixels from the left and halfway down, so the button's own click
        // handling runs and sets the language.
        QTest::mouseClick(german, Qt::LeftButton, {}, QPoint(8, german->height() / 2));
        // The global language changes at the click, before the preferences window closes.
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("German"));

        // Nothing follows before the preferences window closes.
        for (int which : open)
            QVERIFY(!existingWindow(Which(which))->windowTitle().contains(QStringLiteral("Nur")));
        // The relabel runs only when this window closes; the check above catches an early relabel
        // only for Help and Goals, whose German titles contain Nur.
        closeFromWindowManager(prefs);

        // Expected German texts per window, the same as the German rows of the language table.
        const QHash<int, QStringList> german_{
            {kAbout, {"Über", "Fragen und Anmerkungen:", "Finden Sie Informationen und Aktualisierungen:"}},
            {kHelp, {"Hilfe - Nur Englisch"}},
            {kChart, {"Fakten-Karte", "Drucken"}},
            {kGoals, {"Ziele - Nur Englisch"}},
        };
        for (int which : {kAbout, kHelp, kChart, kGoals}) {
            DesignedWindow* w = existingWindow(Which(which));
            // A window that was closed must stay closed and unflagged after the relabel.
            if (!open.contains(which)) {
                QVERIFY2(!w, "a closed window was opened");
                QVERIFY(!openFlag(Which(which)));
                continue;
            }
            QVERIFY(w);
            QCOMPARE(relabelledTexts(Which(which), w), german_.value(which));
        }
        // The help body keeps its English text even after German is chosen.
        if (wHelp* help = wHelp::existing())
            QCOMPARE(QStringList{help->findChild<QPlainTextEdit*>(QStringLiteral("efHelp"))->toPlainText()},
                     helpTextBefore);
    }
};

VKT_TEST_MAIN(TestReference)
#include "test_reference.moc"
