#include "results/EndGame2.h"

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

const Design& EndGame2::design()
{
    static const Design d = [] {
        Design d;
        d.canvas = QRect(-13, 30, 139, 161);
        d.again = QRect(407, 358, 145, 34);
        d.quit = QRect(652, 358, 145, 34);
        d.score = QRect(138, 6, 679, 45);
        d.factor = QRect(138, 58, 679, 90);
        d.time = QRect(138, 153, 679, 45);
        d.print = QRect(161, 358, 145, 34);
        d.name = QRect(161, 487, 476, 35);
        d.dateTime = QRect(161, 533, 476, 35);
        d.nameLabel = QRect(161, 445, 450, 35);
        d.printWithName = QRect(652, 487, 145, 34);
        d.incorrect = QRect(161, 204, 636, 142);
        d.longBar = QRect(21, 162, 100, 456);
        d.topBar = QRect(21, -1, 100, 40);
        d.shortHeight = 412;
        d.grownHeight = 590;
        d.nameLimit = 50;
        return d;
    }();
    return d;
}

EndGame2::EndGame2()
{
    m_c = build(*this, design(), exclsmall());
    connect(m_c.PushButton1, &QPushButton::clicked, this, &EndGame2::PushButton1_Action);
    connect(m_c.PushButton2, &QPushButton::clicked, this, &EndGame2::PushButton2_Action);
    connect(m_c.PushButton3, &QPushButton::clicked, this, &EndGame2::PushButton3_Action);
    connect(m_c.PushButton4, &QPushButton::clicked, this, &EndGame2::PushButton4_Action);
}

void EndGame2::Event_Open()
{
    mGlobals::bEndGame2IsOpen = true;
    setDesignedSize(kWidth, design().shortHeight);
    installMenuBar();
    mAppearanceUpdate();
    mGlobals::mEndGame2LanguageUpdate();
    mPlaySound(chime());
    if (mGlobals::bTallykeepActive) {
        // The companion collects the name: open ready for it.
        m_c.PushButton4->setText(QStringLiteral("Print"));
        m_c.PushButton3->click();
    }
}

void EndGame2::mAppearanceUpdate() { appearanceUpdate(m_c); }

void EndGame2::PushButton1_Action()
{
    ChooseLevel::instance()->Show();
    close();
}

void EndGame2::PushButton2_Action() { Program::quit(0); }

void EndGame2::PushButton3_Action() { growForName(*this, m_c, design()); }

void EndGame2::PushButton4_Action()
{
    const QString text = Certificate::pageText(pupilName(m_c.EditField1), m_c.StaticText4->text(),
                                               m_c.StaticText1->text(), m_c.StaticText2->text(),
                                               m_c.StaticText3->text())
                         + ResultTexts::kLineEnd + sIncorrectText;
    // The print dialog runs its own event loop: the window may be closed, and
    // even deleted, before it returns.
    QPointer<EndGame2> self(this);
    Certificate::print(text, 110, false);
    if (!self || existing() != this)
        return;
    shrinkAfterPrint(*this, m_c, design());
}

void EndGame2::Event_Close()
{
    ScoreReport::send(ScoreReport::composeLine(pupilName(m_c.EditField1), m_c.StaticText1->text(),
                                               m_c.StaticText2->text(), m_c.StaticText3->text(),
                                               QStringLiteral(" "), m_c.StaticText4->text()));
    mGlobals::bEndGame2IsOpen = false;
}

void mGlobals::mEndGame2LanguageUpdate()
{
    // Reaches only an open window: a closed one is never created from here.
    EndGame2* window = EndGame2::existing();
    if (!window)
        return;
    const ResultTexts::Block* block = ResultTexts::endGame2Block(mGlobals::sLanguage);
    if (block) {
        writeResultTexts(*window, window->controls(), *block);
        window->sIncorrectText = block->listHeader + ResultTexts::kLineEnd;
    }
    const ResultTexts::WrongAnswerList list = ResultTexts::wrongAnswerList();
    window->sIncorrectText += list.printable;
    if (block && !list.screen.isEmpty())
        window->controls().stIncorrect->setPlainText(block->listHeader + ResultTexts::kLineEnd + list.screen);
}
