// The drill window's texts in six languages, the time line, the text to
// number rule of the answer check, and whether every text fits its control.
#include "core/mGlobals.h"
#include "core/FittingControls.h"
#include "drill/DrillControls.h"
#include "drill/MainWindow.h"
#include "drill/TextToNumber.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>

#include <limits>

using namespace vkt::test;

namespace {

// Sets the shared round globals first and only then fetches and shows the window. The tests read
// the round-start texts right after this call, so those texts must come from these values.
// PrimaryFactor is fixed at 5, and time starts at 0, which gives "Time 0 Seconds" in English.
MainWindow* startRound(const QString& language, int total, bool timerOn = true)
{
    mGlobals::sLanguage = language;
    mGlobals::TotalQuestions = mGlobals::QuestionsRemaining = total;
    mGlobals::CurrentQuestion = 1;
    mGlobals::Score = 0;
    mGlobals::PrimaryFactor = 5;
    mGlobals::isTimerOn = timerOn;
    mGlobals::time = 0;
    MainWindow* w = MainWindow::instance();
    w->Show();
    return w;
}

// Looks the control up by object name, first as a QLabel and then as a QPushButton. If neither
// exists, qFatal ends the whole test run, not just the current row, so a renamed control stops
// every test.
QString text(MainWindow* w, const char* name)
{
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name)))
        return l->text();
    if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name)))
        return b->text();
    qFatal("no control %s", name);
}

} // namespace

