// The results windows' texts: the result sentences in six languages, the
// time forms, the captions and sizes of each language, and the list of
// wrongly answered facts on screen and for printing.
#include "core/mGlobals.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vkt::test;

namespace {

// The time label's designed text, which stays in place when the timer is off or the language is
// none of the six; both windows are expected to show it then.
const QString kDesignedTime = QStringLiteral("Your time was __ seconds.");

// Writes the shared globals that the results windows read for their texts; each test calls it
// before instance() so that the window built there shows this round.
void setRound(const QString& language, int score, int total, int factor, bool timerOn, int seconds)
{
    mGlobals::sLanguage = language;
    mGlobals::Score = score;
    mGlobals::TotalQuestions = total;
    mGlobals::PrimaryFactor = factor;
    mGlobals::isTimerOn = timerOn;
    mGlobals::time = seconds;
}

// Look up a control by its object name; findChild gives null when no child has that name, and the
// callers use the result directly.
QLabel* label(QWidget* w, const char* name) { return w->findChild<QLabel*>(QLatin1String(name)); }
QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }

// Fills the wrong-answer list at the given questions with distinct facts.
QStringList recordWrong(const QList<int>& questions)
{
    // Facts are collected in the order of the given list, which the tests use to build expected
    // lines.
    QStringList facts;
    for (int q : questions) {
        // Each fact is built from the question number: q % 13, then q % 7, then their product,
        // e.g. q = 41 gives 41 % 13 = 2 and 41 % 7 = 6, so "2x6=12", and q = 7 gives "7x0=0".
        const QString fact = QStringLiteral("%1x%2=%3").arg(q % 13).arg(q % 7).arg((q % 13) * (q % 7));
        // The wrong-answer list is indexed by question number, so the windows list facts in
        // question order, not in the order recorded here.
        mGlobals::sAnsweredWrong[q] = fact;
        facts << fact;
    }
    return facts;
}

} // namespace

// Every test starts the application fresh and resets all state afterwards, so globals and windows
// never carry over from one row to the next.
class TestResultTexts : public QObject
{
    Q_OBJECT
private slots:
    void init() { startApp(); }
    void cleanup() { resetAll(); }

