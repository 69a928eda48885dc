#include "results/ResultsWindow.h"

#include "core/Program.h"
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "results/Certificate.h"
#include "results/ResultTexts.h"
#include "results/ScoreReport.h"
#include "setup/ChooseLevel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace ResultsWindowParts;

void ResultsWindow::mCreateControls()
{
    m_c = build(*this, m_design, m_design.picture());
    connect(m_c.PushButton1, &QPushButton::clicked, this, &ResultsWindow::PushButton1_Action);
    connect(m_c.PushButton2, &QPushButton::clicked, this, &ResultsWindow::PushButton2_Action);
    connect(m_c.PushButton3, &QPushButton::clicked, this, &ResultsWindow::PushButton3_Action);
    connect(m_c.PushButton4, &QPushButton::clicked, this, &ResultsWindow::PushButton4_Action);
}

void ResultsWindow::Event_Open()
{
    *m_design.openFlag = true;
    setDesignedSize(kWidth, m_design.shortHeight);
    installMenuBar();
    mAppearanceUpdate();
    m_design.relabel();
    mPlaySound(m_design.sound());
    if (mGlobals::bTallykeepActive) {
        // The companion collects the name: open ready for it.
        m_c.PushButton4->setText(QStringLiteral("Print"));
        m_c.PushButton3->click();
    }
}

void ResultsWindow::mAppearanceUpdate() { appearanceUpdate(m_c); }

void ResultsWindow::PushButton1_Action()
{
    ChooseLevel::instance()->Show();
    close();
}

void ResultsWindow::PushButton2_Action() { Program::quit(0); }

void ResultsWindow::PushButton3_Action() { growForName(*this, m_c, m_design); }

void ResultsWindow::PushButton4_Action()
{
    QString text = Certificate::pageText(pupilName(m_c.EditField1), m_c.StaticText4->text(),
                                         m_c.StaticText1->text(), m_c.StaticText2->text(),
                                         m_c.StaticText3->text());
    if (m_c.stIncorrect)
        text += ResultTexts::kLineEnd + sIncorrectText;
    // The print dialog runs its own event loop: the window may be closed, and
    // even deleted, before it returns.
    const QPointer<ResultsWindow> self(this);
    Certificate::print(text, m_design.printBaseline, m_design.printAwardStar);
    if (!self || isClosed())
        return;
    shrinkAfterPrint(*this, m_c, m_design);
}

void ResultsWindow::Event_Close()
{
    ScoreReport::send(ScoreReport::composeLine(pupilName(m_c.EditField1), m_c.StaticText1->text(),
                                               m_c.StaticText2->text(), m_c.StaticText3->text(),
                                               m_design.reportSeparator, m_c.StaticText4->text()));
    *m_design.openFlag = false;
}

void ResultsWindow::mLanguageUpdate()
{
    const ResultTexts::Block* block = m_design.texts(mGlobals::sLanguage);
    if (block)
        writeResultTexts(*this, m_c, *block);
    if (!m_c.stIncorrect)
        return;
    // The list is rebuilt from the start under the language's heading.
    if (block)
        sIncorrectText = block->listHeader + ResultTexts::kLineEnd;
    const ResultTexts::WrongAnswerList list = ResultTexts::wrongAnswerList();
    sIncorrectText += list.printable;
    if (block && !list.screen.isEmpty())
        m_c.stIncorrect->setPlainText(block->listHeader + ResultTexts::kLineEnd + list.screen);
}
