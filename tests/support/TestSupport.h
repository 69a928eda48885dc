#pragma once
// Test support with the application object on top of the core's
// (CoreSupport.h): a reset that leaves the application ready, start-up, and
// choosing menu items as a user does.

#include "tests/support/CoreSupport.h"

namespace vkt::test {

// resetCore(), then makes sure the application object exists with its menu
// handlers bound.
void resetAll();

// resetAll(), then the application's open handler (start values, system
// check, companion check), as at start-up before the first window.
void startApp();

// Chooses a menu item as a user would: the menus are brought up to date
// first; a disabled item does nothing. Returns whether the item ran.
bool chooseMenuItem(const QString& name);

} // namespace vkt::test
