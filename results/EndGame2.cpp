/*
 * Builds the results window for a round with wrong answers from one fixed design, which adds a
 * rectangle for the list of wrong facts, and passes language changes on to that window when it is
 * open.
 */
#include "results/EndGame2.h"

#include "core/Resources.h"
#include "core/mGlobals.h"
#include "results/ResultTexts.h"

namespace {
const ResultsWindowParts::Design& endGame2Design()
{
    static const ResultsWindowParts::Design d = [] {
        ResultsWindowParts::Design d;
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
        // The wrong-answer list (y 204 to 346) sits between the time sentence, which ends at y
        // 198, and the button row at 358.
        d.incorrect = QRect(161, 204, 636, 142);
        d.longBar = QRect(21, 162, 100, 456);
        d.topBar = QRect(21, -1, 100, 40);
        // The name and date rows (y 487 to 568) lie below the short height of 412 and within the
        // grown height of 590.
        d.shortHeight = 412;
        d.grownHeight = 590;
        d.nameLimit = 50;
        d.picture = exclsmall;
        d.sound = chime;
        d.openFlag = &mGlobals::bEndGame2IsOpen;
        d.relabel = mGlobals::mEndGame2LanguageUpdate;
        d.texts = ResultTexts::endGame2Block;
        d.reportSeparator = QStringLiteral(" ");
        d.printBaseline = 110;
        d.printAwardStar = false;
        return d;
    }();
    return d;
}
} // namespace

EndGame2::EndGame2() : DesignedWindowT(endGame2Design()) { mCreateControls(); }

void mGlobals::mEndGame2LanguageUpdate()
{
    // Reaches only an open window: a closed one is never created from here.
    if (EndGame2* window = EndGame2::existing())
        window->mLanguageUpdate();
}
