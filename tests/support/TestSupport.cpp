/*
 * Builds the application layer of the test reset on top of resetCore(): resetAll recreates the
 * application object and binds its menu handlers, startApp also runs its open handler, and
 * chooseMenuItem triggers an enabled item.
 */
#include "tests/support/TestSupport.h"

#include "app/App.h"
#include "core/Menu.h"

#include <QAction>

namespace vkt::test {

void resetAll()
{
    resetCore();
    App* app = App::NewAppInstance();
    app->ApplicationAddMenuHandlers();
}

void startApp()
{
    resetAll();
    App::instance()->Event_Open();
}

bool chooseMenuItem(const QString& name)
{
    App::instance()->updateMenuEnabling();
    QAction* action = Menu::instance()->item(name);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

} // namespace vkt::test