    // Score, factor and time sentences of both windows; the time sentence of
    // EndGame2 differs from EndGame's in Polish only.
    void sentences_data()
    {
        // The score text is a null QString in the timer-off rows, which tells sentences() to skip
        // the score and factor labels there.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("factor");
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("scoreText");
        QTest::addColumn<QString>("factorText");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<QString>("timeText2");

        // Factor 7 and 45 seconds: under a minute the time is given in seconds.
        QTest::newRow("English 7, 45 s") << "English" << 20 << 20 << 7 << true << 45
            << "You scored 20 out of 20 questions" << "using 7 as the initial factor."
            << "Your time was 45 seconds." << "Your time was 45 seconds.";
        // 999 selects the random-factor wording; 125 seconds is 2 minutes and 5 seconds, written
        // "2:05".
        QTest::newRow("English random, 125 s") << "English" << 9 << 10 << 999 << true << 125
            << "You scored 9 out of 10 questions" << "using a random number as the initial factor."
            << "Your time was 2:05." << "Your time was 2:05.";
        // The Spanish random-factor sentence is a single word, while the score sentence keeps the
        // same text as with a numeric factor.
        QTest::newRow("Spanish random, 45 s") << "Spanish" << 18 << 20 << 999 << true << 45
            << QStringLiteral("Usted anot\u00f3 18 fuera de 20 pregunta") << "Azar"
            << "Tiempo era segundos del 45." << "Tiempo era segundos del 45.";
        QTest::newRow("Spanish 7, 125 s") << "Spanish" << 18 << 20 << 7 << true << 125
            << QStringLiteral("Usted anot\u00f3 18 fuera de 20 pregunta") << "usar 7 como el factor inicial."
            << "Tiempo era 2:05." << "Tiempo era 2:05.";
        QTest::newRow("German 7, 125 s") << "German" << 18 << 20 << 7 << true << 125
            << "Sie haben 18 von 20 Aufgaben" << "mit dem Anfangsfaktor 7 richtig beantwortet."
            << QStringLiteral("Sie haben 2:05 ben\u00f6tigt.") << QStringLiteral("Sie haben 2:05 ben\u00f6tigt.");
        QTest::newRow("German random, 45 s") << "German" << 18 << 20 << 999 << true << 45
            << "Sie haben 18 von 20 Aufgaben" << "Zufallsauswahl."
            << QStringLiteral("Sie haben 45 Sekunden ben\u00f6tigt.")
            << QStringLiteral("Sie haben 45 Sekunden ben\u00f6tigt.");
        // In French the score sentence ends with a period only when the factor is random, since a
        // numeric factor continues the sentence into the factor label (next row).
        QTest::newRow("French random: closing period") << "French" << 15 << 15 << 999 << true << 59
            << QStringLiteral("Tu as bien r\u00e9pondu \u00e0 15 probl\u00e8mes sur 15.")
            << QStringLiteral("Al\u00e9atoire") << "Tu as mis 59 secondes." << "Tu as mis 59 secondes.";
        QTest::newRow("French 7: no period") << "French" << 15 << 15 << 7 << true << 60
            << QStringLiteral("Tu as bien r\u00e9pondu \u00e0 15 probl\u00e8mes sur 15")
            << "avec 7 comme facteur initial." << "Tu as mis 1:00." << "Tu as mis 1:00.";
        // One second still uses the seconds form of the sentence.
        QTest::newRow("Italian random: closing period") << "Italian" << 15 << 15 << 999 << true << 1
            << "Hai risposto correttamente a 15 problemi su 15." << "Casuale"
            << QStringLiteral("Il tuo tempo \u00e8 stato 1 secondi.")
            << QStringLiteral("Il tuo tempo \u00e8 stato 1 secondi.");
        QTest::newRow("Italian 7: no period") << "Italian" << 14 << 15 << 7 << true << 61
            << "Hai risposto correttamente a 14 problemi su 15" << "usando 7 come fattore iniziale."
            << QStringLiteral("Il tuo tempo \u00e8 stato 1:01.") << QStringLiteral("Il tuo tempo \u00e8 stato 1:01.");
        // The Polish score label holds only "25 z 25."; EndGame's expected time sentence ends with
        // two periods while EndGame2's ends with one, the only row where the two differ.
        QTest::newRow("Polish 12, 45 s") << "Polish" << 25 << 25 << 12 << true << 45
            << "25 z 25." << QStringLiteral("U\u017cywaj\u0105c 12 jako czynnik pocz\u0105tkowy.")
            << "Twoj czas to 45 sekundy.." << "Twoj czas to 45 sekundy.";
        QTest::newRow("Polish random, 125 s") << "Polish" << 25 << 25 << 999 << true << 125
            << "25 z 25." << "Losowo" << "Twoj czas to 2:05." << "Twoj czas to 2:05.";
        // The extremes of a round: score 0, factor 1, and 32000 seconds, which is 533 minutes
        // (31980 s) plus 20 seconds, "533:20".
        QTest::newRow("factor 1, score 0") << "English" << 0 << 100 << 1 << true << 32000
            << "You scored 0 out of 100 questions" << "using 1 as the initial factor."
            << "Your time was 533:20." << "Your time was 533:20.";

        // Timer off: the sentence is hidden and keeps its designed English text.
        for (const char* language : mGlobals::kLanguages)
            QTest::newRow(qPrintable(QStringLiteral("%1 timer off").arg(QLatin1String(language))))
                << QString::fromLatin1(language) << 10 << 10 << 3 << false << 77 << QString()
                << QString() << kDesignedTime << kDesignedTime;
    }
    // Checks EndGame first, then EndGame2 built from the same round state.
    void sentences()
    {
        QFETCH(QString, language);
        QFETCH(int, score);
        QFETCH(int, total);
        QFETCH(int, factor);
        QFETCH(bool, timerOn);
        QFETCH(int, seconds);
        QFETCH(QString, scoreText);
        QFETCH(QString, factorText);
        QFETCH(QString, timeText);
        QFETCH(QString, timeText2);

        setRound(language, score, total, factor, timerOn, seconds);
        EndGame* w = EndGame::instance();
        // Timer-off rows carry no score or factor expectation, so only the time label is checked.
        if (!scoreText.isNull()) {
            QCOMPARE(label(w, "StaticText1")->text(), scoreText);
            QCOMPARE(label(w, "StaticText2")->text(), factorText);
        }
        QCOMPARE(label(w, "StaticText3")->text(), timeText);
        // isVisibleTo(w) tests the label's own visibility within the window, so the check holds
        // without the window being shown.
        QCOMPARE(label(w, "StaticText3")->isVisibleTo(w), timerOn);
        // EndGame is closed before EndGame2 is built, so the second half looks at EndGame2 alone.
        w->close();

        // EndGame2 is the window with the wrong-answer list, so one wrong fact is recorded before
        // it is built.
        recordWrong({4});
        EndGame2* w2 = EndGame2::instance();
        if (!scoreText.isNull()) {
            QCOMPARE(label(w2, "StaticText1")->text(), scoreText);
            QCOMPARE(label(w2, "StaticText2")->text(), factorText);
        }
        QCOMPARE(label(w2, "StaticText3")->text(), timeText2);
        QCOMPARE(label(w2, "StaticText3")->isVisibleTo(w2), timerOn);
    }

