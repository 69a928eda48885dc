// The pupil's steps, the windows and the printed page, timed offscreen
// through the same handlers a pupil's clicks and keys reach, with the test
// seams in place (sounds recorded, the print dialog answered with a PDF
// printer, datagrams recorded where they leave for the network module). One
// line per figure, medians over the repetitions, in milliseconds of CPU time
// of the whole process:
//   handler  the program's work for the step: from the click or key to the
//            return of its handlers; the figure's limit applies to this;
//   shown    the same plus painting what changed into the window's backing
//            store, as the next turn of the event loop would;
//   wall     wall time of the same, paint included;
// and, where a step has one-time costs (resources loaded on first use), the
// first repetition's handler / shown times. What the pupil types before a
// step is not part of it.
//
// Run by hand, not a test: build/bin/bench_steps [repetitions] [QtTest options]
// Exit code 1: a figure is over its limit; 2: a check of the steps failed.
#include "core/Controls.h"
#include "core/mGlobals.h"
#include "drill/MainWindow.h"
#include "platform/Platform.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "reference/wEducationalGoals.h"
#include "reference/wHelp.h"
#include "results/Companion.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "results/ScoreReport.h"
#include "setup/ChooseLevel.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace vkt::test;

namespace {

int g_repetitions = 200; // of the short steps; windows and rounds run fewer
bool g_overLimit = false;

struct Instant {
    double cpuMs;
    double wallMs;
};

Instant now()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6,
            std::chrono::duration<double, std::milli>(wall).count()};
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The samples of one figure.
struct Figure {
    std::vector<double> handler, shown, wall;
    Instant start{}, handled{};
    double paintCpu = 0; // painting inside the step, for steps that paint as they go

    void begin()
    {
        paintCpu = 0;
        start = now();
    }
    void handlersDone() { handled = now(); }
    // Ends a step whose handlers ran before handlersDone() and whose painting followed it.
    void shownDone()
    {
        const Instant end = now();
        handler.push_back(handled.cpuMs - start.cpuMs);
        shown.push_back(end.cpuMs - start.cpuMs);
        wall.push_back(end.wallMs - start.wallMs);
    }
    // Ends a step that painted as it went (see paint()).
    void doneWithPaints()
    {
        const Instant end = now();
        handler.push_back(end.cpuMs - start.cpuMs - paintCpu);
        shown.push_back(end.cpuMs - start.cpuMs);
        wall.push_back(end.wallMs - start.wallMs);
    }
};

// One line per figure; the limit applies to the handler time.
void report(const char* name, const Figure& f, double limitMs, bool withFirst = false)
{
    const double handler = median(f.handler);
    const bool over = handler > limitMs;
    g_overLimit = g_overLimit || over;
    QString note;
    if (withFirst && !f.shown.empty())
        note = QStringLiteral("first time: %1 / %2")
                   .arg(f.handler.front(), 0, 'f', 2)
                   .arg(f.shown.front(), 0, 'f', 2);
    std::printf("%-42s %8.3f %8.3f %8.3f %6g  %-4s  %s\n", name, handler, median(f.shown), median(f.wall),
                limitMs, over ? "OVER" : "ok", qPrintable(note));
    std::fflush(stdout);
}

// Delivers what the platform and the handlers left pending, without running
// timers: window-system events first, then posted events, so every window
// that asked for an update paints it into its backing store now.
void showPending()
{
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
}

// The same inside a step that paints as it goes: the paint is counted apart.
void paint(Figure& f)
{
    const Instant t0 = now();
    showPending();
    f.paintCpu += now().cpuMs - t0.cpuMs;
}

