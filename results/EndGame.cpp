/*
 * Builds the results window for a round without wrong answers from one fixed design, and passes
 * language changes on to that window when it is open.
 */
#include "results/EndGame.h"

#include "core/Resources.h"
#include "core/mGlobals.h"
#include "results/ResultTexts.h"

namespace {
const ResultsWindowParts::Design& endGameDesign()
{
    // Filled once, on the first call, and kept for the program's life, so the reference the window
    // keeps stays valid.
    static const ResultsWindowParts::Design d = [] {
        ResultsWindowParts::Design d;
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
        // The name and date rows (y 343 to 420) lie below the short height of 287 and within the
        // grown height of 447.
        d.shortHeight = 287;
        d.grownHeight = 447;
        d.nameLimit = 45;
        d.picture = pAwardStarOnScreen;
        d.sound = sndPerfectScore1;
        d.openFlag = &mGlobals::bEndGameIsOpen;
        d.relabel = mGlobals::mEndGameLanguageUpdate;
        d.texts = ResultTexts::endGameBlock;
        d.reportSeparator = QStringLiteral(", ");
        d.printBaseline = 100;
        d.printAwardStar = true;
        return d;
    }();
    return d;
}
} // namespace

// The design reaches the base first; the controls are created from it only afterwards.
EndGame::EndGame() : DesignedWindowT(endGameDesign()) { mCreateControls(); }

void mGlobals::mEndGameLanguageUpdate()
{
    // Reaches only an open window: a closed one is never created from here.
    if (EndGame* window = EndGame::existing())
        window->mLanguageUpdate();
}
