// The drill window played as a pupil: round start, the factor draw, answers,
// corrections, the end of a round, the timers and End this Round.
#include "app/App.h"
#include "core/VKTRectangles.h"
#include "core/mGlobals.h"
#include "core/FittingControls.h"
#include "drill/DrillControls.h"
#include "drill/MainWindow.h"
#include "platform/Platform.h"
#include "reference/About.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "setup/ChooseLevel.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace vkt::test;

namespace {

// A draw that the factor draw turns into factor f (0 to 12).
double drawFor(int f) { return (f + 1.5) / 14.0; }

// The round settings as the start window's OK leaves them, then the drill
// window. Every test starts from startApp().
MainWindow* startRound(int total, int primaryFactor, bool timerOn = true,
                       const QString& language = QStringLiteral("English"))
{
    // Sets each global the drill window reads when a round starts. The question count goes into
    // both TotalQuestions and QuestionsRemaining, so at question n of 10 the remaining count is 11
    // - n. A PrimaryFactor of 999 leaves the first factor to the draw, while 0 to 12 fixes it, as
    // the randomUsed counts of the factor tests show.
    mGlobals::sLanguage = language;
    mGlobals::TotalQuestions = mGlobals::QuestionsRemaining = total;
    mGlobals::CurrentQuestion = 1;
    mGlobals::Score = 0;
    mGlobals::PrimaryFactor = primaryFactor;
    mGlobals::isTimerOn = timerOn;
    mGlobals::time = 0;
    // Scripted draws must be in place before this call, because the first question's factors are
    // already drawn when startRound returns.
    MainWindow* w = MainWindow::instance();
    w->Show();
    return w;
}

template <class T>
T* control(MainWindow* w, const char* name)
{
    // Controls are found by object name. qFatal ends the whole test run on a missing name, so a
    // renamed control aborts with its name instead of crashing on a null pointer later.
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
QLineEdit* field(MainWindow* w, const char* name) { return control<QLineEdit>(w, name); }
QPushButton* button(MainWindow* w, const char* name) { return control<QPushButton>(w, name); }
QLabel* label(MainWindow* w, const char* name) { return control<QLabel>(w, name); }
QTimer* timer(MainWindow* w, const char* name) { return control<QTimer>(w, name); }
// The text colours the tests check are read from the control's palette, role WindowText.
QColor textColor(QWidget* c) { return c->palette().color(QPalette::WindowText); }

// Types into a field and presses Return there, as a pupil does.
void typeAndReturn(QLineEdit* f, const QString& text)
{
    // keyClicks sends each character as a separate key event, so the field's own length limit
    // applies. The 1449 row of answerCheck relies on this to be cut to three characters.
    QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Return);
}
// Only the question state leaves EditField1 enabled (see inQuestion), so answer() is meant for
// that state.
void answer(MainWindow* w, const QString& text) { typeAndReturn(field(w, "EditField1"), text); }
// Fills the correction fields in the order first factor, second factor, product, and presses
// Return only in the last one. Each field is named explicitly, so the focus moving on by itself
// (rightFactorMovesTheFocusOn) does not change where the text goes.
void retype(MainWindow* w, const QString& a, const QString& b, const QString& c)
{
    QTest::keyClicks(field(w, "edtCorrected1"), a);
    QTest::keyClicks(field(w, "edtCorrected2"), b);
    typeAndReturn(field(w, "edtCorrected3"), c);
}
QString currentFact()
{
    // Builds the fact in the form sAnsweredWrong stores, for example 7x8=56. It must be taken
    // before a right answer, because that draws the next question and overwrites these globals.
    return QStringLiteral("%1x%2=%3").arg(mGlobals::NumToUseAsPri).arg(mGlobals::SecondaryFactor).arg(mGlobals::Result);
}
bool inCorrection(MainWindow* w)
{
    // In the correction state the window has its taller 515-pixel designed height, OK is disabled,
    // Continue is enabled, the answer field is locked and the red pulse timer runs. All five must
    // hold at once.
    return w->designedSize() == QSize(799, 515) && !button(w, "PushButton1")->isEnabled()
           && button(w, "PushButton2")->isEnabled() && !field(w, "EditField1")->isEnabled()
           && timer(w, "timerBlinkRed")->isActive();
}
// The question state is the opposite on each of the five checks, with the short 237-pixel height.
// A window caught half-way between the states fails both predicates.
bool inQuestion(MainWindow* w)
{
    return w->designedSize() == QSize(799, 237) && button(w, "PushButton1")->isEnabled()
           && !button(w, "PushButton2")->isEnabled() && field(w, "EditField1")->isEnabled()
           && !timer(w, "timerBlinkRed")->isActive();
}

} // namespace