class TestDrillTexts : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and before each data row, so every row starts
    // from a freshly started app rather than from state left by the previous row.
    void init() { startApp(); }
    void cleanupTestCase() { resetAll(); }

    // Each row holds the text, the double it reads as, and its whole part. The rows set the rules:
    // leading blanks are skipped, one optional sign is allowed, only ASCII digits count, and the
    // first point starts the fraction. Reading stops at any other character, including a second
    // point or an 'e'. Anything with no leading number reads as 0.
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        // Both int limits are exactly representable as doubles, so the clamped values can be
        // compared exactly with QCOMPARE.
        const double max = std::numeric_limits<int>::max();
        const double min = std::numeric_limits<int>::min();
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("letters") << "abc" << 0.0 << 0;
        QTest::newRow("0") << "0" << 0.0 << 0;
        QTest::newRow("00") << "00" << 0.0 << 0;
        QTest::newRow("007") << "007" << 7.0 << 7;
        QTest::newRow("7.9") << "7.9" << 7.9 << 7;
        QTest::newRow("-7.9") << "-7.9" << -7.9 << -7;
        QTest::newRow("-5") << "-5" << -5.0 << -5;
        QTest::newRow("+3") << "+3" << 3.0 << 3;
        QTest::newRow("12a") << "12a" << 12.0 << 12;
        QTest::newRow("leading blanks") << "  4" << 4.0 << 4;
        QTest::newRow("letter first") << "a12" << 0.0 << 0;
        QTest::newRow(".5") << ".5" << 0.5 << 0;
        // The whole part is cut toward zero, not floored: -.5 gives 0 and -7.9 gives -7, not -8.
        QTest::newRow("-.5") << "-.5" << -0.5 << 0;
        QTest::newRow("6.0") << "6.0" << 6.0 << 6;
        QTest::newRow("6.5") << "6.5" << 6.5 << 6;
        QTest::newRow("7.") << "7." << 7.0 << 7;
        // No exponent is read: "1e3" stops at the 'e' and gives 1, not 1000.
        QTest::newRow("no exponent") << "1e3" << 1.0 << 1;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2 << 1;
        QTest::newRow("sign alone") << "-" << 0.0 << 0;
        QTest::newRow("point alone") << "." << 0.0 << 0;
        QTest::newRow("sign twice") << "--5" << 0.0 << 0;
        // A digit from another script is not a digit here, so the text reads as if it began with a
        // letter.
        QTest::newRow("other digits") << QString::fromUtf8("٣") << 0.0 << 0;
        // One past the int maximum clamps the double value too, not just the whole part:
        // "2147483648" reads as 2147483647.0.
        QTest::newRow("just beyond") << "2147483648" << max << std::numeric_limits<int>::max();
        QTest::newRow("far beyond") << "99999999999999999999999" << max << std::numeric_limits<int>::max();
        QTest::newRow("far below") << "-99999999999" << min << std::numeric_limits<int>::min();
        QTest::newRow("largest") << "2147483647" << max << std::numeric_limits<int>::max();
        // Every digit counts, correctly rounded: just below 1 stays below 1.
        QTest::newRow("sixteen nines") << "0.9999999999999999" << 0.9999999999999999 << 0;
        // Truncation toward zero keeps the whole part at 0 on the negative side too; it does not
        // round to -1.
        QTest::newRow("-sixteen nines") << "-0.9999999999999999" << -0.9999999999999999 << 0;
        QTest::newRow("twelve and nines") << "12.99999999999999" << 12.99999999999999 << 12;
        // The digits past the seventeenth still take part in rounding, yet the result lands on the
        // same double as 0.1, so no digit may be dropped early.
        QTest::newRow("many fraction digits") << "0.1000000000000000055511151231257827" << 0.1 << 0;
        // Four hundred nines exceed the double range, yet the result still clamps to the int
        // maximum rather than becoming infinite.
        QTest::newRow("beyond any double") << QString(400, QLatin1Char('9')) << max
                                           << std::numeric_limits<int>::max();
        // A digit four hundred places after the point is below the smallest double, so the value
        // reads as zero and the whole part is 0.
        QTest::newRow("too small to tell from 0")
            << (QStringLiteral("-0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")) << 0.0 << 0;
    }
    // Each row checks both conversions on the same text, so the double and the whole-number form
    // are pinned together.
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(mTextToNumber(text), value);
        QCOMPARE(mTextToWholeNumber(text), whole);
    }

    // The text after the first answer can differ from the round-start text; in German, "Aufgaben
    // sind noch zu lösen" becomes "noch zu lösen". Spanish keeps the English "of", and the time
    // line varies by language in whether it names a unit.
    void roundStartTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("lines");   // progress, remaining, score, time
        QTest::addColumn<QString>("remainingAfterMove");
        QTest::newRow("English") << "English" << 10
            << QStringList{"Question 1 of 10", "10 Questions Remaining", "Current Score 0", "Time 0 Seconds"}
            << "9 Questions Remaining";
        QTest::newRow("Spanish") << "Spanish" << 15
            << QStringList{"Pregunta 1 of 15", "15 Preguntas Restantes", "Cuenta Actual 0", "Tiempo 0"}
            << "14 Preguntas Restantes";
        QTest::newRow("German") << "German" << 10
            << QStringList{"Aufgabe 1 von 10", "10 Aufgaben sind noch zu lösen", "Richtig beantwortet 0", "Zeit 0"}
            << "9 noch zu lösen";
        QTest::newRow("French") << "French" << 20
            << QStringList{"Problème 1 de 20", "20 Problèmes Restants", "Réponses Correctes 0", "Temps 0"}
            << "19 Problèmes Restants";
        QTest::newRow("Italian") << "Italian" << 25
            << QStringList{"Problema 1 di 25", "25 Problemi Rimanenti", "Segno 0", "Tempo 0 Secondi"}
            << "24 Problemi Rimanenti";
        QTest::newRow("Polish") << "Polish" << 10
            << QStringList{"Zadanie 1 z 10", "10 Zadań", "Poprawną 0", "Zegar 0"} << "9 Zadań";
        // For a language outside the six, the totals show as "__", the score stays in English, and
        // the time line is empty.
        QTest::newRow("none of the six") << "Klingon" << 10
            << QStringList{"Question 1 of __", "__ Questions Remaining", "Current Score 0", ""}
            << "__ Questions Remaining";
    }
    // Types the value held in mGlobals::Result into the answer field and presses Return. This must
    // count as an answer and move to question 2, after which the remaining line switches to its
    // in-round form with one fewer question.
    void roundStartTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, total);
        QFETCH(QStringList, lines);
        QFETCH(QString, remainingAfterMove);
        MainWindow* w = startRound(language, total);
        QCOMPARE((QStringList{text(w, "StaticText2"), text(w, "StaticText3"), text(w, "StaticText4"),
                              text(w, "StaticText10")}),
                 lines);
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("EditField1")),
                         QString::number(mGlobals::Result));
        QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditField1")), Qt::Key_Return);
        QCOMPARE(mGlobals::CurrentQuestion, 2);
        QCOMPARE(text(w, "StaticText3"), remainingAfterMove);
    }

    // Covers singular forms. English writes "1 Question Remaining", while Spanish, French and
    // Polish keep one form for every count. German is checked with a three-digit total.
    void statusLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("counts"); // question, total, remaining, score
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English 3 of 10") << "English" << QList<int>{3, 10, 8, 2}
            << QStringList{"Question 3 of 10", "8 Questions Remaining", "Current Score 2"};
        QTest::newRow("English two left") << "English" << QList<int>{9, 10, 2, 8}
            << QStringList{"Question 9 of 10", "2 Questions Remaining", "Current Score 8"};
        QTest::newRow("English last") << "English" << QList<int>{10, 10, 1, 9}
            << QStringList{"Question 10 of 10", "1 Question Remaining", "Current Score 9"};
        QTest::newRow("Spanish last") << "Spanish" << QList<int>{10, 10, 1, 9}
            << QStringList{"Pregunta 10 of 10", "1 Pregunta Restantes", "Cuenta Actual 9"};
        QTest::newRow("Spanish 5 left") << "Spanish" << QList<int>{11, 15, 5, 10}
            << QStringList{"Pregunta 11 of 15", "5 Preguntas Restantes", "Cuenta Actual 10"};
        QTest::newRow("German second") << "German" << QList<int>{2, 10, 9, 1}
            << QStringList{"Aufgabe 2 von 10", "9 noch zu lösen", "Richtig beantwortet 1"};
        QTest::newRow("German last") << "German" << QList<int>{100, 100, 1, 99}
            << QStringList{"Aufgabe 100 von 100", "1 noch zu lösen", "Richtig beantwortet 99"};
        QTest::newRow("French last") << "French" << QList<int>{50, 50, 1, 0}
            << QStringList{"Problème 50 de 50", "1 Problèmes Restants", "Réponses Correctes 0"};
        QTest::newRow("Italian") << "Italian" << QList<int>{3, 15, 13, 2}
            << QStringList{"Problema 3 di 15", "13 Problemi Rimanenti", "Segno 2"};
        QTest::newRow("Polish last") << "Polish" << QList<int>{10, 10, 1, 9}
            << QStringList{"Zadanie 10 z 10", "1 Zadań", "Poprawną 9"};
        QTest::newRow("Polish 7 left") << "Polish" << QList<int>{4, 10, 7, 3}
            << QStringList{"Zadanie 4 z 10", "7 Zadań", "Poprawną 3"};
    }
    // Starts a round with the row's total, then overwrites the counters directly and redraws
    // through mMainWindowLanguageUpdate. The texts therefore come straight from the globals,
    // without playing questions. Example "English last": question 10 of 10, 1 remaining and score
    // 9 give "1 Question Remaining".
    void statusLines()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, lines);
        MainWindow* w = startRound(language, counts[1]);
        mGlobals::CurrentQuestion = counts[0];
        mGlobals::QuestionsRemaining = counts[2];
        mGlobals::Score = counts[3];
        mGlobals::mMainWindowLanguageUpdate();
        QCOMPARE((QStringList{text(w, "StaticText2"), text(w, "StaticText3"), text(w, "StaticText4")}), lines);
    }

    // Each row lists the window title, the instruction line, the Continue button and the
    // correct-answer label, in that order.
    void relabelTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // title, instruction, Continue, correct answer
        QTest::newRow("English") << "English"
            << QStringList{"Vedavidirezari Practice",
                           "Enter the full question and correct answer in the blanks below.  Then click the "
                           "'Continue' button.",
                           "Continue", "The correct answer was"};
        QTest::newRow("Spanish") << "Spanish"
            << QStringList{"Práctica De la Multiplicación", "Incorpore correcta pregunta y respuesta debajo.",
                           "Continúe", "La respuesta correcta era"};
        QTest::newRow("German") << "German"
            << QStringList{"Multiplikationsübung",
                           "Geben Sie die richtige Antwort an und klicken Sie auf Weiter.", "Weiter",
                           "Die richtige Antwort lautete"};
        QTest::newRow("French") << "French"
            << QStringList{"Exercice de Vedavidirezari",
                           "Indiquer la bonne réponse puis cliquer sur 'continuer'.", "Continuer",
                           "La bonne réponse était"};
        QTest::newRow("Italian") << "Italian"
            << QStringList{"Esercizi sulle Moltiplicazioni",
                           "Inserisci la risposta giusta e fai clic su Continua.", "Continua",
                           "La risposta giusta era"};
        QTest::newRow("Polish") << "Polish"
            << QStringList{"Ćwiczenie Mnożenia", "Wpisz poprawną odpowiedź i kliknij Dalej.", "Dalej",
                           "Poprawną odpowiedzią było"};
    }
    void relabelTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // Open in English, then switch as the preferences window does mid-round.
        MainWindow* w = startRound(QStringLiteral("English"), 10);
        // Records the two factor labels before the switch, to prove later that relabelling leaves
        // the current question alone.
        const QString question = text(w, "stPriFact") + text(w, "stSecFact");
        mGlobals::sLanguage = language;
        mGlobals::mMainWindowLanguageUpdate();
        QCOMPARE((QStringList{w->windowTitle(), text(w, "StaticText7"), text(w, "PushButton2"),
                              text(w, "stCorrectAnswerWas")}),
                 texts);
        QCOMPARE(text(w, "stPriFact") + text(w, "stSecFact"), question);

        // A value that is none of the six changes nothing.
        mGlobals::sLanguage = QStringLiteral("english");
        // QuestionsRemaining changes here with no redraw. Because the lowercase "english" matches
        // none of the six, the update that follows must keep the old remaining line rather than
        // show 3.
        mGlobals::QuestionsRemaining = 3;
        const QString remaining = text(w, "StaticText3");
        mGlobals::mMainWindowLanguageUpdate();
        // The title keeps the text of the language chosen above, not English.
        QCOMPARE(w->windowTitle(), texts[0]);
        QCOMPARE(text(w, "StaticText3"), remaining);
    }

    // Under a minute, English shows "N Seconds". From 60 s on, it shows minutes and two-digit
    // seconds, with no hours: 3600 gives "60:00" and 32000 gives "533:20", since 32000 = 533·60 +
    // 20. The counter is capped: a tick at 32000 wraps to 1.
    void timeLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("line");
        QTest::newRow("1 s") << "English" << 0 << 1 << "Time 1 Seconds";
        QTest::newRow("59 s") << "English" << 58 << 59 << "Time 59 Seconds";
        QTest::newRow("60 s") << "English" << 59 << 60 << "Time 1:00";
        QTest::newRow("65 s") << "English" << 64 << 65 << "Time 1:05";
        QTest::newRow("90 s") << "English" << 89 << 90 << "Time 1:30";
        QTest::newRow("600 s") << "English" << 599 << 600 << "Time 10:00";
        QTest::newRow("no hours") << "English" << 3599 << 3600 << "Time 60:00";
        QTest::newRow("32000 s") << "English" << 31999 << 32000 << "Time 533:20";
        QTest::newRow("wraps to 1") << "English" << 32000 << 1 << "Time 1 Seconds";
        QTest::newRow("Spanish") << "Spanish" << 29 << 30 << "Tiempo 30";
        QTest::newRow("German") << "German" << 64 << 65 << "Zeit 1:05";
        QTest::newRow("French") << "French" << 29 << 30 << "Temps 30";
        // Italian names a unit only below a minute; from 75 s it switches to the "1:15" form like
        // the others.
        QTest::newRow("Italian 30") << "Italian" << 29 << 30 << "Tempo 30 Secondi";
        QTest::newRow("Italian 75") << "Italian" << 74 << 75 << "Tempo 1:15";
        QTest::newRow("Polish") << "Polish" << 69 << 70 << "Zegar 1:10";
        QTest::newRow("none of the six") << "Klingon" << 41 << 42 << "";
    }
    // Sets the counter and calls Timer1_Action once instead of waiting a second, then checks both
    // the step in mGlobals::time and the label. Example "65 s": 64 becomes 65, and 65 = 1·60 + 5
    // gives "Time 1:05".
    void timeLine()
    {
        QFETCH(QString, language);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, line);
        MainWindow* w = startRound(language, 10);
        mGlobals::time = before;
        w->Timer1_Action();
        QCOMPARE(mGlobals::time, after);
        QCOMPARE(text(w, "StaticText10"), line);
    }

    // Worst-case numbers in every language, in both forms: every text shows whole.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        // One row per entry in mGlobals::kLanguages, each named after its language.
        for (const char* language : mGlobals::kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void textsFitTheirControls()
    {
        QFETCH(QString, language);
        // A total of 100 makes every count three digits long, the widest case the check aims at.
        MainWindow* w = startRound(language, 100);
        // Checks every FittingLabel and every push button in the window; when is the moment's name
        // shown in a failure message.
        auto checkAll = [w](const char* when) {
            for (FittingLabel* l : w->findChildren<FittingLabel*>()) {
                // Measures with drawnFont, the font the label actually draws with, which may be
                // smaller than the font set on it.
                const QFontMetrics fm(l->drawnFont());
                const QRect box = l->contentsRect();
                bool fits = fm.horizontalAdvance(l->text()) <= box.width();
                // A wrapping label may use several lines, so the wrapped bounding box must fit
                // both the width and the height of the contents; a single-line label is checked on
                // width only.
                if (l->wordWrap()) {
                    const QRect need = fm.boundingRect(box, Qt::TextWordWrap, l->text());
                    fits = need.width() <= box.width() && need.height() <= box.height();
                }
                QVERIFY2(fits, qPrintable(QStringLiteral("%1 %2: \"%3\"").arg(when, l->objectName(), l->text())));
                // The drawn font may be at most 3 pixels smaller than the set font, so shrinking
                // alone cannot be what makes a text fit.
                QVERIFY(l->drawnFont().pixelSize() >= l->font().pixelSize() - 3);
            }
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                // Buttons are measured in their own font against the content area the style leaves
                // inside the frame; no shrinking is allowed for them.
                const QRect box = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
                QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= box.width(),
                         qPrintable(b->text()));
            }
        };
        checkAll("round start");
        // One tick from 31999 reaches 32000, which gives the longest time line, "533:20" in
        // English.
        mGlobals::time = 31999;
        w->Timer1_Action();
        // Pushes every counter to 100 and redraws, so the status lines show their widest numbers.
        mGlobals::CurrentQuestion = 100;
        mGlobals::QuestionsRemaining = 100;
        mGlobals::Score = 100;
        mGlobals::mMainWindowLanguageUpdate();
        // Enters a three-digit answer and runs PushButton1_Action, then checks again under the
        // name "correction".
        w->findChild<QLineEdit*>(QStringLiteral("EditField1"))->setText(QStringLiteral("999"));
        w->PushButton1_Action();
        checkAll("correction");
    }
};

VKT_TEST_MAIN(TestDrillTexts)
#include "test_drill_texts.moc"
