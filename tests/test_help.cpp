// The help guide: which help file each topic link shows, the opening text,
// missing files, each file read only once, the web link, and the pointer
// over the links. Help files come from a fixture folder.
#include "app/App.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "reference/wHelp.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace vkt::test;

namespace {

QString fixtureFolder() { return homePath() + QStringLiteral("/Resources"); }

void writeHelpFile(const QString& name, const QString& text)
{
    writeFile(fixtureFolder() + QLatin1Char('/') + name, text.toUtf8());
}

// Every help file but HelpGuide6Mac.txt, each with a text of its own.
void writeFixture()
{
    QDir(fixtureFolder()).removeRecursively();
    for (int n : {0, 1, 2, 3, 5, 7})
        writeHelpFile(QStringLiteral("HelpGuide%1Mac.txt").arg(n),
                      QStringLiteral("Help file %1\nsecond line, é ł ü\n").arg(n));
    platform::resourceFolderOverride = fixtureFolder();
    Resources::releaseAll();
}

QString fixtureText(int n) { return QStringLiteral("Help file %1\nsecond line, é ł ü\n").arg(n); }

wHelp* openHelp()
{
    chooseMenuItem(QStringLiteral("HelpHelp"));
    return wHelp::existing();
}

QPlainTextEdit* textArea(QWidget* w) { return w->findChild<QPlainTextEdit*>(QStringLiteral("efHelp")); }

void clickLink(QWidget* w, const QString& name)
{
    QLabel* link = w->findChild<QLabel*>(name);
    QVERIFY2(link, qPrintable(name));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, 10));
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        startApp();
        writeFixture();
    }
    void cleanupTestCase() { resetAll(); }

    void topicShowsItsFile_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("General Information") << QString("StaticText1") << QString("General Information") << fixtureText(1);
        QTest::newRow("System Requirements") << QString("StaticText2") << QString("System Requirements") << fixtureText(2);
        QTest::newRow("What's new") << QString("StaticText3") << QString("What's new in this version?") << fixtureText(3);
        QTest::newRow("Support") << QString("StaticText6") << QString("Support") << fixtureText(5);
        QTest::newRow("Use and Distribution, file missing") << QString("StaticText7") << QString("Use and Distribution") << QString();
        QTest::newRow("Other Titles") << QString("StaticText8") << QString("Other Titles") << fixtureText(7);
    }

    // The window opens on the opening text; a topic link replaces it with its
    // own file's text, in the interface font, plain, black; a missing file
    // shows an empty area and no message.
    void topicShowsItsFile()
    {
        QFETCH(QString, link);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        mGlobals::sLanguage = QStringLiteral("German");
        wHelp* w = openHelp();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QPlainTextEdit* area = textArea(w);
        QCOMPARE(area->toPlainText(), fixtureText(0));

        QLabel* label = w->findChild<QLabel*>(link);
        QCOMPARE(label->text(), caption); // English in every language
        QVERIFY(label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        clickLink(w, link);
        QCOMPARE(area->toPlainText(), expected);
        QCOMPARE(area->font().family(), QStringLiteral("Geneva"));
        QCOMPARE(area->font().pixelSize(), 12);
        QCOMPARE(area->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(rec().messages.isEmpty());
        QVERIFY(rec().urls.isEmpty());
    }

    // The text area takes no typing and shows plain text, markup included.
    void textAreaIsPlainAndReadOnly()
    {
        writeHelpFile(QStringLiteral("HelpGuide0Mac.txt"), QStringLiteral("<b>bold?</b> & more"));
        Resources::releaseAll();
        wHelp* w = openHelp();
        QPlainTextEdit* area = textArea(w);
        QVERIFY(area->isReadOnly());
        QCOMPARE(area->toPlainText(), QStringLiteral("<b>bold?</b> & more"));
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("xyz"));
        QTest::keyClick(area, Qt::Key_Backspace);
        QCOMPARE(area->toPlainText(), QStringLiteral("<b>bold?</b> & more"));
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // The Help command while the window is open keeps the chosen topic;
    // closing and opening again starts over with the opening text.
    void reopeningShowsOpeningText()
    {
        wHelp* w = openHelp();
        clickLink(w, QStringLiteral("StaticText6"));
        QCOMPARE(textArea(w)->toPlainText(), fixtureText(5));

        QCOMPARE(openHelp(), w);
        QCOMPARE(textArea(w)->toPlainText(), fixtureText(5));

        closeFromWindowManager(w);
        QVERIFY(!mGlobals::bHelpGuideIsOpen);
        flushDeletes();
        wHelp* again = openHelp();
        QVERIFY(again);
        QCOMPARE(textArea(again)->toPlainText(), fixtureText(0));
    }

    // Each file is read once per run: later changes on disk, and a file that
    // appears later, are not seen.
    void filesAreReadOnce()
    {
        wHelp* w = openHelp();
        clickLink(w, QStringLiteral("StaticText1"));
        clickLink(w, QStringLiteral("StaticText7")); // missing now
        QCOMPARE(textArea(w)->toPlainText(), QString());

        writeHelpFile(QStringLiteral("HelpGuide0Mac.txt"), QStringLiteral("changed 0"));
        writeHelpFile(QStringLiteral("HelpGuide1Mac.txt"), QStringLiteral("changed 1"));
        writeHelpFile(QStringLiteral("HelpGuide6Mac.txt"), QStringLiteral("arrived 6"));

        clickLink(w, QStringLiteral("StaticText1"));
        QCOMPARE(textArea(w)->toPlainText(), fixtureText(1));
        clickLink(w, QStringLiteral("StaticText7"));
        QCOMPARE(textArea(w)->toPlainText(), QString());
        closeFromWindowManager(w);
        flushDeletes();
        QCOMPARE(textArea(openHelp())->toPlainText(), fixtureText(0));
    }

    // A press on a link acts when the button comes up, wherever it is then.
    void topicActsOnReleaseAnywhere()
    {
        wHelp* w = openHelp();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLabel* link = w->findChild<QLabel*>(QStringLiteral("StaticText2"));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(textArea(w)->toPlainText(), fixtureText(0));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(400, 300)); // over the text area
        QCOMPARE(textArea(w)->toPlainText(), fixtureText(2));
    }

    // The web link shows the home-page address and opens the web page.
    void webLinkOpensWebPage()
    {
        wHelp* w = openHelp();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLabel* link = w->findChild<QLabel*>(QStringLiteral("StaticText9"));
        QCOMPARE(link->text(), QString::fromUtf8(Settings::kProductHomePage));
        QVERIFY(link->alignment() & Qt::AlignHCenter);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(240, 10));
        QCOMPARE(rec().urls, QList<QUrl>{QUrl(QString::fromUtf8(Settings::kProductWebPage))});
        QVERIFY(QUrl(QString::fromUtf8(Settings::kProductWebPage)) != QUrl(link->text()));
        QCOMPARE(textArea(w)->toPlainText(), fixtureText(0));
    }

    void pointingHandOverEveryLink()
    {
        wHelp* w = openHelp();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText6", "StaticText7",
                                 "StaticText8", "StaticText9"}) {
            QLabel* link = w->findChild<QLabel*>(QLatin1String(name));
            QTest::mouseMove(link, QPoint(10, 10));
            QTRY_COMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseMove(w->content(), QPoint(100, 260)); // empty space under the topics
            QTRY_COMPARE(link->cursor().shape(), Qt::ArrowCursor);
        }
    }

    // The help texts that ship with the program are all there and not empty.
    void shippedHelpTextsExist()
    {
        platform::resourceFolderOverride.clear();
        Resources::releaseAll();
        for (QString (*text)() : {HelpGuide0Mac, HelpGuide1Mac, HelpGuide2Mac, HelpGuide3Mac, HelpGuide5Mac,
                                  HelpGuide6Mac, HelpGuide7Mac})
            QVERIFY(text().size() > 100);
    }
};

VKT_TEST_MAIN(TestHelp)
#include "test_help.moc"