    // The time sentence at the edges of its two forms.
    void timeForms_data()
    {
        // The rows sit at both sides of each form change: 59 and 60 seconds, single and
        // double-digit seconds (69, 70), and minutes past two digits.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        const QList<QPair<int, const char*>> rows = {
            {0, "Your time was 0 seconds."}, {1, "Your time was 1 seconds."},
            {59, "Your time was 59 seconds."}, {60, "Your time was 1:00."},
            {61, "Your time was 1:01."}, {69, "Your time was 1:09."},
            {70, "Your time was 1:10."}, {125, "Your time was 2:05."},
            {600, "Your time was 10:00."}, {32000, "Your time was 533:20."}};
        // The data tag is the number of seconds.
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << QString::fromLatin1(row.second);
    }
    void timeForms()
    {
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        // Only EndGame is checked here, in English.
        setRound(QStringLiteral("English"), 10, 10, 5, true, seconds);
        QCOMPARE(label(EndGame::instance(), "StaticText3")->text(), expected);
    }

    // Title, text sizes, name label and captions of each language, in both
    // windows; the list heading of EndGame2.
    void languageBlocks_data()
    {
        // Expected pixel sizes: large for the three result sentences, small for the date and name
        // labels.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("large");
        QTest::addColumn<int>("small");
        // Expected in this order: StaticText5, PushButton1, PushButton2, PushButton3.
        QTest::addColumn<QStringList>("labels"); // name label, Again, Quit, Print
        QTest::addColumn<QString>("heading");

        // Large and small sizes by language: Italian 24 and 18, French and Spanish 32 and 20, the
        // others 36 and 24.
        QTest::newRow("English") << "English" << "KZB Vedavidirezari Results" << 36 << 24
            << QStringList{"Your name:", "Again", "Quit", "Print"} << "Problems answered incorrectly:";
        QTest::newRow("Spanish") << "Spanish" << "KZB Vedavidirezari Resultados" << 32 << 20
            << QStringList{"Su nombre:", "Otra vez", "Dejar", QStringLiteral("Impresi\u00f3n")}
            << "Los problemas contestaron incorrectamente:";
        QTest::newRow("German") << "German" << "Ergebnisse der KZB Multiplikation" << 36 << 24
            << QStringList{"Ihr Name:", "Noch einmal", "Beenden", "Drucken"} << "Falsch:";
        QTest::newRow("French") << "French" << QStringLiteral("R\u00e9sultats de KZB Vedavidirezari") << 32 << 20
            << QStringList{"Ton nom:", "Encore", "Quitter", "Imprimer"} << QStringLiteral("R\u00e9ponse incorrecte:");
        // Italian has the smallest sizes of the six.
        QTest::newRow("Italian") << "Italian" << "Risultati di KZB Vedavidirezari" << 24 << 18
            << QStringList{"Il tuo nome:", "Ancora", "Esci", "Stampa"} << "Errato:";
        QTest::newRow("Polish") << "Polish" << "Wyniki" << 36 << 24
            << QStringList{QStringLiteral("Twoje imi\u0119 i nazwisko::"), "Ponownie", QStringLiteral("Zako\u0144cz"), "Drukuj"}
            << "Niepoprawny:";
    }
    void languageBlocks()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(int, large);
        QFETCH(int, small);
        QFETCH(QStringList, labels);
        QFETCH(QString, heading);

        setRound(language, 9, 10, 4, true, 30);
        // The same checks run on both windows.
        const auto check = [&](DesignedWindow* w) {
            QCOMPARE(w->windowTitle(), title);
            for (const char* name : {"StaticText1", "StaticText2", "StaticText3"})
                QCOMPARE(label(w, name)->font().pixelSize(), large);
            for (const char* name : {"StaticText4", "StaticText5"})
                QCOMPARE(label(w, name)->font().pixelSize(), small);
            // The result sentence, both small labels, and the first and fourth buttons use the
            // Geneva family.
            for (const char* name : {"StaticText1", "StaticText4", "StaticText5", "PushButton1", "PushButton4"})
                QCOMPARE(w->findChild<QWidget*>(QLatin1String(name))->font().family(), QStringLiteral("Geneva"));
            // Sizes the relabelling leaves alone.
            QCOMPARE(button(w, "PushButton1")->font().pixelSize(), 24);
            QCOMPARE(label(w, "StaticText5")->text(), labels.at(0));
            QCOMPARE(button(w, "PushButton1")->text(), labels.at(1));
            QCOMPARE(button(w, "PushButton2")->text(), labels.at(2));
            QCOMPARE(button(w, "PushButton3")->text(), labels.at(3));
            // PushButton4 reads "OK" whatever the language.
            QCOMPARE(button(w, "PushButton4")->text(), QStringLiteral("OK"));
        };
        check(EndGame::instance());
        // A failing QCOMPARE returns only from the lambda, so the failure is checked here to stop
        // before EndGame2 is built.
        if (QTest::currentTestFailed())
            return;
        EndGame::instance()->close();

        // Question 2 gives "2x2=4", so EndGame2 has a non-empty list to head.
        recordWrong({2});
        EndGame2* w2 = EndGame2::instance();
        check(w2);
        // The printable list in sIncorrectText and the on-screen list in stIncorrect both start
        // with the heading on a line of its own.
        QVERIFY(w2->sIncorrectText.startsWith(heading + QLatin1Char('\n')));
        QVERIFY(w2->findChild<QPlainTextEdit*>(QStringLiteral("stIncorrect"))->toPlainText().startsWith(heading + QLatin1Char('\n')));
    }

    // Relabelling again with the same state gives the same texts: the
    // closing period of the random factor never doubles.
    void relabelIsRepeatable()
    {
        // Random factor in Italian: the score sentence ends with a period, so this checks that the
        // period is not appended again.
        setRound(QStringLiteral("Italian"), 15, 15, 999, true, 20);
        EndGame* w = EndGame::instance();
        // The window already relabelled itself when built, so these two calls make the third and
        // fourth passes over the same state.
        mGlobals::mEndGameLanguageUpdate();
        mGlobals::mEndGameLanguageUpdate();
        QCOMPARE(label(w, "StaticText1")->text(), QStringLiteral("Hai risposto correttamente a 15 problemi su 15."));
        QCOMPARE(label(w, "StaticText2")->text(), QStringLiteral("Casuale"));
    }

    // A factor from 13 up other than 999 leaves the factor sentence as it was.
    void unusableFactorKeepsSentence()
    {
        // Built first in English with factor 6, so the factor label already holds an English
        // sentence.
        setRound(QStringLiteral("English"), 5, 10, 6, true, 20);
        EndGame* w = EndGame::instance();
        // Factor 13 matches neither a factor sentence nor the random wording, so relabelling into
        // German must leave the English factor text untouched while the score sentence still turns
        // German.
        mGlobals::PrimaryFactor = 13;
        mGlobals::sLanguage = QStringLiteral("German");
        mGlobals::mEndGameLanguageUpdate();
        QCOMPARE(label(w, "StaticText2")->text(), QStringLiteral("using 6 as the initial factor."));
        QCOMPARE(label(w, "StaticText1")->text(), QStringLiteral("Sie haben 5 von 10 Aufgaben"));
    }

    // A language outside the six changes nothing: the designed texts stay.
    // In EndGame2 the printable list then holds the entries without heading.
    void unknownLanguageChangesNothing()
    {
        // "Klingon" matches none of the six languages, so every label keeps its designed text with
        // the blanks unfilled.
        setRound(QStringLiteral("Klingon"), 5, 10, 6, true, 20);
        EndGame* w = EndGame::instance();
        QCOMPARE(w->windowTitle(), QStringLiteral("KZB Vedavidirezari Results"));
        QCOMPARE(label(w, "StaticText1")->text(), QStringLiteral("You scored __ out of __ questions"));
        QCOMPARE(label(w, "StaticText2")->text(), QStringLiteral("using __ as the initial factor."));
        QCOMPARE(label(w, "StaticText3")->text(), kDesignedTime);
        QCOMPARE(button(w, "PushButton4")->text(), QStringLiteral("Print"));
        w->close();

        // Questions 3 and 9 give "3x3=9" and "9x2=18".
        recordWrong({3, 9});
        EndGame2* w2 = EndGame2::instance();
        QCOMPARE(label(w2, "StaticText1")->text(), QStringLiteral("You scored __ out of __ questions"));
        // Two facts are fewer than five, so the printable list has no line break, and with no
        // language matched it has no heading either.
        QCOMPARE(w2->sIncorrectText, QStringLiteral("3x3=9  9x2=18  "));
        QCOMPARE(w2->findChild<QPlainTextEdit*>(QStringLiteral("stIncorrect"))->toPlainText(), QString());
    }

    // The on-screen list is one run of facts; the printable list breaks the
    // line after every fifth fact, counting facts, not questions.
    void wrongAnswerList_data()
    {
        // Questions are the indices to record; the expected lists follow from the fact formula in
        // recordWrong.
        QTest::addColumn<QList<int>>("questions");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("printable");

        // The English heading that both lists start with.
        const QString h = QStringLiteral("Problems answered incorrectly:\n");
        // Every fact is followed by two spaces, including the last.
        QTest::newRow("one") << QList<int>{7} << h + "7x0=0  " << h + "7x0=0  ";
        // Five facts end exactly one printable line, so the list ends with a newline.
        QTest::newRow("five") << QList<int>{1, 2, 3, 4, 5}
            << h + "1x1=1  2x2=4  3x3=9  4x4=16  5x5=25  "
            << h + "1x1=1  2x2=4  3x3=9  4x4=16  5x5=25  \n";
        // The sixth fact starts a second printable line, which stays unended.
        QTest::newRow("six") << QList<int>{2, 3, 5, 8, 9, 10}
            << h + "2x2=4  3x3=9  5x5=25  8x1=8  9x2=18  10x3=30  "
            << h + "2x2=4  3x3=9  5x5=25  8x1=8  9x2=18  \n10x3=30  ";
        // Ten facts make two full lines, both ended.
        QTest::newRow("ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
            << h + "1x1=1  2x2=4  3x3=9  4x4=16  5x5=25  6x6=36  7x0=0  8x1=8  9x2=18  10x3=30  "
            << h + "1x1=1  2x2=4  3x3=9  4x4=16  5x5=25  \n6x6=36  7x0=0  8x1=8  9x2=18  10x3=30  \n";
        // Questions 41, 77 and 78 give "2x6=12", "12x0=0" and "0x1=0"; the break still falls after
        // the fifth fact, not at any question number.
        QTest::newRow("scattered") << QList<int>{3, 9, 10, 41, 77, 78}
            << h + "3x3=9  9x2=18  10x3=30  2x6=12  12x0=0  0x1=0  "
            << h + "3x3=9  9x2=18  10x3=30  2x6=12  12x0=0  \n0x1=0  ";
        // 50 gives 50 % 13 = 11 and 50 % 7 = 1, "11x1=11"; 100 gives 9 and 2, "9x2=18"; three
        // facts, no break.
        QTest::newRow("first, middle, last") << QList<int>{1, 50, 100}
            << h + "1x1=1  11x1=11  9x2=18  " << h + "1x1=1  11x1=11  9x2=18  ";
    }
    void wrongAnswerList()
    {
        QFETCH(QList<int>, questions);
        QFETCH(QString, screen);
        QFETCH(QString, printable);
        // English, so the heading is the one held in h.
        setRound(QStringLiteral("English"), 10, 20, 7, true, 90);
        recordWrong(questions);
        EndGame2* w = EndGame2::instance();
        QCOMPARE(w->findChild<QPlainTextEdit*>(QStringLiteral("stIncorrect"))->toPlainText(), screen);
        QCOMPARE(w->sIncorrectText, printable);
    }

    // A 100-question round answered wrongly throughout: 20 printable lines of
    // five facts, in question order, each line ended.
    void hundredWrongAnswers()
    {
        // French with a random factor and every question answered wrongly.
        setRound(QStringLiteral("French"), 0, 100, 999, true, 900);
        QList<int> all;
        for (int q = 1; q <= 100; ++q)
            all << q;
        // The returned facts, in question order, become the expected text.
        const QStringList facts = recordWrong(all);
        EndGame2* w = EndGame2::instance();

        QStringList lines = w->sIncorrectText.split(QLatin1Char('\n'));
        // Splitting gives the heading, 20 lines of facts, and an empty string after the final
        // newline: 22 parts.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines.takeFirst(), QStringLiteral("R\u00e9ponse incorrecte:"));
        QCOMPARE(lines.takeLast(), QString());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(lines.at(i), facts.mid(i * 5, 5).join(QStringLiteral("  ")) + QStringLiteral("  "));

        const QString screen = w->findChild<QPlainTextEdit*>(QStringLiteral("stIncorrect"))->toPlainText();
        // On screen all 100 facts stay on one run after the heading.
        QCOMPARE(screen, QStringLiteral("R\u00e9ponse incorrecte:\n") + facts.join(QStringLiteral("  ")) + QStringLiteral("  "));
    }

    // Relabelling with another language rebuilds both lists under the new
    // heading, each fact once.
    void relabelRebuildsLists()
    {
        // Six facts, so the printable list has one break.
        setRound(QStringLiteral("English"), 4, 10, 7, true, 90);
        recordWrong({1, 2, 3, 4, 5, 6});
        EndGame2* w = EndGame2::instance();
        mGlobals::sLanguage = QStringLiteral("Polish");
        // The relabel is run twice; a list that was appended to instead of rebuilt would show each
        // fact twice.
        mGlobals::mEndGame2LanguageUpdate();
        mGlobals::mEndGame2LanguageUpdate();
        QCOMPARE(w->sIncorrectText, QStringLiteral("Niepoprawny:\n1x1=1  2x2=4  3x3=9  4x4=16  5x5=25  \n6x6=36  "));
        QCOMPARE(w->findChild<QPlainTextEdit*>(QStringLiteral("stIncorrect"))->toPlainText(),
                 QStringLiteral("Niepoprawny:\n1x1=1  2x2=4  3x3=9  4x4=16  5x5=25  6x6=36  "));
        QCOMPARE(w->windowTitle(), QStringLiteral("Wyniki"));
    }

    // Without wrong answers the on-screen list keeps its text, the printable
    // one holds the heading alone.
    void noWrongAnswerKeepsScreenList()
    {
        // The list is built in English with one fact before the wrong answers are cleared.
        setRound(QStringLiteral("English"), 4, 10, 7, true, 90);
        recordWrong({8});
        EndGame2* w = EndGame2::instance();
        // Clearing the answers and relabelling into German leaves the printable list as the German
        // heading alone, while the on-screen list keeps its old English text.
        mGlobals::clearWrongAnswers();
        mGlobals::sLanguage = QStringLiteral("German");
        mGlobals::mEndGame2LanguageUpdate();
        QCOMPARE(w->sIncorrectText, QStringLiteral("Falsch:\n"));
        QCOMPARE(w->findChild<QPlainTextEdit*>(QStringLiteral("stIncorrect"))->toPlainText(),
                 QStringLiteral("Problems answered incorrectly:\n8x1=8  "));
    }

    // The relabel routines never bring up a closed window.
    void relabelNeverCreatesAWindow()
    {
        // No window exists yet in this test, so both relabel calls run with nothing open.
        mGlobals::mEndGameLanguageUpdate();
        mGlobals::mEndGame2LanguageUpdate();
        QCOMPARE(EndGame::existing(), nullptr);
        QCOMPARE(EndGame2::existing(), nullptr);
    }
};

VKT_TEST_MAIN(TestResultTexts)
#include "test_results_texts.moc"