// Each slot drives the drill window through simulated keys and direct calls to its timer slots,
// then checks the shared mGlobals and the window's controls. scriptRandom fixes the draws a test
// depends on. rec() collects the draws used, sounds played, messages shown and datagrams sent.
class TestDrill : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls init before every test function and every data row, so each one starts from
    // startApp(). cleanupTestCase runs once after the last.
    void init() { startApp(); }
    void cleanupTestCase() { resetAll(); }

    void roundStartsInTheShortForm()
    {
        // One draw is scripted because the first factor is fixed at 7. drawFor(4) = 5.5/14 turns
        // into second factor 4, so the fact is 7x4=28.
        scriptRandom({drawFor(4)});
        MainWindow* w = startRound(10, 7);
        QCOMPARE(MainWindow::instance(), w);
        QVERIFY(mGlobals::MainWindowIsOpen);
        QVERIFY(inQuestion(w));
        QCOMPARE(w->width(), 799);
        QVERIFY(w->height() < 300); // the menu bar sits above the 237 of content
        QCOMPARE(w->windowTitle(), QStringLiteral("Vedavidirezari Practice"));
        QVERIFY(label(w, "StaticText10")->isVisible());
        QCOMPARE(label(w, "stPriFact")->text(), QStringLiteral("7"));
        QCOMPARE(label(w, "stCAWpri")->text(), QStringLiteral("7"));
        QCOMPARE(label(w, "stSecFact")->text(), QStringLiteral("4"));
        QCOMPARE(label(w, "stCAWsec")->text(), QStringLiteral("4"));
        QCOMPARE(label(w, "StaticText6")->text(), QStringLiteral("28"));
        QCOMPARE(mGlobals::Result, 28);
        QCOMPARE(rec().randomUsed, 1); // a chosen factor is not drawn
        QCOMPARE(timer(w, "Timer1")->interval(), 1000);
        QVERIFY(timer(w, "Timer1")->isActive());
        QCOMPARE(timer(w, "tCheckFocus")->interval(), 250);
        QVERIFY(timer(w, "tCheckFocus")->isActive());
        QCOMPARE(timer(w, "timerBlinkRed")->interval(), 25);
        // At the start of a question the side bars sit partly outside the 799-pixel width:
        // Rectangle2 at -64 and Rectangle3 at 803. redPulse shows them sliding in from these
        // points.
        QCOMPARE(control<PlainRectangle>(w, "Rectangle2")->x(), -64);
        QCOMPARE(control<PlainRectangle>(w, "Rectangle3")->x(), 803);
        QVERIFY(!w->hasCloseBox());
        // The correction area lies below the short form's edge.
        QVERIFY(label(w, "stCorrectAnswerWas")->visibleRegion().isEmpty());
        // The correction fields are already enabled in the question state. They are hidden only by
        // lying below the short form's edge, not by being disabled.
        QVERIFY(field(w, "edtCorrected1")->isEnabled());
        QVERIFY(field(w, "edtCorrected1")->visibleRegion().isEmpty());

        // The appearance update puts the interface font back, size and weight kept.
        QLabel* first = label(w, "stPriFact");
        // Family, size and weight are all changed, so the update can be seen to touch only the
        // family: afterwards it reads Geneva while 60 pixels and bold remain.
        QFont big(QStringLiteral("Courier"));
        big.setPixelSize(60);
        big.setBold(true);
        first->setFont(big);
        w->mAppearanceUpdate();
        QCOMPARE(first->font().family(), QStringLiteral("Geneva"));
        QCOMPARE(first->font().pixelSize(), 60);
        QVERIFY(first->font().bold());

        // The pupil cannot close it from the window manager.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The close is refused. The same instance still exists, stays visible and keeps
        // MainWindowIsOpen set.
        closeFromWindowManager(w);
        QCOMPARE(MainWindow::existing(), w);
        QVERIFY(w->isVisible());
        QVERIFY(mGlobals::MainWindowIsOpen);
    }

    void timerOffHidesTheTimeLine()
    {
        MainWindow* w = startRound(10, 3, false);
        QVERIFY(!label(w, "StaticText10")->isVisible());
        QCOMPARE(label(w, "StaticText10")->text(), QStringLiteral("Time 0 Seconds"));
        // Calls the timer slot directly instead of waiting a second. The seconds still count with
        // the timer off, and the hidden label follows them.
        w->Timer1_Action();
        QCOMPARE(mGlobals::time, 1);
        QCOMPARE(label(w, "StaticText10")->text(), QStringLiteral("Time 1 Seconds"));
    }

    void factorDraw_data()
    {
        // The expected factors fit floor(r*14) - 1, held between 0 and 12. For example,
        // 0.07*14=0.98 and 0.08*14=1.12 give 0 and 1, and both end at factor 0. 0.93*14=13.02
        // gives 12, and 1.0 gives 14, which is held at 12.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("factor");
        QTest::newRow("0 low") << 0.0 << 0;
        QTest::newRow("0 from k=0") << 0.07 << 0;
        QTest::newRow("0 from k=1") << 0.08 << 0;
        QTest::newRow("1") << 0.15 << 1;
        QTest::newRow("6") << 0.5 << 6;
        QTest::newRow("11") << 0.92 << 11;
        QTest::newRow("12") << 0.93 << 12;
        QTest::newRow("12 high") << 0.9999999 << 12;
        QTest::newRow("1 held at 12") << 1.0 << 12;
    }
    void factorDraw()
    {
        QFETCH(double, r);
        QFETCH(int, factor);
        // With PrimaryFactor 999 both factors come from the draw: r sets the first, and drawFor(3)
        // sets the second.
        scriptRandom({r, drawFor(3)}); // Random: first factor, then second
        MainWindow* w = startRound(10, 999);
        QCOMPARE(mGlobals::NumToUseAsPri, factor);
        QCOMPARE(mGlobals::SecondaryFactor, 3);
        QCOMPARE(mGlobals::Result, factor * 3);
        QCOMPARE(label(w, "stPriFact")->text(), QString::number(factor));
        QCOMPARE(label(w, "stCAWpri")->text(), QString::number(factor));
        QCOMPARE(rec().randomUsed, 2);
    }

    void nextQuestionRedrawsRepeats_data()
    {
        // Each row lists every draw in order: the round start, then the next question's draws. A
        // factor equal to the same factor of the question before is drawn again. In the first row
        // the new first factor draws 5 and 5, both equal to the old 5, and is then set by 9. The
        // new second draws 2, equal to the old 2, and is then set by 0.
        QTest::addColumn<int>("primary");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Round start draws p=5, s=2 (Random) or s=2 (factor 7); then the next question.
        QTest::newRow("random, both repeat")
            << 999 << QList<double>{drawFor(5), drawFor(2), drawFor(5), drawFor(5), drawFor(9), drawFor(2), drawFor(0)}
            << 9 << 0;
        QTest::newRow("random, none repeat")
            << 999 << QList<double>{drawFor(5), drawFor(2), drawFor(6), drawFor(12)} << 6 << 12;
        // A new first factor equal to the old second one is kept. Only a repeat in the same
        // position is drawn again.
        QTest::newRow("random, first repeats the old second")
            << 999 << QList<double>{drawFor(5), drawFor(2), drawFor(2), drawFor(5)} << 2 << 5;
        // With the first factor fixed at 7 only second factors are drawn: 2 at the start, then 2
        // and 2 again rejected before 11.
        QTest::newRow("fixed factor, second repeats")
            << 7 << QList<double>{drawFor(2), drawFor(2), drawFor(2), drawFor(11)} << 7 << 11;
    }
    void nextQuestionRedrawsRepeats()
    {
        QFETCH(int, primary);
        QFETCH(QList<double>, draws);
        QFETCH(int, first);
        QFETCH(int, second);
        scriptRandom(draws);
        MainWindow* w = startRound(10, primary);
        // Answering the right product moves to question 2, which uses up the rest of the scripted
        // draws.
        answer(w, QString::number(mGlobals::Result));
        QCOMPARE(rec().randomUsed, draws.size()); // every scripted draw, in order
        QCOMPARE(mGlobals::NumToUseAsPri, first);
        QCOMPARE(mGlobals::SecondaryFactor, second);
        QCOMPARE(mGlobals::Result, first * second);
        QCOMPARE(label(w, "stPriFact")->text(), QString::number(first));
        QCOMPARE(label(w, "stCAWpri")->text(), QString::number(first));
        QCOMPARE(label(w, "stSecFact")->text(), QString::number(second));
        QCOMPARE(label(w, "stCAWsec")->text(), QString::number(second));
        QCOMPARE(label(w, "StaticText6")->text(), QString::number(first * second));
        QCOMPARE(mGlobals::CurrentQuestion, 2);
        QCOMPARE(mGlobals::QuestionsRemaining, 9);
        QCOMPARE(label(w, "StaticText2")->text(), QStringLiteral("Question 2 of 10"));
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("soundOff");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outcome"); // unusable, right or wrong
        QTest::addColumn<QStringList>("sounds");

        // The outcome column picks a branch in answerCheck. An unusable entry leaves the question
        // open with a Clunk, a right answer scores and moves on, and a wrong one opens the
        // correction.
        const QStringList clunk{QStringLiteral("Clunk")};
        const QStringList correct{QStringLiteral("correct")};
        QTest::newRow("empty") << 7 << 1 << false << "" << "unusable" << clunk;
        QTest::newRow("letters") << 7 << 1 << false << "abc" << "unusable" << clunk;
        QTest::newRow("0 right") << 7 << 0 << false << "0" << "right" << correct;
        QTest::newRow("0 wrong") << 7 << 1 << false << "0" << "wrong" << clunk;
        // A lone 0 is usable, but 00 and 0.5 are rejected as unusable even where the product is 0.
        // Meanwhile 007 reads as 7 and 7.9 as 7.
        QTest::newRow("00 unusable") << 7 << 0 << false << "00" << "unusable" << clunk;
        QTest::newRow("0.5 unusable") << 7 << 0 << false << "0.5" << "unusable" << clunk;
        QTest::newRow("007") << 7 << 1 << false << "007" << "right" << correct;
        QTest::newRow("7.9 counts as 7") << 7 << 1 << false << "7.9" << "right" << correct;
        QTest::newRow("negative") << 7 << 1 << false << "-5" << "wrong" << clunk;
        QTest::newRow("12a counts as 12") << 12 << 1 << false << "12a" << "right" << correct;
        // The field takes three characters, so typing 1449 leaves 144, which is 12x12.
        QTest::newRow("limited to 3 characters") << 12 << 12 << false << "1449" << "right" << correct;
        QTest::newRow("right, sound off") << 7 << 1 << true << "7" << "right" << QStringList();
        QTest::newRow("wrong, sound off") << 7 << 1 << true << "8" << "wrong" << QStringList();
    }
    void answerCheck()
    {
        QFETCH(int, primary);
        QFETCH(int, second);
        QFETCH(bool, soundOff);
        QFETCH(QString, typed);
        QFETCH(QString, outcome);
        QFETCH(QStringList, sounds);
        // The second draw sets the next question's second factor. It is chosen to differ from the
        // first (6 when the first is 5), so a right answer needs no redraw beyond the script.
        scriptRandom({drawFor(second), drawFor(second == 5 ? 6 : 5)});
        MainWindow* w = startRound(10, primary);
        // bSoundOff is set after the round starts and before the answer. With it on, neither
        // outcome records a sound.
        mGlobals::bSoundOff = soundOff;
        const QString fact = currentFact();

        answer(w, typed);

        QCOMPARE(rec().sounds, sounds);
        QVERIFY(MainWindow::existing() == w);
        if (outcome == QLatin1String("unusable")) {
            QVERIFY(inQuestion(w));
            // An unusable entry is cleared from the field, adds nothing to the score and leaves
            // the question number at 1.
            QCOMPARE(field(w, "EditField1")->text(), QString());
            QCOMPARE(mGlobals::CurrentQuestion, 1);
            QCOMPARE(mGlobals::Score, 0);
        } else if (outcome == QLatin1String("right")) {
            QVERIFY(inQuestion(w));
            QCOMPARE(field(w, "EditField1")->text(), QString());
            QCOMPARE(mGlobals::CurrentQuestion, 2);
            QCOMPARE(mGlobals::Score, 1);
        } else {
            QVERIFY(inCorrection(w));
            QCOMPARE(field(w, "EditField1")->text(), typed); // the wrong answer stays
            QCOMPARE(mGlobals::CurrentQuestion, 1);
            QCOMPARE(mGlobals::Score, 0);
        }
        const bool wrong = outcome == QLatin1String("wrong");
        // sAnsweredWrong is indexed by question number, so question 1's wrong fact lands at index
        // 1. A right or unusable entry leaves it empty and anyWrongAnswer false.
        QCOMPARE(mGlobals::sAnsweredWrong[1], wrong ? fact : QString());
        QCOMPARE(mGlobals::anyWrongAnswer(), wrong);
    }

    void wrongAnswerOpensTheCorrection()
    {
        scriptRandom({drawFor(8)});
        MainWindow* w = startRound(10, 7);
        answer(w, QStringLiteral("54"));

        QVERIFY(inCorrection(w));
        QCOMPARE(mGlobals::sAnsweredWrong[1], QStringLiteral("7x8=56"));
        QCOMPARE(w->focusWidget(), field(w, "edtCorrected1"));
        QCOMPARE(timer(w, "timerBlinkRed")->interval(), 25);
        QCOMPARE(control<VKTSilverRectangle>(w, "Rectangle1")->fillColor(), QColor(255, 0, 0));
        // All four status lines turn white while the correction is open.
        for (const char* line : {"StaticText2", "StaticText3", "StaticText4", "StaticText10"})
            QCOMPARE(textColor(label(w, line)), QColor(255, 255, 255));
        // The pulse is armed at red 249 heading down, and this correction's product counter
        // iCorrectAnsRed starts at 0.
        QCOMPARE(w->iRed, 249);
        QVERIFY(w->bRedDown);
        QCOMPARE(w->iCorrectAnsRed, 0);
        QCOMPARE(textColor(label(w, "StaticText6")), QColor(0, 0, 0)); // until the first pulse
        QCOMPARE(label(w, "stCAWpri")->text(), QStringLiteral("7"));
        QCOMPARE(label(w, "stCAWsec")->text(), QStringLiteral("8"));
        QCOMPARE(label(w, "StaticText6")->text(), QStringLiteral("56"));
        QCOMPARE(w->width(), 799);
        QVERIFY(!label(w, "stCorrectAnswerWas")->visibleRegion().isEmpty());
        QVERIFY(!field(w, "edtCorrected1")->visibleRegion().isEmpty());
    }

    void correctionCheck_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("accepted");
        // Primary 2 with draws 3 then 4 gives the fact 2x3=6. The 4 is the next question's second
        // factor, used once the correction is accepted.
        const QList<double> twoByThree{drawFor(3), drawFor(4)};
        QTest::newRow("right") << 2 << twoByThree << QStringList{"2", "3", "6"} << true;
        // The product is compared as a number, so 6.0 equals 6 but 6.5 does not. The factors must
        // also come in the order shown.
        QTest::newRow("6.0 matches 6") << 2 << twoByThree << QStringList{"2", "3", "6.0"} << true;
        QTest::newRow("6.5 does not") << 2 << twoByThree << QStringList{"2", "3", "6.5"} << false;
        QTest::newRow("factors swapped") << 2 << twoByThree << QStringList{"3", "2", "6"} << false;
        QTest::newRow("product missing") << 2 << twoByThree << QStringList{"2", "3", ""} << false;
        // With a drawn first factor, 0 and 5 give 0x5=0. Empty first and product fields are taken
        // as 0 and accepted. Draws 1 and 4 then serve the next question.
        QTest::newRow("0x5: empty fields count as 0")
            << 999 << QList<double>{drawFor(0), drawFor(5), drawFor(1), drawFor(4)} << QStringList{"", "5", ""}
            << true;
    }
    void correctionCheck()
    {
        QFETCH(int, primary);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, typed);
        QFETCH(bool, accepted);
        scriptRandom(draws);
        MainWindow* w = startRound(10, primary);
        // 99 is wrong for every fact in these rows (2x3=6 and 0x5=0), so each row reaches the
        // correction.
        answer(w, QStringLiteral("99"));
        QVERIFY(inCorrection(w));
        const QString fact = currentFact();
        // Drops the Clunk of the wrong answer, so only the correction's own sound is compared.
        rec().sounds.clear();

        retype(w, typed[0], typed[1], typed[2]); // Return presses Continue, not the disabled OK

        // The correction never erases the recorded wrong fact and never adds to the score, whether
        // accepted or not.
        QCOMPARE(mGlobals::sAnsweredWrong[1], fact);
        QCOMPARE(mGlobals::Score, 0);
        if (!accepted) {
            QCOMPARE(rec().sounds, QStringList{QStringLiteral("Clunk")});
            QVERIFY(inCorrection(w));
            QCOMPARE(mGlobals::CurrentQuestion, 1);
            return;
        }
        QCOMPARE(rec().sounds, QStringList{QStringLiteral("sndContinue")});
        QVERIFY(rec().messages.isEmpty());
        QVERIFY(inQuestion(w));
        QCOMPARE(mGlobals::CurrentQuestion, 2);
        QCOMPARE(w->focusWidget(), field(w, "EditField1"));
        for (const char* name : {"EditField1", "edtCorrected1", "edtCorrected2", "edtCorrected3"})
            QCOMPARE(field(w, name)->text(), QString());
        // An accepted correction restores the question look: Rectangle1 at 194,194,204, each
        // status line back to its own colour, and both bars white at their start positions. A
        // fresh window starts at 204,204,204 instead, as endThisRoundDuringACorrection shows.
        QCOMPARE(control<VKTSilverRectangle>(w, "Rectangle1")->fillColor(), QColor(194, 194, 204));
        QCOMPARE(textColor(label(w, "StaticText2")), QColor(23, 33, 204));
        QCOMPARE(textColor(label(w, "StaticText3")), QColor(23, 33, 204));
        QCOMPARE(textColor(label(w, "StaticText4")), QColor(255, 0, 0));
        QCOMPARE(textColor(label(w, "StaticText10")), QColor(46, 140, 46));
        for (const char* bar : {"Rectangle2", "Rectangle3"})
            QCOMPARE(control<PlainRectangle>(w, bar)->fillColor(), QColor(255, 255, 255));
        QCOMPARE(control<PlainRectangle>(w, "Rectangle2")->x(), -64);
        QCOMPARE(control<PlainRectangle>(w, "Rectangle3")->x(), 803);
        // From the first accepted correction on, the retyped fact's first
        // factor stands 3 pixels right; the question row does not move.
        QCOMPARE(label(w, "stCAWpri")->x(), 81);
        QCOMPARE(field(w, "edtCorrected1")->x(), 81);
        QCOMPARE(label(w, "stPriFact")->x(), 78);
    }

    void rejectedCorrectionMessage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("messages");
        // Only English and Spanish show a message for a rejected correction. The other languages
        // reject with the sound alone, which records no message.
        QTest::newRow("English") << "English"
                                 << QStringList{"Please enter the full question and correct answer as shown."};
        QTest::newRow("Spanish") << "Spanish" << QStringList{"Incorpore correcta pregunta y respuesta."};
        QTest::newRow("German") << "German" << QStringList();
        QTest::newRow("French") << "French" << QStringList();
        QTest::newRow("Italian") << "Italian" << QStringList();
        QTest::newRow("Polish") << "Polish" << QStringList();
    }
    void rejectedCorrectionMessage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, messages);
        // Draw 3 makes the fact 7x3=21, so 20 is wrong and the retyped 7x3=20 is rejected. Draw 4
        // serves the question after the accepted retry.
        scriptRandom({drawFor(3), drawFor(4)});
        MainWindow* w = startRound(10, 7, true, language);
        answer(w, QStringLiteral("20"));
        retype(w, QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("20"));

        QCOMPARE(rec().messages, messages);
        for (const QPointer<QWidget>& parent : rec().messageParents)
            QCOMPARE(parent.data(), static_cast<QWidget*>(w)); // the box belongs to the drill window
        // Two Clunks: one for the wrong answer and one for the rejected correction.
        QCOMPARE(rec().sounds, (QStringList{QStringLiteral("Clunk"), QStringLiteral("Clunk")}));
        // A rejected correction empties all three fields and puts the focus back in the first. The
        // wrong answer stays in EditField1.
        for (const char* name : {"edtCorrected1", "edtCorrected2", "edtCorrected3"})
            QCOMPARE(field(w, name)->text(), QString());
        QCOMPARE(w->focusWidget(), field(w, "edtCorrected1"));
        QVERIFY(inCorrection(w));
        QCOMPARE(field(w, "EditField1")->text(), QStringLiteral("20"));

        // Any number of tries.
        retype(w, QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("21"));
        QVERIFY(inQuestion(w));
    }

    // The real box: centred over the drill window and modal to the whole
    // program, so no other window's menu works underneath it; after OK
    // the pupil types into the first correction field of the active window.
    void rejectedCorrectionBoxBelongsToTheDrillWindow()
    {
        scriptRandom({drawFor(3)});
        MainWindow* w = startRound(10, 7);
        // Opens the About window first, so the test can see whether the box blocks other windows.
        QVERIFY(chooseMenuItem(QStringLiteral("AppleAboutQuorvane")));
        QWidget* about = About::existing();
        QVERIFY(about && about->isVisible());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        answer(w, QStringLiteral("20"));
        // Only the first factor is typed, so the Return in the third field is rejected and the
        // message is shown.
        QTest::keyClicks(field(w, "edtCorrected1"), QStringLiteral("7"));

        QWidget* shownParent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QPoint boxCentre, windowCentre;
        bool aboutBlocked = false;
        bool answered = false;
        // Wraps the message call so the test can inspect the box. The zero-delay timer fires
        // inside the box's own modal event loop. It records the parent, modality, centres and
        // whether About is blocked, then closes the box with Return.
        platform::showMessage = [&](QWidget* parent, const QString& text) {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // If no message box is the active modal widget, nothing is recorded and answered
                // stays false, which fails the check below.
                if (!box)
                    return;
                shownParent = box->parentWidget();
                modality = box->windowModality();
                boxCentre = box->frameGeometry().center();
                windowCentre = w->frameGeometry().center();
                aboutBlocked = blockedByModal(about);
                answered = true;
                QTest::keyClick(box, Qt::Key_Return);
            });
            platform::messageBox(parent, text);
        };
        QTest::keyClick(field(w, "edtCorrected3"), Qt::Key_Return);

        QVERIFY(answered);
        QCOMPARE(shownParent, static_cast<QWidget*>(w));
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(aboutBlocked);
        QVERIFY(!blockedByModal(about));
        // The two centres may differ by at most 4 pixels, summed over x and y.
        QVERIFY2((boxCentre - windowCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                                .arg(boxCentre.x()).arg(boxCentre.y()).arg(windowCentre.x()).arg(windowCentre.y())));
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        // QTRY_ waits, since the focus need not be back in the field at the moment the box closes.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field(w, "edtCorrected1")));
        QVERIFY(inCorrection(w));
    }

    // Exactly one button of the window carries the default-button look: the
    // enabled one of OK and Continue, and it moves when they swap.
    void defaultButtonFollowsTheEnabledButton()
    {
        // Draw 3 sets question 1's second factor, 5 sets question 2's after the correction, and 8
        // sets question 3's.
        scriptRandom({drawFor(3), drawFor(5), drawFor(8)});
        MainWindow* w = startRound(10, 7);
        QPushButton* ok = button(w, "PushButton1");
        QPushButton* cont = button(w, "PushButton2");
        auto defaults = [w] { return defaultButtons(w); };
        QCOMPARE(defaults(), QList<QPushButton*>{ok});

        answer(w, QStringLiteral("20"));
        QVERIFY(inCorrection(w));
        QCOMPARE(defaults(), QList<QPushButton*>{cont});

        retype(w, QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("21")); // Return presses Continue
        QVERIFY(inQuestion(w));
        QCOMPARE(defaults(), QList<QPushButton*>{ok});
        answer(w, QString::number(mGlobals::Result)); // and OK again
        QCOMPARE(mGlobals::CurrentQuestion, 3);
        QCOMPARE(defaults(), QList<QPushButton*>{ok});
    }

    // The answer field shows a focus ring while it has the focus, drawn
    // outside its box; the correction fields show none.
    void answerFieldShowsAFocusRing()
    {
        // A 12x12 fact makes the typed answer 144 use all three characters the field allows.
        scriptRandom({drawFor(12)});
        MainWindow* w = startRound(10, 12);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QLineEdit* answerField = field(w, "EditField1");
        QTRY_VERIFY(answerField->hasFocus());
        QTest::keyClicks(answerField, QStringLiteral("144"));

        // The field keeps its designed box, without frame or margins.
        const QRect box(385, 130, 137, 67);
        QCOMPARE(answerField->geometry(), box);
        QVERIFY(!answerField->hasFrame());
        QCOMPARE(answerField->textMargins(), QMargins());
        // "144" fits whole: the caret after it lies inside the box.
        const QRect caret = answerField->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(answerField->cursorPosition(), 3);
        // The caret's right edge lies inside the box width, and position 0 still sits at the left
        // edge, so the text has not scrolled.
        QVERIFY2(caret.right() < box.width(), qPrintable(QString::number(caret.right())));
        QCOMPARE(answerField->cursorPositionAt(QPoint(1, box.height() / 2)), 0); // not scrolled

        const QColor highlight = answerField->palette().color(QPalette::Active, QPalette::Highlight);
        // Renders the content widget again on each call, so every check sees the current focus
        // state.
        auto pixel = [w](int x, int y) { return w->content()->grab().toImage().pixelColor(x, y); };
        const int middle = box.center().y();
        QCOMPARE(pixel(box.left() - 2, middle), highlight);   // left of the box
        QCOMPARE(pixel(box.right() + 2, middle), highlight);  // right of it
        QCOMPARE(pixel(box.center().x(), box.top() - 2), highlight);
        QCOMPARE(pixel(box.center().x(), box.bottom() + 2), highlight);
        QCOMPARE(pixel(box.left() - 5, middle), QColor(Qt::white)); // three pixels wide
        QCOMPARE(pixel(box.left(), box.top() + 3), QColor(Qt::white)); // nothing inside the box

        // Without the focus there is no ring, and the correction fields have none.
        answerField->clear();
        answer(w, QStringLiteral("1"));
        QVERIFY(inCorrection(w));
        QTRY_VERIFY(field(w, "edtCorrected1")->hasFocus());
        QCOMPARE(pixel(box.left() - 2, middle), QColor(Qt::white));
        const QRect first = field(w, "edtCorrected1")->geometry();
        QCOMPARE(pixel(first.left() - 2, first.center().y()), QColor(Qt::white));
        QCOMPARE(pixel(first.center().x(), first.bottom() + 2), QColor(Qt::white));
    }

    void rightFactorMovesTheFocusOn()
    {
        scriptRandom({drawFor(10)});
        MainWindow* w = startRound(10, 12);
        answer(w, QStringLiteral("12"));
        QLineEdit* first = field(w, "edtCorrected1");
        // While the typed text is only a prefix of the factor the focus stays. It moves on when
        // the text equals the factor: 1 stays, 12 moves to the second field, 1 stays, 10 moves to
        // the product field.
        QTest::keyClicks(first, QStringLiteral("1"));
        QCOMPARE(w->focusWidget(), first);
        QTest::keyClicks(first, QStringLiteral("2"));
        QCOMPARE(w->focusWidget(), field(w, "edtCorrected2"));
        QTest::keyClicks(field(w, "edtCorrected2"), QStringLiteral("1"));
        QCOMPARE(w->focusWidget(), field(w, "edtCorrected2"));
        QTest::keyClicks(field(w, "edtCorrected2"), QStringLiteral("0"));
        QCOMPARE(w->focusWidget(), field(w, "edtCorrected3"));
    }

    void tenRightAnswersOpenEndGame()
    {
        // No draws are scripted here, so the loop checks only what any draw must keep: the first
        // factor stays 7 and no second factor repeats the one before.
        MainWindow* w = startRound(10, 7);
        QPointer<MainWindow> drill(w);
        int previousSecond = -1;
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(label(w, "stPriFact")->text(), QStringLiteral("7"));
            QCOMPARE(label(w, "stCAWpri")->text(), QStringLiteral("7"));
            QVERIFY(mGlobals::SecondaryFactor != previousSecond);
            previousSecond = mGlobals::SecondaryFactor;
            QCOMPARE(mGlobals::CurrentQuestion, n);
            QCOMPARE(mGlobals::QuestionsRemaining, 11 - n);
            // At the last question one question remains and the score is 9, from the nine right
            // answers so far.
            if (n == 10) {
                QCOMPARE(label(w, "StaticText2")->text(), QStringLiteral("Question 10 of 10"));
                QCOMPARE(label(w, "StaticText3")->text(), QStringLiteral("1 Question Remaining"));
                QCOMPARE(label(w, "StaticText4")->text(), QStringLiteral("Current Score 9"));
            }
            answer(w, QString::number(mGlobals::Result));
        }
        QCOMPARE(mGlobals::Score, 10);
        QCOMPARE(rec().sounds.count(QStringLiteral("correct")), 10);
        QVERIFY(!rec().sounds.contains(QStringLiteral("Clunk")));
        // A round with every answer right ends in EndGame. The round with wrong answers below ends
        // in EndGame2.
        QVERIFY(EndGame::existing());
        QVERIFY(!EndGame2::existing());
        QVERIFY(!MainWindow::existing());
        QVERIFY(!mGlobals::MainWindowIsOpen);
        QVERIFY(!w->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()); // not yet deleted
        // Only after the pending deletions run does the QPointer go null, which shows the window
        // was deleted, not just hidden.
        flushDeletes();
        QVERIFY(drill.isNull());
    }

    void hundredQuestionsWithThreeWrong()
    {
        MainWindow* w = startRound(100, 999);
        // Wrong answers at the first, a middle and the last question.
        const QList<int> wrongAt{1, 37, 100};
        QStringList facts;
        int previousFirst = -1, previousSecond = -1;
        for (int n = 1; n <= 100; ++n) {
            QCOMPARE(mGlobals::CurrentQuestion, n);
            if (n > 1) {
                QVERIFY(mGlobals::NumToUseAsPri != previousFirst);
                QVERIFY(mGlobals::SecondaryFactor != previousSecond);
            }
            previousFirst = mGlobals::NumToUseAsPri;
            previousSecond = mGlobals::SecondaryFactor;
            if (!wrongAt.contains(n)) {
                answer(w, QString::number(mGlobals::Result));
                continue;
            }
            facts << currentFact();
            answer(w, QString::number(mGlobals::Result + 1));
            QVERIFY(inCorrection(w));
            // Retypes the shown fact correctly, which is accepted.
            retype(w, QString::number(mGlobals::NumToUseAsPri), QString::number(mGlobals::SecondaryFactor),
                   QString::number(mGlobals::Result));
        }
        QCOMPARE(mGlobals::Score, 97);
        // Indices 0 to 101 are checked. Only 1, 37 and 100 hold facts, in the order they were
        // answered wrong, and the indices on either side stay empty.
        for (int i = 0; i < 102; ++i) {
            const int k = wrongAt.indexOf(i);
            QCOMPARE(mGlobals::sAnsweredWrong[size_t(i)], k < 0 ? QString() : facts[k]);
        }
        // The last correction ends the round instead of going on.
        QCOMPARE(rec().sounds.count(QStringLiteral("sndContinue")), 2);
        QVERIFY(EndGame2::existing());
        QVERIFY(!EndGame::existing());
        QVERIFY(!MainWindow::existing());
        QVERIFY(!mGlobals::MainWindowIsOpen);
    }

    void redPulse()
    {
        // Draw 8 makes the fact 7x8, and draw 5 is the next question's second factor.
        scriptRandom({drawFor(8), drawFor(5)});
        MainWindow* w = startRound(10, 7);
        answer(w, QStringLiteral("1"));
        auto* left = control<PlainRectangle>(w, "Rectangle2");
        auto* right = control<PlainRectangle>(w, "Rectangle3");
        QLabel* product = label(w, "StaticText6");

        // iRed falls by 30 each tick from 249 to 39, then climbs by 30 back to 249 and turns down
        // again: 249-30=219 first, 39+30=69 at the turn. Both bars take that red, while the
        // product's red rises by 10 each tick.
        const QList<int> reds{219, 189, 159, 129, 99, 69, 39, 69, 99, 129, 159, 189, 219, 249, 219};
        for (int i = 0; i < reds.size(); ++i) {
            w->timerBlinkRed_Action();
            QCOMPARE(w->iRed, reds[i]);
            QCOMPARE(left->fillColor(), QColor(reds[i], 0, 0));
            QCOMPARE(right->fillColor(), QColor(reds[i], 0, 0));
            QCOMPARE(textColor(product), QColor(10 * (i + 1), 0, 0));
        }
        // Ticks 16 to 70. The product's red reaches 255 at tick 26: 25 ticks give 250, and the
        // next step is held at 255. The left bar moves right one pixel per tick from -64 and stops
        // at -2 after 62 ticks. The right bar moves left from 803 and stops at 740 after 63 ticks.
        for (int tick = reds.size() + 1; tick <= 70; ++tick) {
            w->timerBlinkRed_Action();
            if (tick == 26)
                QCOMPARE(textColor(product), QColor(255, 0, 0));
            if (tick == 62) {
                QCOMPARE(left->x(), -2);
                QCOMPARE(right->x(), 741);
            }
        }
        QCOMPARE(left->x(), -2);
        QCOMPARE(right->x(), 740);
        QCOMPARE(textColor(product), QColor(255, 0, 0));
        // iRed stays between 39 and 249, whatever tick the loop stops on.
        QVERIFY(w->iRed >= 39 && w->iRed <= 249);

        // The next correction shows the old red until its first pulse.
        retype(w, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("56"));
        answer(w, QString::number(mGlobals::Result + 1));
        QCOMPARE(textColor(product), QColor(255, 0, 0));
        QCOMPARE(left->x(), -64);
        // The first pulse of the new correction restarts the product red at 10 and moves the left
        // bar from -64 to -63.
        w->timerBlinkRed_Action();
        QCOMPARE(textColor(product), QColor(10, 0, 0));
        QCOMPARE(left->x(), -63);
    }

    void focusKeeperStaysInsideTheWindow()
    {
        scriptRandom({drawFor(8)});
        MainWindow* w = startRound(10, 7);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QPushButton* ok = button(w, "PushButton1");
        // With the focus moved to OK, the focus keeper's slot pulls it back to the answer field in
        // the question state.
        ok->setFocus();
        w->tCheckFocus_Action();
        QCOMPARE(w->focusWidget(), field(w, "EditField1"));
        QVERIFY(timer(w, "tCheckFocus")->isActive());

        // Another window in front keeps the front.
        QWidget other;
        other.setObjectName(QStringLiteral("other"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        ok->setFocus();
        // With another window active, the answer field still becomes the drill window's focus
        // widget, but the other window keeps activation.
        w->tCheckFocus_Action();
        QCOMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(w->focusWidget(), field(w, "EditField1"));
        other.close();

        // During a correction the pupil's focus is left alone.
        answer(w, QStringLiteral("1"));
        // During a correction the keeper leaves the focus in whichever correction field has it.
        field(w, "edtCorrected3")->setFocus();
        w->tCheckFocus_Action();
        QCOMPARE(w->focusWidget(), field(w, "edtCorrected3"));
    }

    void endThisRoundDuringACorrection()
    {
        scriptRandom({drawFor(8)});
        MainWindow* w = startRound(10, 7);
        answer(w, QStringLiteral("5"));
        QVERIFY(inCorrection(w));
        QVERIFY(mGlobals::MainWindowIsOpen);

        // Only while the drill window is in front.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // chooseMenuItem returns false while another window is active, so the round cannot be
        // ended from behind.
        QVERIFY(!chooseMenuItem(QStringLiteral("FileAbortThisDrill")));
        other.close();

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const int score = mGlobals::Score;
        // Ending the round opens ChooseLevel with no end window, keeps the score and sends no
        // datagram.
        QVERIFY(chooseMenuItem(QStringLiteral("FileAbortThisDrill")));
        QVERIFY(ChooseLevel::existing());
        QVERIFY(!MainWindow::existing());
        QVERIFY(!mGlobals::MainWindowIsOpen);
        QVERIFY(!EndGame::existing());
        QVERIFY(!EndGame2::existing());
        QCOMPARE(mGlobals::Score, score);
        QVERIFY(rec().datagrams.isEmpty());
        // The old window is deleted first, so instance() builds a new one.
        flushDeletes();

        // A new drill window starts from its design.
        ChooseLevel::existing()->close();
        // The globals are set by hand instead of through startRound, so the new window is checked
        // straight from instance(), without Show.
        mGlobals::TotalQuestions = mGlobals::QuestionsRemaining = 10;
        mGlobals::CurrentQuestion = 1;
        mGlobals::PrimaryFactor = 7;
        scriptRandom({drawFor(2)});
        MainWindow* again = MainWindow::instance();
        // The new window starts from design values, not from the old window's correction: iRed 0,
        // Rectangle1 at 204,204,204, the bar at -64 and the retyped first factor back at x 78.
        QCOMPARE(again->iRed, 0);
        QVERIFY(!again->bRedDown);
        QCOMPARE(again->iCorrectAnsRed, 0);
        QVERIFY(inQuestion(again));
        QCOMPARE(control<VKTSilverRectangle>(again, "Rectangle1")->fillColor(), QColor(204, 204, 204));
        QCOMPARE(control<PlainRectangle>(again, "Rectangle2")->x(), -64);
        QCOMPARE(label(again, "stCAWpri")->x(), 78);
    }
};

VKT_TEST_MAIN(TestDrill)
#include "test_drill.moc"
