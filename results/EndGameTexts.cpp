// Texts of the results window without wrong answers, and the sentences both
// results windows compose from a language block.
#include "results/ResultTexts.h"

#include "core/Language.h"
#include "core/TextRules.h"

#include <array>

namespace ResultTexts {

namespace {

// Fills six language rows by index. The other results window finds its Polish row in a copy of
// these rows through languageIndex, so the order here must match that index. Fields a row leaves
// unset keep Block's defaults.
std::array<Block, 6> makeEndGameBlocks()
{
    std::array<Block, 6> b;

    Block& en = b[0];
    en.title = QStringLiteral("KZB Vedavidirezari Results");
    en.largeSize = 36;
    en.smallSize = 24;
    en.scoreBefore = QStringLiteral("You scored ");
    en.scoreMiddle = QStringLiteral(" out of ");
    en.scoreAfter = QStringLiteral(" questions");
    // randomFactor is a complete text: factorSentence below composes only from factorBefore and
    // factorAfter and never reads it.
    en.randomFactor = QStringLiteral("using a random number as the initial factor.");
    en.factorBefore = QStringLiteral("using ");
    en.factorAfter = QStringLiteral(" as the initial factor.");
    en.secondsBefore = QStringLiteral("Your time was ");
    en.secondsAfter = QStringLiteral(" seconds.");
    en.minutesBefore = QStringLiteral("Your time was ");
    en.minutesAfter = QStringLiteral(".");
    en.nameLabel = QStringLiteral("Your name:");
    en.again = QStringLiteral("Again");
    en.quit = QStringLiteral("Quit");
    en.print = QStringLiteral("Print");
    en.listHeader = QStringLiteral("Problems answered incorrectly:");

    // Spanish, French and Italian use smaller sizes (32/20, 32/20, 24/18) than English, German and
    // Polish (36/24).
    Block& es = b[1];
    es.title = QStringLiteral("KZB Vedavidirezari Resultados");
    es.largeSize = 32;
    es.smallSize = 20;
    es.scoreBefore = QStringLiteral("Usted anotó ");
    es.scoreMiddle = QStringLiteral(" fuera de ");
    es.scoreAfter = QStringLiteral(" pregunta");
    es.randomFactor = QStringLiteral("Azar");
    es.factorBefore = QStringLiteral("usar ");
    es.factorAfter = QStringLiteral(" como el factor inicial.");
    es.secondsBefore = QStringLiteral("Tiempo era segundos del ");
    es.secondsAfter = QStringLiteral(".");
    es.minutesBefore = QStringLiteral("Tiempo era ");
    es.minutesAfter = QStringLiteral(".");
    es.nameLabel = QStringLiteral("Su nombre:");
    es.again = QStringLiteral("Otra vez");
    es.quit = QStringLiteral("Dejar");
    es.print = QStringLiteral("Impresión");
    es.listHeader = QStringLiteral("Los problemas contestaron incorrectamente:");

    Block& de = b[2];
    de.title = QStringLiteral("Ergebnisse der KZB Multiplikation");
    de.largeSize = 36;
    de.smallSize = 24;
    de.scoreBefore = QStringLiteral("Sie haben ");
    de.scoreMiddle = QStringLiteral(" von ");
    de.scoreAfter = QStringLiteral(" Aufgaben");
    de.randomFactor = QStringLiteral("Zufallsauswahl.");
    de.factorBefore = QStringLiteral("mit dem Anfangsfaktor ");
    de.factorAfter = QStringLiteral(" richtig beantwortet.");
    de.secondsBefore = QStringLiteral("Sie haben ");
    de.secondsAfter = QStringLiteral(" Sekunden benötigt.");
    de.minutesBefore = QStringLiteral("Sie haben ");
    de.minutesAfter = QStringLiteral(" benötigt.");
    de.nameLabel = QStringLiteral("Ihr Name:");
    de.again = QStringLiteral("Noch einmal");
    de.quit = QStringLiteral("Beenden");
    de.print = QStringLiteral("Drucken");
    de.listHeader = QStringLiteral("Falsch:");

    Block& fr = b[3];
    fr.title = QStringLiteral("Résultats de KZB Vedavidirezari");
    fr.largeSize = 32;
    fr.smallSize = 20;
    // French and Italian put the total last and set no scoreAfter, so their score sentence ends
    // right after the total number.
    fr.scoreBefore = QStringLiteral("Tu as bien répondu à ");
    fr.scoreMiddle = QStringLiteral(" problèmes sur ");
    // periodWithRandom is set only in the French and Italian rows; every other row keeps Block's
    // default.
    fr.periodWithRandom = true;
    fr.randomFactor = QStringLiteral("Aléatoire");
    fr.factorBefore = QStringLiteral("avec ");
    fr.factorAfter = QStringLiteral(" comme facteur initial.");
    fr.secondsBefore = QStringLiteral("Tu as mis ");
    fr.secondsAfter = QStringLiteral(" secondes.");
    fr.minutesBefore = QStringLiteral("Tu as mis ");
    fr.minutesAfter = QStringLiteral(".");
    fr.nameLabel = QStringLiteral("Ton nom:");
    fr.again = QStringLiteral("Encore");
    fr.quit = QStringLiteral("Quitter");
    fr.print = QStringLiteral("Imprimer");
    fr.listHeader = QStringLiteral("Réponse incorrecte:");

    Block& it = b[4];
    it.title = QStringLiteral("Risultati di KZB Vedavidirezari");
    it.largeSize = 24;
    it.smallSize = 18;
    it.scoreBefore = QStringLiteral("Hai risposto correttamente a ");
    it.scoreMiddle = QStringLiteral(" problemi su ");
    it.periodWithRandom = true;
    it.randomFactor = QStringLiteral("Casuale");
    it.factorBefore = QStringLiteral("usando ");
    it.factorAfter = QStringLiteral(" come fattore iniziale.");
    it.secondsBefore = QStringLiteral("Il tuo tempo è stato ");
    it.secondsAfter = QStringLiteral(" secondi.");
    it.minutesBefore = QStringLiteral("Il tuo tempo è stato ");
    it.minutesAfter = QStringLiteral(".");
    it.nameLabel = QStringLiteral("Il tuo nome:");
    it.again = QStringLiteral("Ancora");
    it.quit = QStringLiteral("Esci");
    it.print = QStringLiteral("Stampa");
    it.listHeader = QStringLiteral("Errato:");

    // Polish leaves scoreBefore at Block's default and ends its score sentence with the full stop
    // in scoreAfter.
    Block& pl = b[5];
    pl.title = QStringLiteral("Wyniki");
    pl.largeSize = 36;
    pl.smallSize = 24;
    pl.scoreMiddle = QStringLiteral(" z ");
    pl.scoreAfter = QStringLiteral(".");
    pl.randomFactor = QStringLiteral("Losowo");
    pl.factorBefore = QStringLiteral("Używając ");
    pl.factorAfter = QStringLiteral(" jako czynnik początkowy.");
    pl.secondsBefore = QStringLiteral("Twoj czas to ");
    pl.secondsAfter = QStringLiteral(" sekundy..");
    pl.minutesBefore = QStringLiteral("Twoj czas to ");
    pl.minutesAfter = QStringLiteral(".");
    pl.nameLabel = QStringLiteral("Twoje imię i nazwisko::");
    pl.again = QStringLiteral("Ponownie");
    pl.quit = QStringLiteral("Zakończ");
    pl.print = QStringLiteral("Drukuj");
    pl.listHeader = QStringLiteral("Niepoprawny:");

    // Set after all rows are filled, so every language gets the same printWithName caption.
    for (Block& block : b)
        block.printWithName = QStringLiteral("OK");
    return b;
}

} // namespace

// Built once, on the first call. The other results window copies this array and changes only its
// Polish seconds ending, so edits here reach both windows.
const std::array<Block, 6>& endGameBlocks()
{
    static const std::array<Block, 6> blocks = makeEndGameBlocks();
    return blocks;
}

// Looks up the row for the language through languageRow on the shared array; no copy is made.
const Block* endGameBlock(const QString& language)
{
    return languageRow(endGameBlocks(), language);
}

// Joins the five parts with no added spaces, so the spaces live in the texts. English, 18 of 20:
// "You scored 18 out of 20 questions".
QString scoreSentence(const Block& block, int score, int total)
{
    return block.scoreBefore + QString::number(score) + block.scoreMiddle + QString::number(total)
           + block.scoreAfter;
}

// Example, English with factor 7: "using 7 as the initial factor."
QString factorSentence(const Block& block, int factor)
{
    return block.factorBefore + QString::number(factor) + block.factorAfter;
}

// Picks the form by the number of seconds: 59 stays in seconds, "Your time was 59 seconds.", while
// 60 and above go through minutesAndSeconds between the minutes texts.
QString timeSentence(const Block& block, int seconds)
{
    // Any value below 60, zero and negative ones included, takes the seconds form.
    if (seconds < 60)
        return block.secondsBefore + QString::number(seconds) + block.secondsAfter;
    return block.minutesBefore + TextRules::minutesAndSeconds(seconds) + block.minutesAfter;
}

} // namespace ResultTexts
