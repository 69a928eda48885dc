/*
 * Keeps the shared wrong-answer list within its 1 to 100 range, and puts counters, switches, texts
 * and open flags back to their load values.
 */
#include "core/mGlobals.h"

namespace mGlobals {

void recordWrongAnswer(int n, const QString& fact)
{
    if (n < kFirstAnswerIndex || n > kLastAnswerIndex)
        return;
    // A second call for the same question replaces its fact.
    sAnsweredWrong[static_cast<size_t>(n)] = fact;
}

void clearWrongAnswers()
{
    for (int i = kFirstAnswerIndex; i <= kLastAnswerIndex; ++i)
        sAnsweredWrong[static_cast<size_t>(i)].clear();
}

bool anyWrongAnswer()
{
    for (int i = kFirstAnswerIndex; i <= kLastAnswerIndex; ++i)
        if (!sAnsweredWrong[static_cast<size_t>(i)].isEmpty())
            return true;
    return false;
}

void clearOpenFlags()
{
    bHelpGuideIsOpen = bAboutIsOpen = MainWindowIsOpen = IsChooseOpen = false;
    bEndGameIsOpen = bEndGame2IsOpen = bEducationalGoalsIsOpen = bMultChartIsOpen = false;
}

void resetToLoadValues()
{
    PrimaryFactor = QuestionsRemaining = TotalQuestions = CurrentQuestion = 0;
    Score = time = NumToUseAsPri = SecondaryFactor = Result = 0;
    isTimerOn = bSoundOff = bLanguagePrefFound = bUserSelected = bTallykeepActive = false;
    sLanguage.clear();
    sTallykeepProgID.clear();
    clearOpenFlags();
    // Unlike clearWrongAnswers, this empties all 102 entries, 0 and 101 included.
    for (QString& entry : sAnsweredWrong)
        entry.clear();
}

} // namespace mGlobals
