/*
 * Builds the program's menus once, in a singleton created on first use. Constructor adds the File,
 * Info and Help menus through addTitle and addEntry, which also record every menu and action so
 * they can be found by object name. Every window's bar from createMenuBar holds these same QMenu
 * objects, so the item accessors and mMenusLanguageUpdate change the texts in all bars at once.
 * Choosing an item emits itemChosen with its name; opening any menu emits enableRequested.
 */
#include "core/Menu.h"

#include "core/Language.h"
#include "core/mGlobals.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
Menu* g_menu = nullptr;
}

Menu* Menu::instance()
{
    // After release(), the next call builds a fresh instance with new menus.
    if (!g_menu)
        g_menu = new Menu;
    return g_menu;
}

void Menu::release()
{
    delete g_menu;
    g_menu = nullptr;
}

Menu::Menu() { Constructor(); }

Menu::~Menu()
{
    // The menus are made without a parent, so the Menu deletes them itself; each action is owned
    // by its menu and is deleted with it.
    qDeleteAll(m_menus);
}

void Menu::Constructor()
{
    // This call order is the order of the menus in every bar.
    Untitled1();
    Untitled2();
    Untitled3();
}

// File menu.
void Menu::Untitled1()
{
    // A menu's title action is recorded as an item too, so item("HelpMenu") returns the Help
    // menu's title.
    QMenu* file = addTitle(QStringLiteral("UntitledMenu1"), QStringLiteral("File"));
    addEntry(file, QStringLiteral("FileAbortThisDrill"), QAction::NoRole, false,
             QStringLiteral("End this Round"), QString());
    // On macOS, Qt may move items with the Preferences, Quit or About roles into the application
    // menu.
    addEntry(file, QStringLiteral("FilePreferences"), QAction::PreferencesRole, false,
             QStringLiteral("Preferences..."), QStringLiteral("Ctrl+,"));
    addEntry(file, QStringLiteral("FileQuit"), QAction::QuitRole, true,
             QStringLiteral("Quit KZB Vedavidirezari"), QStringLiteral("Ctrl+Q"));
}

// Info menu.
void Menu::Untitled2()
{
    QMenu* info = addTitle(QStringLiteral("UntitledMenu0"), QStringLiteral("Info"));
    addEntry(info, QStringLiteral("InfoFactChart"), QAction::NoRole, false,
             QStringLiteral("Fact Chart"), QString());
}

// Help menu.
void Menu::Untitled3()
{
    QMenu* help = addTitle(QStringLiteral("HelpMenu"), QStringLiteral("Help"));
    addEntry(help, QStringLiteral("HelpHelp"), QAction::NoRole, true,
             QStringLiteral("Help with KZB Vedavidirezari"), QStringLiteral("Ctrl+H"));
    addEntry(help, QStringLiteral("AppleAboutQuorvane"), QAction::AboutRole, false,
             QStringLiteral("About KZB Vedavidirezari"), QString());
}

QMenu* Menu::addTitle(const QString& name, const QString& text)
{
    auto* menu = new QMenu(text);
    menu->setObjectName(name + QStringLiteral("Menu"));
    QAction* title = menu->menuAction();
    title->setObjectName(name);
    title->setProperty("autoEnable", false);
    // Each menu's aboutToShow is forwarded, so enabled states can be refreshed right before the
    // menu appears.
    connect(menu, &QMenu::aboutToShow, this, &Menu::enableRequested);
    m_menus.append(menu);
    m_items.append(title);
    return menu;
}

QAction* Menu::addEntry(QMenu* menu, const QString& name, int role, bool autoEnable,
                        const QString& text, const QString& shortcut)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setMenuRole(static_cast<QAction::MenuRole>(role));
    // Kept as a dynamic property named autoEnable; this file only writes it.
    action->setProperty("autoEnable", autoEnable);
    // An empty shortcut string gives an empty key sequence, meaning no shortcut.
    action->setShortcut(QKeySequence(shortcut));
    // The signal carries the item's object name, not its text, so a change of language does not
    // alter what a choice dispatches.
    connect(action, &QAction::triggered, this, [this, name] { emit itemChosen(name); });
    m_items.append(action);
    return action;
}

