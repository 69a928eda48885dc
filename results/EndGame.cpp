#include "results/EndGame.h"

#include "core/Program.h"
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "results/Certificate.h"
#include "results/ResultTexts.h"
#include "results/ScoreReport.h"
#include "setup/ChooseLevel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace ResultsWindowParts;

const Design& EndGame::design()
{
    static const Design d = [] {
        Design d;
        d.canvas = QRect(20, 47, 121, 115);
        d.again = QRect(405, 215, 145, 34);
        d.quit = QRect(637, 215, 145, 34);
        d.score = QRect(138, 6, 679, 45);
        d.factor = QRect(138, 58, 679, 90);
        d.time = QRect(138, 150, 679, 45);
        d.print = QRect(178, 215, 145, 34);
        d.name = QRect(175, 343, 472, 35);
        d.dateTime = QRect(175, 385, 450, 35);
        d.nameLabel = QRect(175, 304, 450, 35);
        d.printWithName = QRect(657, 344, 145, 34);
        d.longBar = QRect(26, 167, 100, 331);
        d.topBar = QRect(26, 0, 109, 40);
        d.shortHeight = 287;
        d.grownHeight = 447;
        d.nameLimit = 45;
        return d;
    }();
    return d;
}

EndGame::EndGame()
{
    m_c = build(*this, design(), pAwardStarOnScreen());
    connect(m_c.PushButton1, &QPushButton::clicked, this, &EndGame::PushButton1_Action);
    connect(m_c.PushButton2, &QPushButton::clicked, this, &EndGame::PushButton2_Action);
    connect(m_c.PushButton3, &QPushButton::clicked, this, &EndGame::PushButton3_Action);
    connect(m_c.PushButton4, &QPushButton::clicked, this, &EndGame::PushButton4_Action);
}

void EndGame::Event_Open()
{
    mGlobals::bEndGameIsOpen = true;
    setDesignedSize(kWidth, design().shortHeight);
    installMenuBar();
    mAppearanceUpdate();
    mGlobals::mEndGameLanguageUpdate();
    mPlaySound(sndPerfectScore1());
    if (mGlobals::bTallykeepActive) {
        // The companion collects the name: open ready for it.
        m_c.PushButton4->setText(QStringLiteral("Print"));
        m_c.PushButton3->click();
    }
}

void EndGame::mAppearanceUpdate() { appearanceUpdate(m_c); }

void EndGame::PushButton1_Action()
{
    ChooseLevel::instance()->Show();
    close();
}

void EndGame::PushButton2_Action() { Program::quit(0); }

void EndGame::PushButton3_Action() { growForName(*this, m_c, design()); }

void EndGame::PushButton4_Action()
{
    const QString text = Certificate::pageText(pupilName(m_c.EditField1), m_c.StaticText4->text(),
                                               m_c.StaticText1->text(), m_c.StaticText2->text(),
                                               m_c.StaticText3->text());
    // The print dialog runs its own event loop: the window may be closed, and
    // even deleted, before it returns.
    QPointer<EndGame> self(this);
    Certificate::print(text, 100, true);
    if (!self || existing() != this)
        return;
    shrinkAfterPrint(*this, m_c, design());
}

void EndGame::Event_Close()
{
    ScoreReport::send(ScoreReport::composeLine(pupilName(m_c.EditField1), m_c.StaticText1->text(),
                                               m_c.StaticText2->text(), m_c.StaticText3->text(),
                                               QStringLiteral(", "), m_c.StaticText4->text()));
    mGlobals::bEndGameIsOpen = false;
}

void mGlobals::mEndGameLanguageUpdate()
{
    // Reaches only an open window: a closed one is never created from here.
    EndGame* window = EndGame::existing();
    const ResultTexts::Block* block = ResultTexts::endGameBlock(mGlobals::sLanguage);
    if (!window || !block)
        return;
    writeResultTexts(*window, window->controls(), *block);
}
