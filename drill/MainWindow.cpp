#include "drill/MainWindow.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("MainWindow"));
    setDesignedSize(400, 200);
}

void MainWindow::Event_Open()
{
    mGlobals::MainWindowIsOpen = true;
    mGlobals::mMainWindowLanguageUpdate();
}

void MainWindow::Event_Close()
{
    mGlobals::MainWindowIsOpen = false;
}

void mGlobals::mMainWindowLanguageUpdate()
{
}

void mGlobals::MoveToNextQuestion()
{
}