template <class T>
T* control(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// A start as on every run after the first: a saved sound switch and language.
void startAsUsual()
{
    startApp();
    writeFile(configPath() + QStringLiteral("/KZBMultSnd"), "1");
    writeFile(configPath() + QStringLiteral("/KZBMultLang"), "0");
}

void setRound(int total, int primaryFactor)
{
    mGlobals::sLanguage = QStringLiteral("English");
    mGlobals::TotalQuestions = mGlobals::QuestionsRemaining = total;
    mGlobals::CurrentQuestion = 1;
    mGlobals::Score = 0;
    mGlobals::PrimaryFactor = primaryFactor;
    mGlobals::isTimerOn = true;
    mGlobals::time = 0;
}

// The round's results as the drill leaves them.
void setFinishedRound(bool withWrong)
{
    setRound(10, 7);
    mGlobals::Score = withWrong ? 8 : 10;
    mGlobals::time = 42;
    mGlobals::clearWrongAnswers();
    if (withWrong) {
        mGlobals::sAnsweredWrong[4] = QStringLiteral("7x8=56");
        mGlobals::sAnsweredWrong[9] = QStringLiteral("7x6=42");
    }
}

MainWindow* openDrill(int total, int primaryFactor)
{
    setRound(total, primaryFactor);
    MainWindow* w = MainWindow::instance();
    w->Show();
    showPending();
    return w;
}

bool inQuestion(MainWindow* w)
{
    return w->designedSize().height() == MainWindow::kShortHeight && w->PushButton1->isEnabled()
           && w->EditField1->isEnabled() && w->EditField1->text().isEmpty();
}
bool inCorrection(MainWindow* w)
{
    return w->designedSize().height() == MainWindow::kFullHeight && w->PushButton2->isEnabled()
           && !w->PushButton1->isEnabled();
}

void pressReturn(QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }

void closeAndDelete(QWidget* w)
{
    if (w)
        w->close();
    flushDeletes();
}

} // namespace

