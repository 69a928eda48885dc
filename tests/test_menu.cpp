// The shared menu bar: its menus and items as built, the same bar in every
// window, and its texts in the six languages.
#include "app/App.h"
#include "core/DesignedWindow.h"
#include "core/Menu.h"
#include "core/mGlobals.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace vkt::test;

namespace {
// A bare window with only a designed size and no commands of its own, used to see the shared menu
// bar in an ordinary window.
class Plain : public DesignedWindowT<Plain>
{
public:
    Plain() { setDesignedSize(200, 100); }
};

// Collects the current texts of seven items in a fixed order that matches the expected lists in
// relabelsInEveryLanguage_data. HelpMenu() is the Help menu's own action, so its text is the menu
// title.
QStringList texts()
{
    QStringList out;
    for (QAction* item : {FileQuit(), HelpMenu(), AppleAboutQuorvane(), FilePreferences(),
                          FileAbortThisDrill(), InfoFactChart(), HelpHelp()})
        out << item->text();
    return out;
}
} // namespace

class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    // resetAll runs before each test, so a language chosen in one test does not carry into the
    // next.
    void init() { resetAll(); }

    void builtAsDesigned()
    {
        // File, Info and Help must appear in this bar order, and their object names do not follow
        // it: File is UntitledMenu1 and Info is UntitledMenu0.
        const QList<QMenu*> menus = Menu::instance()->menus();
        QCOMPARE(menus.size(), 3);
        QStringList titles, names;
        for (QMenu* m : menus) {
            titles << m->title();
            names << m->menuAction()->objectName();
        }
        QCOMPARE(titles, QStringList({"File", "Info", "Help"}));
        QCOMPARE(names, QStringList({"UntitledMenu1", "UntitledMenu0", "HelpMenu"}));

        // Each row gives an item's menu, name, text, shortcut and menu role. An empty keys string
        // yields an empty QKeySequence, which means no shortcut. Qt uses the roles to move
        // Preferences, Quit and About into the application menu on macOS.
        struct Row { const char* menuName; const char* name; const char* text; const char* keys; QAction::MenuRole role; };
        const Row rows[] = {
            {"UntitledMenu1", "FileAbortThisDrill", "End this Round", "", QAction::NoRole},
            {"UntitledMenu1", "FilePreferences", "Preferences...", "Ctrl+,", QAction::PreferencesRole},
            {"UntitledMenu1", "FileQuit", "Quit KZB Vedavidirezari", "Ctrl+Q", QAction::QuitRole},
            {"UntitledMenu0", "InfoFactChart", "Fact Chart", "", QAction::NoRole},
            {"HelpMenu", "HelpHelp", "Help with KZB Vedavidirezari", "Ctrl+H", QAction::NoRole},
            {"HelpMenu", "AppleAboutQuorvane", "About KZB Vedavidirezari", "", QAction::AboutRole},
        };
        // Lists what was built, in bar order, as menu/item, and compares it with the rows. This
        // proves each item's placement and order, not just that it exists.
        QStringList built;
        for (QMenu* m : menus)
            for (QAction* a : m->actions())
                built << m->menuAction()->objectName() + QLatin1Char('/') + a->objectName();
        QStringList expected;
        for (const Row& r : rows) {
            expected << QString::fromLatin1(r.menuName) + QLatin1Char('/') + QLatin1String(r.name);
            QAction* a = Menu::instance()->item(QLatin1String(r.name));
            QVERIFY(a);
            QCOMPARE(a->text(), QString::fromLatin1(r.text));
            QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(r.keys)));
            QCOMPARE(a->menuRole(), r.role);
        }
        QCOMPARE(built, expected);
        // The lookup by name must fail for an item that is not in the bar.
        QVERIFY(!Menu::instance()->item(QStringLiteral("InfoEducationalGoals")));
    }

    void relabelsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // Quit, Help title, About, Preferences, End this Round, Fact Chart, Help with
        QTest::newRow("English") << "English" << QStringList{
            "Quit KZB Vedavidirezari", "Help", "About KZB Vedavidirezari", "Preferences...",
            "End this Round", "Fact Chart", "Help with KZB Vedavidirezari"};
        QTest::newRow("Spanish") << "Spanish" << QStringList{
            "Dejar", "Ayuda", "Acerca KZB Vedavidirezari", "Preferencias...", "Final Redondo",
            "Mapa del Hecho", "Ayuda con la KZB Vedavidirezari"};
        // German shortens About to "Über" alone, and its last item says "Multiplikation" instead
        // of the product name.
        QTest::newRow("German") << "German" << QStringList{
            "Beenden", "Hilfe", "Über", "Einstellungen...", "Diese Runde beenden", "Fakten-Karte",
            "Hilfe bei der KZB Multiplikation"};
        QTest::newRow("French") << "French" << QStringList{
            "Quitter", "Aide", "À propos KZB Vedavidirezari", "Préférences...", "Fin de cette série",
            "Table", "Aide pour KZB Vedavidirezari"};
        QTest::newRow("Italian") << "Italian" << QStringList{
            "Esci KZB Vedavidirezari", "Aiuto", "Informazioni KZB Vedavidirezari", "Preferenze...",
            "Fine del Giro", "Diagramma Dei Fatti", "Aiuto con KZB Vedavidirezari"};
        // Polish uses "Pomoc" both for the Help title and for the Help command.
        QTest::newRow("Polish") << "Polish" << QStringList{
            "Zakończ KZB Vedavidirezari", "Pomoc", "Na temat KZB Vedavidirezari", "Preferencje...",
            "Zakończ tę Rundę", "Wykres Czynników", "Pomoc"};
    }
    void relabelsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        mGlobals::sLanguage = language;
        mGlobals::mMenusLanguageUpdate();
        QCOMPARE(texts(), expected);
        // A second update must give the same texts, so the relabel sets texts rather than building
        // on the current ones.
        mGlobals::mMenusLanguageUpdate();
        QCOMPARE(texts(), expected);
        // File and Info titles and the shortcuts never change.
        QCOMPARE(Menu::instance()->menus().at(0)->title(), QStringLiteral("File"));
        QCOMPARE(Menu::instance()->menus().at(1)->title(), QStringLiteral("Info"));
        QCOMPARE(FileQuit()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    void unknownLanguageChangesNothing()
    {
        mGlobals::sLanguage = QStringLiteral("Spanish");
        mGlobals::mMenusLanguageUpdate();
        const QStringList spanish = texts();
        // The match is exact: an unknown name, a wrong case, an empty string and a trailing blank
        // each leave the Spanish texts in place.
        for (const char* odd : {"Klingon", "english", "", "Spanish "}) {
            mGlobals::sLanguage = QLatin1String(odd);
            mGlobals::mMenusLanguageUpdate();
            QCOMPARE(texts(), spanish);
        }
    }

    void everyWindowShowsTheSameMenus()
    {
        Plain* w = Plain::instance();
        QList<QMenu*> shown;
        for (QAction* a : w->menuBar()->actions())
            shown << a->menu();
        // The window's bar holds the very same QMenu objects, compared as pointers, so relabelling
        // the shared menus reaches every window at once.
        QCOMPARE(shown, Menu::instance()->menus());
        mGlobals::sLanguage = QStringLiteral("Polish");
        mGlobals::mMenusLanguageUpdate();
        // The third action of the window's bar is the Help menu, now in Polish.
        QCOMPARE(w->menuBar()->actions().at(2)->text(), QStringLiteral("Pomoc"));
    }

    void applicationCommandsAlwaysAvailable()
    {
        // With no window, and with a window in front that enables nothing,
        // the five application commands are on and End this Round is off.
        for (int withWindow = 0; withWindow < 2; ++withWindow) {
            if (withWindow) {
                Plain* w = Plain::instance();
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w));
            }
            // Recomputes enabling explicitly in each case, once with no window in front and once
            // with the Plain window in front.
            App::instance()->updateMenuEnabling();
            for (QAction* a : {AppleAboutQuorvane(), FileQuit(), InfoFactChart(), HelpHelp(), FilePreferences()})
                QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
            QVERIFY(!FileAbortThisDrill()->isEnabled());
            // Choosing the disabled End this Round item through the test helper must report that
            // nothing ran.
            QVERIFY(!chooseMenuItem(QStringLiteral("FileAbortThisDrill")));
        }
    }
};

VKT_TEST_MAIN(TestMenu)
#include "test_menu.moc"
