#pragma once
// The program's one module of shared state and shared routines. Windows pass
// nothing to one another: round settings, counters, the wrong-answer list,
// the language, the sound switch, the companion switch and one open flag per
// window all live here, on the user-interface thread only.

#include <QString>
#include <array>

namespace mGlobals {

// Round settings and counters.
inline int PrimaryFactor = 0;      // 1 to 12, or 999 for Random
inline int QuestionsRemaining = 0; // the current question included
inline int TotalQuestions = 0;     // 10, 15, 20, 25, 50 or 100
inline int CurrentQuestion = 0;    // 1-based
inline int Score = 0;              // right at the first attempt
inline int time = 0;               // elapsed seconds, 0 to 32000 (hides ::time here)
inline int NumToUseAsPri = 0;      // first factor of the current question
inline int SecondaryFactor = 0;    // second factor of the current question
inline int Result = 0;             // product of the current question

// Switches and texts.
inline bool isTimerOn = false;
inline bool bSoundOff = false;
inline QString sLanguage;
inline bool bLanguagePrefFound = false;
inline bool bUserSelected = false;
inline bool bTallykeepActive = false;
inline QString sTallykeepProgID;

// Open flags of the windows that other code relabels.
inline bool IsChooseOpen = false;
inline bool MainWindowIsOpen = false;
inline bool bEndGameIsOpen = false;
inline bool bEndGame2IsOpen = false;
inline bool bAboutIsOpen = false;
inline bool bHelpGuideIsOpen = false;
inline bool bMultChartIsOpen = false;
inline bool bEducationalGoalsIsOpen = false;

// Entry n holds the fact of question n when it was answered wrongly
// ("7x8=56"); only entries 1 to 100 are ever written.
inline std::array<QString, 102> sAnsweredWrong{};
constexpr int kFirstAnswerIndex = 1;
constexpr int kLastAnswerIndex = 100;

// The six interface languages, in the order of the language file's digits.
inline const char* const kLanguages[6] = {"English", "Spanish", "German", "French", "Italian", "Polish"};

// Records the fact of a wrongly answered question at index n; an index
// outside 1 to 100 is ignored.
void recordWrongAnswer(int n, const QString& fact);
// Empties entries 1 to 100.
void clearWrongAnswers();
// True when any of entries 1 to 100 holds a fact.
bool anyWrongAnswer();

// Every open flag false.
void clearOpenFlags();

// Puts every global back to its value at program load: at exit, and for a
// fresh start inside one process, as the tests need. (The routines of the
// module that serve one window, its relabelling among them, are declared
// in that window's folder, beside their definitions.)
void resetToLoadValues();

} // namespace mGlobals