class BenchSteps : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        std::printf("%s platform, %d repetitions of the short steps; medians, ms\n",
                    qPrintable(QGuiApplication::platformName()), g_repetitions);
        std::printf("%-42s %8s %8s %8s %6s\n", "", "handler", "shown", "wall", "limit");
        std::printf("%-42s %8s %8s %8s %6s\n", "", "(CPU)", "(CPU)", "", "");
    }
    void init() { startAsUsual(); }
    void cleanupTestCase() { resetAll(); }

    // A right answer (typed beforehand) and Return: the OK handler, the
    // relabelling and the next question's draw.
    void rightAnswer()
    {
        MainWindow* w = openDrill(100, 999);
        Figure f;
        for (int i = 0; i < g_repetitions; ++i) {
            // The round never ends here: the counters stay mid-round.
            mGlobals::QuestionsRemaining = 50;
            mGlobals::CurrentQuestion = 51;
            const int score = mGlobals::Score;
            w->EditField1->setText(QString::number(mGlobals::Result));
            f.begin();
            pressReturn(w->EditField1);
            f.handlersDone();
            showPending();
            f.shownDone();
            QVERIFY(mGlobals::Score == score + 1 && inQuestion(w));
        }
        report("right answer -> next question", f, 1.0);
    }

    // A wrong answer to the correction shown, and an accepted correction
    // (retyped beforehand) to the next question.
    void wrongAnswerAndCorrection()
    {
        MainWindow* w = openDrill(100, 999);
        Figure wrong, corrected;
        for (int i = 0; i < g_repetitions; ++i) {
            mGlobals::QuestionsRemaining = 50;
            mGlobals::CurrentQuestion = 51;
            w->EditField1->setText(QString::number(mGlobals::Result + 1));
            wrong.begin();
            pressReturn(w->EditField1);
            wrong.handlersDone();
            showPending();
            wrong.shownDone();
            QVERIFY(inCorrection(w));

            w->edtCorrected1->setText(QString::number(mGlobals::NumToUseAsPri));
            w->edtCorrected2->setText(QString::number(mGlobals::SecondaryFactor));
            w->edtCorrected3->setText(QString::number(mGlobals::Result));
            showPending();
            corrected.begin();
            pressReturn(w->edtCorrected3);
            corrected.handlersDone();
            showPending();
            corrected.shownDone();
            QVERIFY(inQuestion(w));
        }
        report("wrong answer -> correction", wrong, 1.0);
        report("accepted correction -> next question", corrected, 1.0);
    }

    // A whole round of 100 questions, from the start window's OK to the
    // results window: every key typed, every tenth answer wrong and its
    // correction retyped, the window painted after every step.
    void wholeRound()
    {
        const int rounds = std::max(5, g_repetitions / 20);
        Figure f;
        for (int r = 0; r < rounds; ++r) {
            ChooseLevel* start = ChooseLevel::instance();
            start->RadioButton10->click(); // Random
            start->RadioButton16->click(); // 100 questions
            showPending();

            f.begin();
            QTest::mouseClick(start->PushButton1, Qt::LeftButton);
            paint(f);
            MainWindow* w = MainWindow::existing();
            QVERIFY(w);
            for (int q = 1; q <= 100; ++q) {
                const bool wrong = q % 10 == 3;
                QTest::keyClicks(w->EditField1, QString::number(mGlobals::Result + (wrong ? 1 : 0)));
                paint(f);
                pressReturn(w->EditField1);
                paint(f);
                if (wrong) {
                    QTest::keyClicks(w->edtCorrected1, QString::number(mGlobals::NumToUseAsPri));
                    QTest::keyClicks(w->edtCorrected2, QString::number(mGlobals::SecondaryFactor));
                    QTest::keyClicks(w->edtCorrected3, QString::number(mGlobals::Result));
                    paint(f);
                    pressReturn(w->edtCorrected3);
                    paint(f);
                }
            }
            f.doneWithPaints();
            EndGame2* results = EndGame2::existing();
            QVERIFY(results && results->isVisible());
            QCOMPARE(mGlobals::Score, 90);
            QVERIFY(!MainWindow::existing());

            closeAndDelete(results);
            closeAndDelete(ChooseLevel::existing());
        }
        report("100-question round, OK -> results", f, 100.0, true);
    }

    // Opening each window from its accessor, as the menu commands and the
    // other windows do: accessor, then Show.
    void openWindows_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"ChooseLevel", "wPreferences", "MainWindow", "EndGame", "EndGame2", "About",
                                 "wHelp", "MultTable", "wEducationalGoals"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void openWindows()
    {
        QFETCH(QString, window);
        const std::function<DesignedWindow*()> open = [&window]() -> DesignedWindow* {
            if (window == QLatin1String("ChooseLevel"))
                return ChooseLevel::instance();
            if (window == QLatin1String("wPreferences"))
                return wPreferences::instance();
            if (window == QLatin1String("MainWindow"))
                return MainWindow::instance();
            if (window == QLatin1String("EndGame"))
                return EndGame::instance();
            if (window == QLatin1String("EndGame2"))
                return EndGame2::instance();
            if (window == QLatin1String("About"))
                return About::instance();
            if (window == QLatin1String("wHelp"))
                return wHelp::instance();
            if (window == QLatin1String("MultTable"))
                return MultTable::instance();
            return wEducationalGoals::instance();
        };
        const int opens = std::max(5, g_repetitions / 5);
        Figure f;
        for (int i = 0; i < opens; ++i) {
            if (window == QLatin1String("MainWindow"))
                setRound(10, 7);
            else
                setFinishedRound(window == QLatin1String("EndGame2"));
            f.begin();
            DesignedWindow* w = open();
            w->Show();
            f.handlersDone();
            showPending();
            f.shownDone();
            QVERIFY(w->isVisible());
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), window);
            closeAndDelete(w);
        }
        const QByteArray name = "open " + window.toLatin1();
        report(name.constData(), f, 5.0, true);
    }

    // With every window open, the pupil picks another language in the
    // preferences window and closes it: the preferences window relabels at
    // once; its closing saves the choice and relabels the menus and every
    // other open window.
    void relabelAfterLanguageChange()
    {
        ChooseLevel::instance()->Show();
        setRound(10, 7);
        MainWindow::instance()->Show();
        setFinishedRound(true);
        EndGame::instance()->Show();
        EndGame2::instance()->Show();
        About::instance()->Show();
        wHelp::instance()->Show();
        MultTable::instance()->Show();
        wEducationalGoals::instance()->Show();
        showPending();

        const char* buttons[6] = {"RadioButton3", "RadioButton4", "RadioButton5",
                                  "RadioButton6", "RadioButton7", "RadioButton8"};
        const int changes = std::max(12, g_repetitions / 10);
        Figure f;
        for (int i = 0; i < changes; ++i) {
            wPreferences* prefs = wPreferences::instance();
            prefs->Show();
            showPending();
            const int language = (i + 1) % 6; // Spanish, German, ..., English, Spanish, ...
            QRadioButton* button = control<QRadioButton>(prefs, buttons[language]);

            f.begin();
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            prefs->close();
            f.handlersDone();
            showPending();
            f.shownDone();
            QCOMPARE(mGlobals::sLanguage, QString::fromLatin1(mGlobals::kLanguages[language]));
            QVERIFY(!wPreferences::existing());
            flushDeletes();
        }
        QVERIFY(MainWindow::existing() && EndGame2::existing() && wHelp::existing()
                && wEducationalGoals::existing());
        report("language change -> all windows relabelled", f, 5.0, true);
    }

    // The certificate: the print button with the name typed, composing the
    // page and printing it to a PDF file. The print dialog's part, choosing
    // the printer, happens before the click, as the pupil's answer to the
    // dialog stands in for it.
    void certificate()
    {
        const QString pdf = m_tmp.filePath(QStringLiteral("certificate.pdf"));
        std::unique_ptr<QPrinter> chosen;
        int pagesAsked = 0;
        platform::askForPage = [&]() {
            ++pagesAsked;
            return std::move(chosen);
        };
        setFinishedRound(false);
        EndGame* w = EndGame::instance();
        w->Show();
        const int prints = std::max(10, g_repetitions / 10);
        Figure f;
        for (int i = 0; i < prints; ++i) {
            QFile::remove(pdf);
            w->controls().PushButton3->click(); // the name row comes into view
            w->controls().EditField1->setText(QStringLiteral("Alexandra Wiśniewska-Kowalczyk"));
            showPending();
            chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
            chosen->setOutputFormat(QPrinter::PdfFormat);
            chosen->setOutputFileName(pdf);
            f.begin();
            QTest::mouseClick(w->controls().PushButton4, Qt::LeftButton);
            f.handlersDone();
            showPending();
            f.shownDone();
            QVERIFY(QFile(pdf).size() > 1000);
        }
        QCOMPARE(pagesAsked, prints);
        report("certificate composed, printed to PDF", f, 20.0, true);
    }

    // One score report: the line composed from the results window's texts,
    // scrambled and handed over as one datagram (recorded, not sent).
    void scoreReport()
    {
        setFinishedRound(true);
        mGlobals::bTallykeepActive = true;
        mGlobals::sTallykeepProgID = QStringLiteral("TESTGROUP1");
        EndGame2* w = EndGame2::instance();
        w->Show();
        const auto& c = w->controls();
        c.EditField1->setText(QStringLiteral("Alexandra"));
        Figure f;
        QString line;
        for (int i = 0; i < g_repetitions; ++i) {
            f.begin();
            line = ScoreReport::composeLine(c.EditField1->text(), c.StaticText1->text(), c.StaticText2->text(),
                                            c.StaticText3->text(), QStringLiteral(", "), c.StaticText4->text());
            ScoreReport::send(line);
            f.handlersDone();
            f.shownDone();
        }
        QCOMPARE(rec().datagrams.size(), g_repetitions);
        QVERIFY(line.startsWith(QStringLiteral("Alexandra,")));
        QCOMPARE(mGlobals::mEncodeWordReverse(QString::fromUtf8(rec().datagrams.last().data.mid(8))), line);
        report("score report composed, encoded, sent", f, 20.0, true);
    }
};

int main(int argc, char* argv[])
{
    prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // An optional first argument: repetitions of the short steps.
    QStringList args = app.arguments();
    if (args.size() > 1) {
        bool ok = false;
        const int n = args.at(1).toInt(&ok);
        if (ok && n > 0) {
            g_repetitions = n;
            args.removeAt(1);
        }
    }
    // QtTest reports only failed checks; the figures are printed by the benchmark.
    if (!args.contains(QStringLiteral("-v1")) && !args.contains(QStringLiteral("-v2")))
        args.insert(1, QStringLiteral("-silent"));
    BenchSteps bench;
    const int failures = QTest::qExec(&bench, args);
    return failures ? 2 : (g_overLimit ? 1 : 0);
}

#include "bench_steps.moc"
