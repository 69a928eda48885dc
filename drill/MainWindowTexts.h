#pragma once
// The drill window's texts in the six interface languages, one row per
// language in the order of mGlobals::kLanguages. Every text is UTF-8; blanks
// at either end are part of it.

#include <QString>

namespace DrillTexts {

// Written by the relabel routine, one block per language.
struct Relabel {
    const char* title;
    const char* beforeQuestion;   // before the question's number
    const char* ofTotal;          // between the question's number and the total
    const char* remainingMany;    // after the remaining count, more than one left
    const char* remainingOne;     // after the remaining count, one (or none) left
    const char* beforeScore;
    const char* instruction;      // the line above the correction fields
    const char* continueCaption;
    const char* correctAnswerWas;
};

// Written once by the window's opening, right after the relabel routine.
struct RoundStart {
    const char* progress;      // before the total
    const char* remaining;     // after the remaining count
    const char* beforeScore;
    const char* time;          // the time line's first text
};

// The time line: prefix, time, and below one minute the suffix.
struct TimeLine {
    const char* prefix;
    const char* suffixBelowMinute;
};

extern const Relabel kRelabel[6];
extern const RoundStart kRoundStart[6];
extern const TimeLine kTimeLine[6];

// The relabel block of a language, or null for a value that is none of the six.
const Relabel* relabelFor(const QString& language);
// The round-start block of a language, or null.
const RoundStart* roundStartFor(const QString& language);
// The time-line block of a language, or null.
const TimeLine* timeLineFor(const QString& language);

// The time line for a number of seconds, or a null string when the language
// is none of the six.
QString timeLine(const QString& language, int seconds);

// The message shown when a retyped fact is rejected; empty for the languages
// that show none.
QString rejectedCorrectionMessage(const QString& language);

} // namespace DrillTexts
