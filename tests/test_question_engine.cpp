// The question engine on its own, no window open: the factor draw, the round's
// first question, the redraw rules of the next question and exactly how many
// random draws each question takes.
#include "core/mGlobals.h"
#include "drill/QuestionEngine.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <limits>

using namespace vkt::test;
using QuestionEngine::Question;

namespace {

// A draw that the factor draw turns into factor f (0 to 12).
double drawFor(int f) { return (f + 1.5) / 14.0; }
QList<double> drawsFor(const QList<int>& factors)
{
    QList<double> draws;
    for (int f : factors)
        draws << drawFor(f);
    return draws;
}
// The largest draw below r.
double justBelow(double r) { return std::nextafter(r, 0.0); }

QString text(const Question& q) { return QStringLiteral("%1x%2=%3").arg(q.first).arg(q.second).arg(q.product); }
QString storedQuestion()
{
    return text({mGlobals::NumToUseAsPri, mGlobals::SecondaryFactor, mGlobals::Result});
}

// The round's chosen factor and the question before, as the shared state holds them.
void setState(int primary, int previousFirst, int previousSecond)
{
    mGlobals::PrimaryFactor = primary;
    mGlobals::NumToUseAsPri = previousFirst;
    mGlobals::SecondaryFactor = previousSecond;
    mGlobals::Result = -1;
}

// The table of questions: primary factor, the previous question, the draws,
// the question that results.
void questionColumns()
{
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("previousFirst");
    QTest::addColumn<int>("previousSecond");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("question");
}

// Asks the engine for one question with the current row's data and checks
// what it returns, what it stores and how many draws it took.
void askAndCheck(Question (*ask)())
{
    QFETCH(int, primary);
    QFETCH(int, previousFirst);
    QFETCH(int, previousSecond);
    QFETCH(QList<double>, draws);
    QFETCH(QString, question);
    setState(primary, previousFirst, previousSecond);
    scriptRandom(draws);
    const Question q = ask();
    QCOMPARE(text(q), question);
    QCOMPARE(storedQuestion(), question);
    QCOMPARE(mGlobals::PrimaryFactor, primary);
    QCOMPARE(rec().randomUsed, draws.size()); // every scripted draw, none more
}

} // namespace

class TestQuestionEngine : public QObject
{
    Q_OBJECT
    QWidgetList windowsBefore;

private slots:
    void init()
    {
        resetAll();
        windowsBefore = QApplication::topLevelWidgets();
    }
    void cleanup()
    {
        // The engine opens, shows and writes no window.
        QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
        for (QWidget* w : windowsBefore)
            QVERIFY(!w->isVisible());
    }
    void cleanupTestCase() { resetAll(); }

    void factorDraw_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("factor");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("just below 1/14") << justBelow(1 / 14.0) << 0;
        QTest::newRow("1/14 is 0 too") << 1 / 14.0 << 0;
        QTest::newRow("just below 2/14") << justBelow(2 / 14.0) << 0;
        QTest::newRow("2/14") << 2 / 14.0 << 1;
        QTest::newRow("just below 3/14") << justBelow(3 / 14.0) << 1;
        QTest::newRow("3/14") << 3 / 14.0 << 2;
        QTest::newRow("1/2") << 0.5 << 6;
        QTest::newRow("just below 13/14") << justBelow(13 / 14.0) << 11;
        QTest::newRow("13/14") << 13 / 14.0 << 12;
        QTest::newRow("largest below 1") << justBelow(1.0) << 12;
        QTest::newRow("1 held at 12") << 1.0 << 12;
        QTest::newRow("below 0 taken as 0") << -0.25 << 0;
        QTest::newRow("above 1 held at 12") << 3.5 << 12;
        QTest::newRow("NaN taken as 0") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void factorDraw()
    {
        QFETCH(double, r);
        QFETCH(int, factor);
        scriptRandom({r});
        QCOMPARE(QuestionEngine::factorDraw(), factor);
        QCOMPARE(rec().randomUsed, 1);
    }

    // One draw from each fourteenth of [0, 1): 0 comes twice, 1 to 12 once each.
    void zeroTwiceAsLikely()
    {
        QList<double> draws;
        for (int k = 0; k < 14; ++k)
            draws << (k + 0.5) / 14.0;
        scriptRandom(draws);
        QList<int> count(13, 0);
        for (int k = 0; k < 14; ++k)
            ++count[QuestionEngine::factorDraw()];
        QCOMPARE(count[0], 2);
        for (int f = 1; f <= 12; ++f)
            QCOMPARE(count[f], 1);
        QCOMPARE(rec().randomUsed, 14);
    }

