#pragma once
// The one menu bar of the program. Its menus and items exist once for the
// whole run; every window shows them in a menu bar of its own, so a text
// change shows everywhere at once. Items are known by their names.

#include <QObject>
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class Menu : public QObject
{
    Q_OBJECT
public:
    // The shared menu bar, built on first use.
    static Menu* instance();
    // Drops the shared instance (at exit).
    static void release();

    // A new menu bar for a window, holding the shared menus.
    QMenuBar* createMenuBar(QWidget* window) const;

    // The item of that name anywhere in the menus (titles included), or null.
    QAction* item(const QString& name) const;
    QList<QAction*> allItems() const { return m_items; }
    QList<QMenu*> menus() const { return m_menus; }

signals:
    // A chosen item, by name.
    void itemChosen(const QString& name);
    // The menus are about to show: their enabled state must be brought up to date.
    void enableRequested();

private:
    Menu();
    ~Menu() override;
    void Constructor();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    QMenu* addTitle(const QString& name, const QString& text);
    QAction* addEntry(QMenu* menu, const QString& name, int role, bool autoEnable,
                      const QString& text, const QString& shortcut);

    QList<QMenu*> m_menus;
    QList<QAction*> m_items;
};

// Global item accessors.
QAction* HelpMenu();
QAction* AppleAboutQuorvane();
QAction* HelpHelp();
QAction* InfoFactChart();
QAction* FileQuit();
QAction* FilePreferences();
QAction* FileAbortThisDrill();

namespace mGlobals {
// Writes the menu bar's texts in the interface language.
void mMenusLanguageUpdate();
} // namespace mGlobals
