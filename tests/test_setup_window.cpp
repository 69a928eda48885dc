// The start window: its design, its 21 options, OK, its opening and its texts.
#include "core/Controls.h"
#include "core/Menu.h"
#include "core/mGlobals.h"
#include "drill/MainWindow.h"
#include "setup/ChooseLevel.h"
#include "setup/ChooseLevelTexts.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace vkt::test;

namespace {

// Usable preference files, so the start window opens alone.
void writePreferences(const QByteArray& sound, const QByteArray& language)
{
    // Sound "1" keeps sound on; soundOffMakesPicksAndOkSilent shows that "0" sets
    // mGlobals::bSoundOff.
    writeFile(dataPath() + QStringLiteral("/KZBMultSnd"), sound);
    writeFile(dataPath() + QStringLiteral("/KZBMultLang"), language);
}

// Returns the window from ChooseLevel::instance() after activating it. okStartsTheRound waits for
// the window to become active before it moves the keyboard focus.
ChooseLevel* openStartWindow()
{
    ChooseLevel* w = ChooseLevel::instance();
    w->activateWindow();
    return w;
}

// Stops the run with qFatal when the name matches no RadioButton, so a renamed control fails
// loudly.
RadioButton* button(QWidget* w, const QString& name)
{
    auto* b = w->findChild<RadioButton*>(name);
    if (!b)
        qFatal("no control %s", qPrintable(name));
    return b;
}

// A click on the button's indicator, as the pupil makes it.
void pick(RadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }

} // namespace