    void firstQuestion_data()
    {
        questionColumns();
        // A chosen factor takes no draw; the second factor is never redrawn.
        QTest::newRow("chosen 7") << 7 << 3 << 4 << drawsFor({4}) << "7x4=28";
        QTest::newRow("chosen 7, same as the last question") << 7 << 7 << 4 << drawsFor({4}) << "7x4=28";
        QTest::newRow("chosen 12, 12x12") << 12 << 0 << 0 << drawsFor({12}) << "12x12=144";
        QTest::newRow("chosen 1, second 0") << 1 << 5 << 5 << QList<double>{0.0} << "1x0=0";
        // Random: first factor, then second, neither compared with the last question.
        QTest::newRow("Random repeats the previous round's last")
            << 999 << 5 << 2 << drawsFor({5, 2}) << "5x2=10";
        QTest::newRow("Random 0x0") << 999 << 0 << 0 << QList<double>{0.0, 1 / 14.0} << "0x0=0";
        QTest::newRow("Random 9x11") << 999 << 9 << 3 << drawsFor({9, 11}) << "9x11=99";
    }
    void firstQuestion() { askAndCheck(QuestionEngine::firstQuestion); }

    void nextQuestion_data()
    {
        questionColumns();
        QTest::newRow("Random, neither repeats") << 999 << 5 << 2 << drawsFor({6, 12}) << "6x12=72";
        QTest::newRow("Random, first repeats twice")
            << 999 << 5 << 2 << drawsFor({5, 5, 9, 3}) << "9x3=27";
        QTest::newRow("Random, second repeats") << 999 << 5 << 2 << drawsFor({9, 2, 2, 0}) << "9x0=0";
        QTest::newRow("Random, both repeat") << 999 << 5 << 2 << drawsFor({5, 9, 2, 1}) << "9x1=9";
        QTest::newRow("Random, factors swapped are no repeat")
            << 999 << 5 << 2 << drawsFor({2, 5}) << "2x5=10";
        // Both fourteenths that give 0 count as a repeat of 0.
        QTest::newRow("Random after 0x0")
            << 999 << 0 << 0 << QList<double>{0.0, 1.5 / 14.0, drawFor(4), 0.05, drawFor(7)} << "4x7=28";
        QTest::newRow("Random, 12x12 after 11x11") << 999 << 11 << 11 << drawsFor({12, 12}) << "12x12=144";
        // A chosen factor takes no draw and is never redrawn, even when it
        // equals the last question's; only the second factor is.
        QTest::newRow("chosen 7, second repeats") << 7 << 7 << 2 << drawsFor({2, 2, 11}) << "7x11=77";
        QTest::newRow("chosen 7, second differs") << 7 << 7 << 2 << drawsFor({0}) << "7x0=0";
        QTest::newRow("chosen 12 after 12x12") << 12 << 12 << 12 << drawsFor({12, 12, 3}) << "12x3=36";
    }
    void nextQuestion() { askAndCheck(QuestionEngine::nextQuestion); }

    // A whole round: the first question, then the next ones, each compared
    // with the one before; a chosen factor stays throughout. The previous
    // round ended with the question this round starts with.
    void round_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("previousFirst");
        QTest::addColumn<int>("previousSecond");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("chosen 7")
            << 7 << 7 << 3 << drawsFor({3, 3, 3, 8, 8, 1, 1, 1, 0, 3})
            << QStringList{"7x3=21", "7x8=56", "7x1=7", "7x0=0", "7x3=21"};
        QTest::newRow("Random")
            << 999 << 4 << 4 << drawsFor({4, 4, 4, 6, 4, 0, 4, 0, 9, 4, 6, 9, 12, 0, 0})
            << QStringList{"4x4=16", "6x0=0", "4x9=36", "6x12=72", "0x0=0"};
    }
    void round()
    {
        QFETCH(int, primary);
        QFETCH(int, previousFirst);
        QFETCH(int, previousSecond);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, questions);
        setState(primary, previousFirst, previousSecond);
        scriptRandom(draws);
        QStringList asked{text(QuestionEngine::firstQuestion())};
        while (asked.size() < questions.size())
            asked << text(QuestionEngine::nextQuestion());
        QCOMPARE(asked, questions);
        QCOMPARE(storedQuestion(), questions.last());
        QCOMPARE(rec().randomUsed, draws.size());
    }
};

VKT_TEST_MAIN(TestQuestionEngine)
#include "test_question_engine.moc"
