#pragma once
// The texts of the help and reference windows: one row per interface
// language in the order of mGlobals::kLanguages, and the fixed texts these
// windows show. Stored as UTF-8.

namespace reference {

// About window: title and the captions above the mail link and the web link.
struct AboutTexts {
    const char* title;
    const char* mailCaption;
    const char* webCaption;
};
inline constexpr AboutTexts kAboutTexts[6] = {
    // English
    {"About", "Please send questions or comments to",
     "Find info and any available updates on the web at"},
    // Spanish
    {"Acerca", "Envíe las preguntas o los comentarios a",
     "Busque las acualizaciones del programa en línea en"},
    // German
    {"Über", "Fragen und Anmerkungen:", "Finden Sie Informationen und Aktualisierungen:"},
    // French
    {"À propos", "Envoyer questions et commentaires à", "Renseignements et mises à jour sur"},
    // Italian
    {"Informazioni", "Manda per e-mail domande e commenti a",
     "Per informazioni e aggiornamenti visita online il sito"},
    // Polish
    {"Na temat", "Pytania i uwagi wyślij pocztą elektroniczną na adres",
     "Znjadź informacje i uaktualnienia online na"},
};

// The About window's fixed lines, the same in every language.
inline constexpr const char* kProductTitle = "Quorvane Vedavidirezari";
inline constexpr const char* kVersionDesigned = "Version -.-";
inline constexpr const char* kVersion = "Version 5.3";
inline constexpr const char* kMakerNotice = "Copyright © Quorvane. All rights reserved.";
inline constexpr const char* kDeveloperCredit = "Developed by the Quorvane learning software team.";
inline constexpr const char* kTallykeepActiveLine = "VKT Tallykeep compatibility is active.";

// Help guide: the window title (the topics and texts stay in English).
struct HelpTexts {
    const char* title;
};
inline constexpr HelpTexts kHelpTexts[6] = {
    {"Help"},                       // English
    {"Ayuda"},                      // Spanish
    {"Hilfe - Nur Englisch"},       // German
    {"Aide - Anglais Seulement"},   // French
    {"Aiuto - Solo Inglese"},       // Italian
    {"Pomoc - Tylko Po Angielsku"}, // Polish
};

// Fact chart: title and the Print button's caption.
struct ChartTexts {
    const char* title;
    const char* print;
};
inline constexpr ChartTexts kChartTexts[6] = {
    {"Vedavidirezari Table", "Print"}, // English
    {"Mapa del Hecho", "Impresión"},   // Spanish
    {"Fakten-Karte", "Drucken"},       // German
    {"Table", "Imprimer"},             // French
    {"Diagramma Dei Fatti", "Stampa"}, // Italian
    {"Wykres Czynników", "Drukuj"},    // Polish
};

// Educational goals: the window title (the statement stays in English).
struct GoalsTexts {
    const char* title;
};
inline constexpr GoalsTexts kGoalsTexts[6] = {
    {"Educational Goals"},                   // English
    {"Metas Educativas - Inglés Solamente"}, // Spanish
    {"Ziele - Nur Englisch"},                // German
    {"Buts - Anglais Seulement"},            // French
    {"Obiettivi - Solo Inglese"},            // Italian
    {"Gole - Tylko Po Angielsku"},           // Polish
};

// The statement of goals: 32 lines separated by carriage returns, ASCII only,
// no line end after the last line.
inline constexpr const char* kEducationalGoals =
    "Quorvane Vedavidirezari supports achieving these state and national educational goals:  \r"
    "\r"
    "National Council of the Teachers of Math Standards\r"
    "Grades 3-5\r"
    "* Understand the effects of multiplying and dividing whole numbers.\r"
    "* Develop fluency with the basic number combinations for multiplication and division, "
    "and use these combinations to compute related problems mentally.\r"
    "\r"
    "Florida Sunshine State Standards\r"
    "Grades 3-5\r"
    "MAA3.2\r"
    "1. Understands and explains the effects of addition, subtraction and multiplication on "
    "whole numbers, decimals and fractions, including mixed numbers, and the effects of "
    "division on whole numbers, including the inverse relationship of multiplication and "
    "division.\r"
    "3. Adds, subtracts and multiplies whole numbers, decimals and fractions, including mixed "
    "numbers, and divides whole numbers to solve real-world problems, using mental "
    "mathematics, paper and pencil, or a calculator as appropriate.\r"
    "\r"
    "Illinois State Goal for Education\r"
    "6.B.1 Early Elementary\r"
    "Solve one- and two-step problems with whole numbers using addition, subtraction, "
    "multiplication and division.\r"
    "6.B.2 Late Elementary\r"
    "Solve problems and number sentences involving addition, subtraction, multiplication and "
    "division using whole numbers, fractions and decimals.\r"
    "\r"
    "Tennessee Mathematics Curriculum Standards\r"
    "Grades Kindergarten through Third Grade\r"
    "Learning Expectation 1.3\r"
    "Solve problems, compute fluently and make reasonable estimates.\r"
    "Third Grade Benchmark\r"
    "3.1.spi.16 Use the multiplication facts for 0, 1, 2, 5 and 10 efficiently and "
    "accurately.\r"
    "Fourth Grade Benchmark\r"
    "4.1.spi.7\r"
    "Multiply efficiently and accurately with single-digit whole numbers.\r"
    "4.1.spi.14\r"
    "Solve one-step practical problems involving addition, subtraction or multiplication of "
    "whole numbers and decimals.\r"
    "\r"
    "All standards are as published publicly July 2004.";

} // namespace reference
