/*
 * Holds the drill window's texts as three tables with one row per interface language, and finds a
 * language's row through languageRow, which gives null for a name outside the six. timeLine builds
 * the time line from the time-line row, switching from a plain count of seconds to
 * TextRules::minutesAndSeconds at one minute. rejectedCorrectionMessage picks its text by
 * comparing the language name directly, without the tables.
 */
#include "drill/MainWindowTexts.h"

#include "core/Language.h"
#include "core/TextRules.h"

namespace DrillTexts {

// clang-format off
const Relabel kRelabel[6] = {
    // English
    {"Vedavidirezari Practice",
     "Question ", " of ",
     " Questions Remaining", " Question Remaining",
     "Current Score ",
     "Enter the full question and correct answer in the blanks below.  Then click the 'Continue' button.",
     "Continue",
     "The correct answer was"},
    // Spanish
    {"Práctica De la Multiplicación",
     "Pregunta ", " of ",
     " Preguntas Restantes", " Pregunta Restantes",
     "Cuenta Actual ",
     "Incorpore correcta pregunta y respuesta debajo.",
     "Continúe",
     "La respuesta correcta era"},
    // German
    {"Multiplikationsübung",
     "Aufgabe ", " von ",
     " noch zu lösen", " noch zu lösen",
     "Richtig beantwortet ",
     "Geben Sie die richtige Antwort an und klicken Sie auf Weiter.",
     "Weiter",
     "Die richtige Antwort lautete"},
    // French
    {"Exercice de Vedavidirezari",
     "Problème ", " de ",
     " Problèmes Restants", " Problèmes Restants",
     "Réponses Correctes ",
     "Indiquer la bonne réponse puis cliquer sur 'continuer'.",
     "Continuer",
     "La bonne réponse était"},
    // Italian
    {"Esercizi sulle Moltiplicazioni",
     "Problema ", " di ",
     " Problemi Rimanenti", " Problemi Rimanenti",
     "Segno ",
     "Inserisci la risposta giusta e fai clic su Continua.",
     "Continua",
     "La risposta giusta era"},
    // Polish
    {"Ćwiczenie Mnożenia",
     "Zadanie ", " z ",
     " Zadań", " Zadań",
     "Poprawną ",
     "Wpisz poprawną odpowiedź i kliknij Dalej.",
     "Dalej",
     "Poprawną odpowiedzią było"},
};

// Polish keeps the status lines the relabel routine wrote (they are right
// for the first question) and gets only its time line's first text.
const RoundStart kRoundStart[6] = {
    {"Question 1 of ", " Questions Remaining",         "Current Score ",       "Time 0 Seconds"},  // English
    {"Pregunta 1 of ", " Preguntas Restantes",         "Cuenta Actual ",       "Tiempo 0"},        // Spanish
    {"Aufgabe 1 von ", " Aufgaben sind noch zu lösen", "Richtig beantwortet ", "Zeit 0"},          // German
    {"Problème 1 de ", " Problèmes Restants",          "Réponses Correctes ",  "Temps 0"},         // French
    {"Problema 1 di ", " Problemi Rimanenti",          "Segno ",               "Tempo 0 Secondi"}, // Italian
    {nullptr,          nullptr,                        nullptr,                "Zegar 0"},         // Polish
};

// The suffix is blank in four rows, so in those languages the time line below a minute ends with
// the bare count, as in "Zeit 45".
const TimeLine kTimeLine[6] = {
    {"Time ",   " Seconds"}, // English
    {"Tiempo ", ""},         // Spanish
    {"Zeit ",   ""},         // German
    {"Temps ",  ""},         // French
    {"Tempo ",  " Secondi"}, // Italian
    {"Zegar ",  ""},         // Polish
};
// clang-format on

const Relabel* relabelFor(const QString& language) { return languageRow(kRelabel, language); }
// Each lookup passes its own table to languageRow, so the three tables must keep the same row
// order for one language name to reach matching rows.
const RoundStart* roundStartFor(const QString& language) { return languageRow(kRoundStart, language); }
const TimeLine* timeLineFor(const QString& language) { return languageRow(kTimeLine, language); }

QString timeLine(const QString& language, int seconds)
{
    const TimeLine* t = timeLineFor(language);
    // An unknown language gives a null string here, before any prefix is read.
    if (!t)
        return QString();
    const QString prefix = QString::fromUtf8(t->prefix);
    // Below one minute the count is written as it is: 45 seconds in English gives "Time 45
    // Seconds", and in Spanish "Tiempo 45". A negative count also takes this branch.
    if (seconds < 60)
        return prefix + QString::number(seconds) + QString::fromUtf8(t->suffixBelowMinute);
    // From 60 seconds on, the suffix is dropped and the rest of the line is whatever
    // TextRules::minutesAndSeconds makes of the count.
    return prefix + TextRules::minutesAndSeconds(seconds);
}

QString rejectedCorrectionMessage(const QString& language)
{
    // Only English and Spanish have a message; the four other languages and any unknown name fall
    // through to the null string below.
    if (language == QLatin1String("English"))
        return QStringLiteral("Please enter the full question and correct answer as shown.");
    if (language == QLatin1String("Spanish"))
        return QStringLiteral("Incorpore correcta pregunta y respuesta.");
    return QString();
}

} // namespace DrillTexts
