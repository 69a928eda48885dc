#pragma once
// Ending the program, from the menu's Quit command or a results window's
// Quit button, and the event loop that the ending stops.

namespace Program {

// Ends the program with the exit code. A window that reports something when
// it closes (DesignedWindow::setClosesOnQuit) is closed first through its
// normal close path, so a finished round is still reported. Nothing else is
// closed and nothing is written. A quit asked for before the event loop runs
// keeps the loop from starting at all.
void quit(int code);
bool quitRequested();
int exitCode();
// Forgets a quit request (tests start afresh in one process).
void clearQuitRequest();

// Runs the event loop until quit() ends it; returns the exit code.
int runEventLoop();

} // namespace Program
