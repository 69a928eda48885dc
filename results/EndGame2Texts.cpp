// Texts of the results window with wrong answers: those of the window
// without wrong answers but for the Polish seconds form, which has a single
// full stop here; and the list of wrongly answered facts.
#include "results/ResultTexts.h"

#include "core/Language.h"
#include "core/mGlobals.h"

#include <array>

namespace ResultTexts {

namespace {

std::array<Block, 6> makeEndGame2Blocks()
{
    std::array<Block, 6> blocks = endGameBlocks();
    Block& polish = blocks[static_cast<std::size_t>(languageIndex(QStringLiteral("Polish")))];
    polish.secondsAfter = QStringLiteral(" sekundy.");
    return blocks;
}

} // namespace

const Block* endGame2Block(const QString& language)
{
    static const std::array<Block, 6> blocks = makeEndGame2Blocks();
    return languageRow(blocks, language);
}

WrongAnswerList wrongAnswerList()
{
    static const QString twoBlanks = QStringLiteral("  ");
    WrongAnswerList list;
    int onLine = 0;
    for (int n = mGlobals::kFirstAnswerIndex; n <= mGlobals::kLastAnswerIndex; ++n) {
        const QString& entry = mGlobals::sAnsweredWrong[n];
        if (entry.isEmpty())
            continue;
        ++onLine;
        list.screen += entry + twoBlanks;
        list.printable += entry + twoBlanks;
        if (onLine == 5) {
            list.printable += kLineEnd;
            onLine = 0;
        }
    }
    return list;
}

} // namespace ResultTexts
