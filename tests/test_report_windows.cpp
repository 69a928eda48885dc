// The score report through the results windows' real close path: Again,
// the Quit button and the Quit menu item, with the companion in use or not.
// Datagrams are recorded where the program hands them to the network module.

#include "app/App.h"
#include "core/Program.h"
#include "core/mGlobals.h"
#include "results/Companion.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "results/myEasyUDPSocket.h"
#include "setup/ChooseLevel.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>

using namespace vkt::test;

namespace {

const QString kGroup = QStringLiteral("235.148.248.120"); // the group "room12"

// Start-up with or without the key file, then the state the drill leaves
// at the end of a round, then the results window the drill would open.
DesignedWindow* finishRound(bool withWrongAnswers, bool companion, const QString& language, bool timerOn)
{
    resetAll();
    if (companion)
        writeFile(programPath() + QStringLiteral("/TallykeepKeyFile"), "Tallykeep\r\nroom12\r\n");
    App::instance()->Event_Open();
    // The key file is read once, at start-up.
    QFile::remove(programPath() + QStringLiteral("/TallykeepKeyFile"));

    mGlobals::sLanguage = language;
    mGlobals::TotalQuestions = 10;
    mGlobals::Score = withWrongAnswers ? 9 : 10;
    mGlobals::PrimaryFactor = 7;
    mGlobals::isTimerOn = timerOn;
    mGlobals::time = 42;
    mGlobals::QuestionsRemaining = 1;
    mGlobals::CurrentQuestion = 10;
    if (withWrongAnswers)
        mGlobals::recordWrongAnswer(4, QStringLiteral("7x8=56"));
    DesignedWindow* window = nullptr;
    if (withWrongAnswers)
        window = EndGame2::instance();
    else
        window = EndGame::instance();
    window->Show();
    return window;
}

// Types as the pupil would, one key per character (accented ones included).
void typeText(QWidget* field, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

bool resultsWindowOpen()
{
    return EndGame::existing() || EndGame2::existing() || mGlobals::bEndGameIsOpen || mGlobals::bEndGame2IsOpen;
}

void leave(DesignedWindow* window, const QString& how)
{
    if (how == QLatin1String("Again"))
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PushButton1")), Qt::LeftButton);
    else if (how == QLatin1String("Quit button"))
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PushButton2")), Qt::LeftButton);
    else
        QVERIFY(chooseMenuItem(QStringLiteral("FileQuit")));
    flushDeletes();
}

// The report line carried by a datagram, after checking its frame.
QString reportLine(const Datagram& d)
{
    if (d.data.size() < 8)
        return QStringLiteral("<short datagram>");
    if (qFromBigEndian<qint32>(d.data.constData()) != d.data.size()
        || qFromBigEndian<qint32>(d.data.constData() + 4) != 510)
        return QStringLiteral("<bad frame>");
    return mGlobals::mEncodeWordReverse(QString::fromUtf8(d.data.mid(8)));
}

} // namespace

class TestReportWindows : public QObject
{
    Q_OBJECT
private slots:
    void reportedOnceOnClosing_data();
    void reportedOnceOnClosing();
    void nothingSentWithoutCompanion_data();
    void nothingSentWithoutCompanion();
};

void TestReportWindows::reportedOnceOnClosing_data()
{
    QTest::addColumn<bool>("wrongAnswers");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");

    const QString endGame = QStringLiteral(
        "Pat,Quorvane Vedavidirezari 5.3,You scored 10 out of 10 questions using 7 as the initial factor. "
        "Your time was 42 seconds., 12/14/26  9:41 AM");
    const QString endGame2 = QStringLiteral(
        "Pat,Quorvane Vedavidirezari 5.3,You scored 9 out of 10 questions using 7 as the initial factor. "
        "Your time was 42 seconds. 12/14/26  9:41 AM");
    for (const char* exit : {"Again", "Quit button", "Quit menu"}) {
        QTest::addRow("EndGame, %s", exit) << false << exit << "English" << true << "Pat" << endGame;
        QTest::addRow("EndGame2, %s", exit) << true << exit << "English" << true << "Pat" << endGame2;
    }
    QTest::newRow("EndGame, no name") << false << "Again" << "English" << true << ""
                                      << "NoName," + endGame.mid(4);
    QTest::newRow("EndGame2, comma in the name") << true << "Again" << "English" << true << "Lee, Pat"
                                                 << "Lee, " + endGame2;
    // The hidden time line keeps its designed English text.
    QTest::newRow("EndGame, German, timer off")
        << false << "Again" << "German" << false << "Pat"
        << QString::fromUtf8("Pat,Quorvane Vedavidirezari 5.3,Sie haben 10 von 10 Aufgaben mit dem Anfangsfaktor 7 "
                             "richtig beantwortet. Your time was __ seconds., 12/14/26  9:41 AM");
    QTest::newRow("EndGame2, French accents")
        << true << "Quit button" << "French" << true << QString::fromUtf8("Zoë")
        << QString::fromUtf8("Zoë,Quorvane Vedavidirezari 5.3,Tu as bien répondu à 9 problèmes sur 10 avec 7 "
                             "comme facteur initial. Tu as mis 42 secondes. 12/14/26  9:41 AM");
    // Names of the field's full length go whole; the field takes no more.
    QTest::newRow("EndGame, 45 characters")
        << false << "Again" << "English" << true << QString(60, QLatin1Char('W'))
        << QString(45, QLatin1Char('W')) + endGame.mid(3);
    QTest::newRow("EndGame2, 50 characters")
        << true << "Again" << "English" << true << QString(60, QLatin1Char('W'))
        << QString(50, QLatin1Char('W')) + endGame2.mid(3);
}

void TestReportWindows::reportedOnceOnClosing()
{
    QFETCH(bool, wrongAnswers);
    QFETCH(QString, exit);
    QFETCH(QString, language);
    QFETCH(bool, timerOn);
    QFETCH(QString, typed);
    QFETCH(QString, line);

    DesignedWindow* window = finishRound(wrongAnswers, true, language, timerOn);
    QVERIFY(mGlobals::bTallykeepActive);
    auto* name = window->findChild<QLineEdit*>(QStringLiteral("EditField1"));
    QVERIFY(name && name->isEnabled()); // opened ready for the name
    typeText(name, typed);
    QVERIFY(rec().datagrams.isEmpty());

    leave(window, exit);

    QVERIFY(!resultsWindowOpen());
    QCOMPARE(rec().datagrams.size(), 1);
    const Datagram& d = rec().datagrams.at(0);
    QCOMPARE(d.group, QHostAddress(kGroup));
    QCOMPARE(d.port, quint16(5563));
    QCOMPARE(reportLine(d), line);
    QCOMPARE(d.data, EasyUDPSocket::CreatePacket(510, mGlobals::mEncodeWordReverse(line)));

    if (exit == QLatin1String("Again")) {
        // The start window opened first and reset the round; the line still
        // tells the finished one.
        QVERIFY(ChooseLevel::existing());
        QCOMPARE(mGlobals::time, 0);
        QVERIFY(!mGlobals::anyWrongAnswer());
        QVERIFY(!Program::quitRequested());
    } else {
        QVERIFY(Program::quitRequested());
        QCOMPARE(Program::exitCode(), 0);
        // Quitting again reports nothing more.
        chooseMenuItem(QStringLiteral("FileQuit"));
        Program::quit(0);
        QCOMPARE(rec().datagrams.size(), 1);
    }
}

void TestReportWindows::nothingSentWithoutCompanion_data()
{
    QTest::addColumn<bool>("wrongAnswers");
    QTest::addColumn<QString>("exit");
    for (const char* exit : {"Again", "Quit button", "Quit menu"}) {
        QTest::addRow("EndGame, %s", exit) << false << exit;
        QTest::addRow("EndGame2, %s", exit) << true << exit;
    }
}

void TestReportWindows::nothingSentWithoutCompanion()
{
    QFETCH(bool, wrongAnswers);
    QFETCH(QString, exit);

    DesignedWindow* window = finishRound(wrongAnswers, false, QStringLiteral("English"), true);
    QVERIFY(!mGlobals::bTallykeepActive);
    QVERIFY(wrongAnswers ? mGlobals::bEndGame2IsOpen : mGlobals::bEndGameIsOpen);
    // The pupil may still grow the window and type a name.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PushButton3")), Qt::LeftButton);
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("EditField1")), QStringLiteral("Pat"));

    leave(window, exit);

    QVERIFY(!resultsWindowOpen());
    QVERIFY(rec().datagrams.isEmpty());
}

VKT_TEST_MAIN(TestReportWindows)
#include "test_report_windows.moc"