class TestSetupWindow : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from startApp() with sound on and language "0". A pick therefore records a
    // "correct" click unless a test rewrites the files.
    void init()
    {
        startApp();
        writePreferences("1", "0");
    }

    // Checks the fixed layout: content size, no close box, OK as the only default-looking button,
    // a non-null picture in Canvas1, and every option enabled in the Geneva family.
    void design()
    {
        ChooseLevel* w = openStartWindow();
        QCOMPARE(w->content()->size(), QSize(621, 264));
        QVERIFY(!w->hasCloseBox());
        QVERIFY(w->isVisible());
        QCOMPARE(w->defaultButton(), w->PushButton1);
        QCOMPARE(defaultButtons(w), QList<QPushButton*>{w->PushButton1}); // and it alone looks it
        QCOMPARE(w->PushButton1->text(), QStringLiteral("OK"));
        QVERIFY(!w->Canvas1->pixmap().isNull());

        // The 21 buttons are 13 factors, 6 question counts and 2 timer states. The factors are
        // RadioButton1–9, RadioButton19–21 and Random (RadioButton10); the question counts are
        // RadioButton11–16; the timer states are RadioButton17–18.
        const QList<RadioButton*> buttons = w->findChildren<RadioButton*>();
        QCOMPARE(buttons.size(), 21);
        for (RadioButton* b : buttons) {
            QVERIFY(qobject_cast<QGroupBox*>(b->parentWidget()));
            QCOMPARE(b->font().family(), QStringLiteral("Geneva"));
            QVERIFY(b->isEnabled());
        }
        // Positions are in window coordinates, whatever the parent.
        RadioButton* random = button(w, QStringLiteral("RadioButton10"));
        // mapTo(content) turns the group-box-relative position into window coordinates. Random
        // sits in GroupBox1 yet must land at (493, 63) in the window.
        QCOMPARE(QRect(random->mapTo(w->content(), QPoint()), random->size()), QRect(493, 63, 109, 20));
        QCOMPARE(random->parentWidget(), w->GroupBox1);
        QCOMPARE(button(w, QStringLiteral("RadioButton16"))->parentWidget(), w->GroupBox2);
        QCOMPARE(button(w, QStringLiteral("RadioButton18"))->parentWidget(), w->GroupBox3);
    }

    // Each pick stores its value at once and clicks once.
    void options_data()
    {
        // Each row names a button, the mGlobals field its pick writes, and the value expected
        // there.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("global");
        QTest::addColumn<int>("value");
        // Row i stores factors[i]. For example, RadioButton3 (i = 2) must set PrimaryFactor to 3.
        const int factors[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("RadioButton%d", i + 1)
                << QStringLiteral("RadioButton%1").arg(i + 1) << "PrimaryFactor" << factors[i];
        // Factors 10 to 12 use the highest button numbers, after the question and timer buttons.
        QTest::newRow("RadioButton19") << "RadioButton19" << "PrimaryFactor" << 10;
        QTest::newRow("RadioButton20") << "RadioButton20" << "PrimaryFactor" << 11;
        QTest::newRow("RadioButton21") << "RadioButton21" << "PrimaryFactor" << 12;
        // Random is stored as the value 999 in PrimaryFactor, not as a factor.
        QTest::newRow("RadioButton10 Random") << "RadioButton10" << "PrimaryFactor" << 999;
        QTest::newRow("RadioButton11") << "RadioButton11" << "QuestionsRemaining" << 10;
        QTest::newRow("RadioButton12") << "RadioButton12" << "QuestionsRemaining" << 15;
        QTest::newRow("RadioButton13") << "RadioButton13" << "QuestionsRemaining" << 20;
        QTest::newRow("RadioButton14") << "RadioButton14" << "QuestionsRemaining" << 25;
        QTest::newRow("RadioButton15") << "RadioButton15" << "QuestionsRemaining" << 50;
        QTest::newRow("RadioButton16") << "RadioButton16" << "QuestionsRemaining" << 100;
        // isTimerOn is a bool, so On and Off are compared as 1 and 0.
        QTest::newRow("RadioButton17 On") << "RadioButton17" << "isTimerOn" << 1;
        QTest::newRow("RadioButton18 Off") << "RadioButton18" << "isTimerOn" << 0;
    }
    void options()
    {
        QFETCH(QString, name);
        QFETCH(QString, global);
        QFETCH(int, value);
        // The designed selection checks RadioButton1, 11 and 17 (see
        // openingResetsTheRoundSilently). Picking 5, 14 and 18 first makes those three rows a real
        // change.
        ChooseLevel* w = openStartWindow();
        // Move off the designed selection first, so every button really changes.
        pick(button(w, QStringLiteral("RadioButton5")));
        pick(button(w, QStringLiteral("RadioButton14")));
        pick(button(w, QStringLiteral("RadioButton18")));
        // The three buttons just picked are still checked, so their own rows first switch to a
        // neighbour in the same group. For example, for RadioButton14 it picks 13, leaving 14
        // unchecked.
        const QHash<QString, QString> other{{QStringLiteral("RadioButton5"), QStringLiteral("RadioButton6")},
                                            {QStringLiteral("RadioButton14"), QStringLiteral("RadioButton13")},
                                            {QStringLiteral("RadioButton18"), QStringLiteral("RadioButton17")}};
        if (other.contains(name))
            pick(button(w, other.value(name)));
        // Guards the row: a pick of an already checked button would not prove a change.
        QVERIFY(!button(w, name)->isChecked());
        // Drops the clicks of the preparatory picks, so only the tested pick's sound is counted.
        rec().sounds.clear();
        // TotalQuestions is captured to show that a pick leaves it alone.
        const int totalBefore = mGlobals::TotalQuestions;

        pick(button(w, name));
        QVERIFY(button(w, name)->isChecked());
        // Reads the field the row names. Any name other than the first two falls through to
        // isTimerOn.
        const int stored = global == QLatin1String("PrimaryFactor")        ? mGlobals::PrimaryFactor
                           : global == QLatin1String("QuestionsRemaining") ? mGlobals::QuestionsRemaining
                                                                           : int(mGlobals::isTimerOn);
        QCOMPARE(stored, value);
        // Exactly one "correct": the pick both stores its value and clicks once, not twice.
        QCOMPARE(rec().sounds, QStringList{QStringLiteral("correct")});
        QCOMPARE(mGlobals::TotalQuestions, totalBefore); // fixed only by OK
    }

    // With sound off, picks still store their values and OK still fixes the round, but nothing is
    // heard.
    void soundOffMakesPicksAndOkSilent()
    {
        writePreferences("0", "0");
        ChooseLevel* w = openStartWindow();
        QVERIFY(mGlobals::bSoundOff);
        pick(button(w, QStringLiteral("RadioButton10")));
        pick(button(w, QStringLiteral("RadioButton13")));
        QCOMPARE(mGlobals::PrimaryFactor, 999);
        QCOMPARE(mGlobals::QuestionsRemaining, 20);
        // OK copies QuestionsRemaining (20 from RadioButton13) into TotalQuestions.
        QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        QCOMPARE(mGlobals::TotalQuestions, 20);
        QVERIFY(rec().sounds.isEmpty());
    }

    // OK fixes the round, opens the drill window and closes the start window;
    // Return presses it.
    void okStartsTheRound_data()
    {
        // Both rows must reach the same end state; only the way OK is triggered differs.
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Return pressed") << true;
    }
    // RadioButton16 and 18 set 100 questions with the timer off, and OK must carry them into the
    // round.
    void okStartsTheRound()
    {
        QFETCH(bool, byReturn);
        ChooseLevel* w = openStartWindow();
        pick(button(w, QStringLiteral("RadioButton16")));
        pick(button(w, QStringLiteral("RadioButton18")));
        // Non-initial values, so the asserts below prove that OK resets the counters to 1 and 0.
        mGlobals::CurrentQuestion = 7;
        mGlobals::Score = 5;
        rec().sounds.clear();
        if (byReturn) {
            // Pressed while an option has the keyboard focus.
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->RadioButton18->setFocus();
            QCOMPARE(QApplication::focusWidget(), w->RadioButton18);
            // Return goes to the focused radio button, not to OK. The round must still start
            // through the default button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        else
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);

        // Only the first sound is checked, since the opened drill window may play more.
        QCOMPARE(rec().sounds.value(0), QStringLiteral("correct"));
        QCOMPARE(mGlobals::TotalQuestions, 100);
        QCOMPARE(mGlobals::QuestionsRemaining, 100);
        QCOMPARE(mGlobals::CurrentQuestion, 1);
        QCOMPARE(mGlobals::Score, 0);
        QVERIFY(!mGlobals::isTimerOn);
        // existing() returns nullptr after OK, so the start window is gone, not just hidden.
        // IsChooseOpen reports the same.
        QCOMPARE(ChooseLevel::existing(), nullptr);
        QVERIFY(!mGlobals::IsChooseOpen);
        QVERIFY(MainWindow::existing());
        QVERIFY(MainWindow::existing()->isVisible());
    }

    // The opening resets the round silently, whatever the last round left.
    void openingResetsTheRoundSilently()
    {
        // Leftovers of a finished round, each of which the opening must overwrite.
        mGlobals::PrimaryFactor = 999;
        mGlobals::QuestionsRemaining = 0;
        mGlobals::TotalQuestions = 50;
        mGlobals::isTimerOn = false;
        mGlobals::time = 77;
        mGlobals::MainWindowIsOpen = true;
        // Indices 0 to 101 (102 entries) are filled, so the edges show that the opening clears
        // only 1 to 100.
        for (int i = 0; i <= 101; ++i)
            mGlobals::sAnsweredWrong[size_t(i)] = QStringLiteral("7x8=56");

        ChooseLevel* w = openStartWindow();
        // The opening checks the default buttons without the pupil's click sound.
        QVERIFY(rec().sounds.isEmpty());
        QVERIFY(mGlobals::bUserSelected);
        QVERIFY(mGlobals::IsChooseOpen);
        QVERIFY(!mGlobals::MainWindowIsOpen);
        QCOMPARE(mGlobals::PrimaryFactor, 1);
        QCOMPARE(mGlobals::QuestionsRemaining, 10);
        QCOMPARE(mGlobals::TotalQuestions, 10);
        QVERIFY(mGlobals::isTimerOn);
        QCOMPARE(mGlobals::time, 0);
        QVERIFY(button(w, QStringLiteral("RadioButton1"))->isChecked());
        QVERIFY(button(w, QStringLiteral("RadioButton11"))->isChecked());
        QVERIFY(button(w, QStringLiteral("RadioButton17"))->isChecked());
        // Entries 0 and 101 keep their text, because the reset covers exactly 1 to 100.
        QCOMPARE(mGlobals::sAnsweredWrong[0], QStringLiteral("7x8=56"));
        QCOMPARE(mGlobals::sAnsweredWrong[101], QStringLiteral("7x8=56"));
        for (int i = 1; i <= 100; ++i)
            QVERIFY(mGlobals::sAnsweredWrong[size_t(i)].isEmpty());
        // Both preference files exist, so no preferences window opens alongside.
        QCOMPARE(wPreferences::existing(), nullptr);

        // The first pick after the opening is the pupil's and clicks.
        pick(button(w, QStringLiteral("RadioButton2")));
        // The earlier silence belongs to the opening only; the pupil's first pick clicks normally.
        QCOMPARE(rec().sounds, QStringList{QStringLiteral("correct")});
    }

    // The opening reads both files and relabels the window and the menus.
    void openingAppliesThePreferenceFiles()
    {
        // Sound "0" turns sound off and language "3" selects French, as the asserts below check.
        writePreferences("0", "3");
        ChooseLevel* w = openStartWindow();
        QVERIFY(mGlobals::bSoundOff);
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("French"));
        QVERIFY(mGlobals::bLanguagePrefFound);
        // The French title has a double space, matching the texts table.
        QCOMPARE(w->windowTitle(), QStringLiteral("Quorvane  de Vedavidirezari 5.3"));
        QCOMPARE(HelpMenu()->text(), QStringLiteral("Aide"));
        QCOMPARE(wPreferences::existing(), nullptr);
    }

    // Spot checks of the texts in each language.
    void texts_data()
    {
        // Besides the texts, the pixel sizes are checked, since some languages shrink fonts.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("factorBox");
        QTest::addColumn<QString>("random");
        QTest::addColumn<int>("randomSize");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::addColumn<int>("onOffSize");
        // Only German shrinks Random (to 12) and only Polish shrinks On/Off (to 14); all other
        // sizes stay 16.
        QTest::newRow("English") << "English" << "Quorvane Vedavidirezari 5.3" << "Initial Factor"
                                 << "Random" << 16 << "On" << "Off" << 16;
        QTest::newRow("Spanish") << "Spanish" << "Quorvane Multiplicación" << "El Factor Inicial"
                                 << "Azar" << 16 << "En" << "De" << 16;
        QTest::newRow("German") << "German" << "Quorvane Multiplikation 5.3" << "Anfangsfaktor"
                                << "Zufallsauswahl" << 12 << "Ein" << "Aus" << 16;
        QTest::newRow("French") << "French" << "Quorvane  de Vedavidirezari 5.3" << "Facteur initial"
                                << "Aléatoire" << 16 << "Oui" << "Non" << 16;
        QTest::newRow("Italian") << "Italian" << "Quorvane Vedavidirezari 5.3" << "Fattore Iniziale"
                                 << "Casuale" << 16 << "Acceso" << "Spento" << 16;
        QTest::newRow("Polish") << "Polish" << "Quorvane Vedavidirezari 5.3" << "Czynnik początkowy"
                                << "Losowo" << 16 << "Włączony" << "Wyłączony" << 14;
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, factorBox);
        QFETCH(QString, random);
        QFETCH(int, randomSize);
        QFETCH(QString, on);
        QFETCH(QString, off);
        QFETCH(int, onOffSize);
        ChooseLevel* w = openStartWindow();
        // From German first, so every size has to be written back.
        mGlobals::sLanguage = QStringLiteral("German");
        mGlobals::mChooseLevelLanguageUpdate();
        mGlobals::sLanguage = QStringLiteral("Polish");
        mGlobals::mChooseLevelLanguageUpdate();
        mGlobals::sLanguage = language;
        mGlobals::mChooseLevelLanguageUpdate();
        // A second call with the same language must leave the same texts and sizes.
        mGlobals::mChooseLevelLanguageUpdate();

        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->GroupBox1->title(), factorBox);
        QCOMPARE(w->RadioButton10->text(), random);
        QCOMPARE(w->RadioButton10->font().pixelSize(), randomSize);
        QCOMPARE(w->RadioButton17->text(), on);
        QCOMPARE(w->RadioButton18->text(), off);
        QCOMPARE(w->RadioButton17->font().pixelSize(), onOffSize);
        QCOMPARE(w->RadioButton18->font().pixelSize(), onOffSize);
        // Relabelling changes sizes but keeps the Geneva family.
        QCOMPARE(w->RadioButton10->font().family(), QStringLiteral("Geneva"));

        // A value that is none of the six changes nothing.
        mGlobals::sLanguage = QStringLiteral("english");
        mGlobals::mChooseLevelLanguageUpdate();
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->RadioButton10->font().pixelSize(), randomSize);
    }

    void otherBoxCaptions()
    {
        ChooseLevel* w = openStartWindow();
        // Box captions per language; Italian keeps the English "Timer".
        const struct { const char* language; const char* questions; const char* timer; } rows[] = {
            {"English", "Number of Questions", "Timer"}, {"Spanish", "Número de Problemas", "Temporizador"},
            {"German", "Aufgabenanzahl", "Stoppuhr"},    {"French", "Nombre de problèmes", "Minuterie"},
            {"Italian", "Numero di Problemi", "Timer"},  {"Polish", "Ilość zadań", "Zegar"},
        };
        // The languages are switched one after another on one window, so each row also overwrites
        // the previous captions.
        for (const auto& row : rows) {
            mGlobals::sLanguage = QString::fromUtf8(row.language);
            mGlobals::mChooseLevelLanguageUpdate();
            QCOMPARE(w->GroupBox2->title(), QString::fromUtf8(row.questions));
            QCOMPARE(w->GroupBox3->title(), QString::fromUtf8(row.timer));
        }
    }

    // The relabel routine never makes a start window appear.
    void relabelWithoutWindowCreatesNone()
    {
        // mChooseLevelLanguageUpdate with no start window open must leave existing() null rather
        // than create one.
        mGlobals::sLanguage = QStringLiteral("German");
        mGlobals::mChooseLevelLanguageUpdate();
        QCOMPARE(ChooseLevel::existing(), nullptr);
    }
};

VKT_TEST_MAIN(TestSetupWindow)
#include "test_setup_window.moc"