QMenuBar* Menu::createMenuBar(QWidget* window) const
{
    // The bar is a child of the window and goes with it; the menus added to it are shared, not
    // copied.
    auto* bar = new QMenuBar(window);
    for (QMenu* menu : m_menus)
        bar->addMenu(menu);
    return bar;
}

QAction* Menu::item(const QString& name) const
{
    // A linear scan in creation order where the first match wins; titles and entries share one
    // list, so a name used twice finds only its first holder.
    for (QAction* action : m_items)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Each accessor looks its item up by name on every call, and builds the Menu instance first if
// none exists.
QAction* HelpMenu() { return Menu::instance()->item(QStringLiteral("HelpMenu")); }
QAction* AppleAboutQuorvane() { return Menu::instance()->item(QStringLiteral("AppleAboutQuorvane")); }
QAction* HelpHelp() { return Menu::instance()->item(QStringLiteral("HelpHelp")); }
QAction* InfoFactChart() { return Menu::instance()->item(QStringLiteral("InfoFactChart")); }
QAction* FileQuit() { return Menu::instance()->item(QStringLiteral("FileQuit")); }
QAction* FilePreferences() { return Menu::instance()->item(QStringLiteral("FilePreferences")); }
QAction* FileAbortThisDrill() { return Menu::instance()->item(QStringLiteral("FileAbortThisDrill")); }

namespace {
// Menu texts for one language; each row's initializers must follow this field order.
struct MenuTexts {
    const char* quit;
    const char* help;
    const char* about;
    const char* preferences;
    const char* abortDrill;
    const char* factChart;
    const char* helpWith;
};

// One row per language, in the order of mGlobals::kLanguages.
const MenuTexts kMenuTexts[6] = {
    {"Quit KZB Vedavidirezari", "Help", "About KZB Vedavidirezari", "Preferences...",
     "End this Round", "Fact Chart", "Help with KZB Vedavidirezari"},
    {"Dejar", "Ayuda", "Acerca KZB Vedavidirezari", "Preferencias...", "Final Redondo",
     "Mapa del Hecho", "Ayuda con la KZB Vedavidirezari"},
    {"Beenden", "Hilfe", "Über", "Einstellungen...", "Diese Runde beenden", "Fakten-Karte",
     "Hilfe bei der KZB Multiplikation"},
    {"Quitter", "Aide", "À propos KZB Vedavidirezari", "Préférences...", "Fin de cette série",
     "Table", "Aide pour KZB Vedavidirezari"},
    {"Esci KZB Vedavidirezari", "Aiuto", "Informazioni KZB Vedavidirezari", "Preferenze...",
     "Fine del Giro", "Diagramma Dei Fatti", "Aiuto con KZB Vedavidirezari"},
    {"Zakończ KZB Vedavidirezari", "Pomoc", "Na temat KZB Vedavidirezari", "Preferencje...",
     "Zakończ tę Rundę", "Wykres Czynników", "Pomoc"},
};
} // namespace

void mGlobals::mMenusLanguageUpdate()
{
    const MenuTexts* t = languageRow(kMenuTexts, sLanguage);
    // A language that names none of the six leaves every text as it is.
    if (!t)
        return;
    FileQuit()->setText(QString::fromUtf8(t->quit));
    // Setting the text of a title action renames that menu in every bar.
    HelpMenu()->setText(QString::fromUtf8(t->help));
    AppleAboutQuorvane()->setText(QString::fromUtf8(t->about));
    FilePreferences()->setText(QString::fromUtf8(t->preferences));
    FileAbortThisDrill()->setText(QString::fromUtf8(t->abortDrill));
    InfoFactChart()->setText(QString::fromUtf8(t->factChart));
    HelpHelp()->setText(QString::fromUtf8(t->helpWith));
}
