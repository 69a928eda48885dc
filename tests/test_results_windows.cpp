// The results windows as a pupil meets them: the opening with and without
// the companion, the print sequence with its two window heights, a real
// printed page, Again and Quit, and relabelling while the window is open.
#include "app/App.h"
#include "core/Program.h"
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "results/Companion.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "core/FittingControls.h"
#include "setup/ChooseLevel.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace vkt::test;

namespace {

// Expectations for one results window: content heights before and after growing, and the sound it
// plays on opening.
struct Kind {
    // True selects EndGame2, which needs wrong answers recorded before it opens.
    bool withWrong;  // EndGame2
    int shortHeight;
    int grownHeight;
    const char* sound;
};
// EndGame: 287 pixels tall short, 447 grown.
const Kind kEndGame{false, 287, 447, "sndPerfectScore1"};
// EndGame2 is taller in both states: 412 short and 590 grown.
const Kind kEndGame2{true, 412, 590, "chime"};

// Always English; tests that need another language set it afterwards.
void setRound(int score, int total, int factor, bool timerOn, int seconds)
{
    mGlobals::sLanguage = QStringLiteral("English");
    mGlobals::Score = score;
    mGlobals::TotalQuestions = total;
    mGlobals::PrimaryFactor = factor;
    mGlobals::isTimerOn = timerOn;
    mGlobals::time = seconds;
}

// With these set, the windows are expected to open grown with the name field ready, and to send a
// report datagram when a round ends.
void useCompanion()
{
    mGlobals::bTallykeepActive = true;
    mGlobals::sTallykeepProgID = QStringLiteral("TESTGROUP1");
}

// Opens the window of the kind as the drill's end of round does.
DesignedWindow* open(bool withWrong)
{
    // EndGame needs no wrong answers recorded.
    if (!withWrong)
        return EndGame::instance();
    // Two facts at questions 4 and 9, which EndGame2 lists in that order.
    mGlobals::sAnsweredWrong[4] = QStringLiteral("7x8=56");
    mGlobals::sAnsweredWrong[9] = QStringLiteral("7x6=42");
    return EndGame2::instance();
}

DesignedWindow* openResults(bool withWrong)
{
    DesignedWindow* w = open(withWrong);
    // Show() makes the window visible, which the visibility and focus checks rely on.
    w->Show();
    return w;
}

DesignedWindow* existingResults()
{
    // EndGame is looked at first; null only when neither window exists.
    if (EndGame* w = EndGame::existing())
        return w;
    return EndGame2::existing();
}

// The global open flag each window is expected to keep in step with its life.
bool openFlag(bool withWrong) { return withWrong ? mGlobals::bEndGame2IsOpen : mGlobals::bEndGameIsOpen; }

template <class T = QWidget>
T* control(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    // qFatal stops the whole run, so a misnamed control cannot pass unnoticed as a null pointer.
    if (!c)
        qFatal("no control %s", name);
    return c;
}
QPushButton* button(QWidget* w, const char* name) { return control<QPushButton>(w, name); }
QLineEdit* nameField(QWidget* w) { return control<QLineEdit>(w, "EditField1"); }
// Text of a label looked up by name, through control().
QString text(QWidget* w, const char* name) { return control<QLabel>(w, name)->text(); }

// The report line of the last datagram, unscrambled.
QString lastReportLine()
{
    // No datagram recorded gives an empty string.
    if (rec().datagrams.isEmpty())
        return QString();
    // The report text follows the first 8 bytes of the datagram and is passed through
    // mEncodeWordReverse before comparing.
    return mGlobals::mEncodeWordReverse(QString::fromUtf8(rec().datagrams.last().data.mid(8)));
}

QString pdfText(const QString& path)
{
    QProcess p;
    // pdftotext writes the page text to standard output when given "-" as output.
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Waits at most 20 seconds; on a timeout the text is empty and the later order checks fail.
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPageCount(const QString& path)
{
    QFile file(path);
    // -1 when the PDF cannot be read, so a missing file cannot pass a page-count check.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Counts "/Type /Page" objects; the negative lookahead leaves out "/Type /Pages".
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

// m_tmp holds the PDFs written by the print tests and lives as long as the test object.
class TestResultsWindows : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Shared data for tests that vary only by window. It is not a slot, so QtTest does not run it
    // as a test.
    void kinds()
    {
        QTest::addColumn<bool>("withWrong");
        QTest::newRow("EndGame") << false;
        QTest::newRow("EndGame2") << true;
    }

private slots:
    void init()
    {
        // Default round: 10 of 10, factor 7, timer on, 42 seconds; tests change it as they need.
        startApp();
        setRound(10, 10, 7, true, 42);
    }
    void cleanup() { resetAll(); }

    // Opening: size, sound, button row, the name row out of sight and
    // disabled; with the companion, grown and ready for the name.
    void opening_data()
    {
        QTest::addColumn<bool>("withWrong");
        QTest::addColumn<bool>("companion");
        QTest::addColumn<bool>("soundOff");
        QTest::newRow("EndGame") << false << false << false;
        QTest::newRow("EndGame2") << true << false << false;
        QTest::newRow("EndGame sound off") << false << false << true;
        // The companion row with sound off, checking that growing and silence combine.
        QTest::newRow("EndGame2 sound off, companion") << true << true << true;
        QTest::newRow("EndGame companion") << false << true << false;
        QTest::newRow("EndGame2 companion") << true << true << false;
    }
    void opening()
    {
        QFETCH(bool, withWrong);
        QFETCH(bool, companion);
        QFETCH(bool, soundOff);
        // The kind's heights and sound are the expectations for this window.
        const Kind& kind = withWrong ? kEndGame2 : kEndGame;
        if (companion)
            useCompanion();
        mGlobals::bSoundOff = soundOff;

        DesignedWindow* w = openResults(withWrong);
        QVERIFY(openFlag(withWrong));
        // rec() records each sound played; with sound off nothing is played.
        QCOMPARE(rec().sounds, soundOff ? QStringList() : QStringList{QLatin1String(kind.sound)});
        // Both windows share a content width of 817.
        QCOMPARE(w->content()->width(), 817);
        QCOMPARE(w->content()->height(), companion ? kind.grownHeight : kind.shortHeight);
        // Canvas1 shows a picture loaded from resources.
        QVERIFY(!control<QLabel>(w, "Canvas1")->pixmap().isNull());

        QPushButton* print = button(w, "PushButton3");
        QPushButton* printPage = button(w, "PushButton4");
        QCOMPARE(button(w, "PushButton1")->text(), QStringLiteral("Again"));
        QCOMPARE(button(w, "PushButton2")->text(), QStringLiteral("Quit"));
        QCOMPARE(print->text(), QStringLiteral("Print"));
        // Short state: only the first Print is usable; the page button is disabled, reads "OK",
        // and the name row sits out of view.
        if (!companion) {
            QVERIFY(print->isVisible() && print->isEnabled());
            QVERIFY(!printPage->isEnabled());
            QCOMPARE(printPage->text(), QStringLiteral("OK"));
            QVERIFY(!nameField(w)->isEnabled());
            // Before any Print, StaticText4 keeps its designed text.
            QCOMPARE(text(w, "StaticText4"), QStringLiteral("Time and Date"));
            // The name row lies below the bottom edge.
            QVERIFY(nameField(w)->geometry().top() >= w->content()->height());
        } else {
            // Grown state: the page button replaces the first Print and is relabelled Print.
            QVERIFY(!print->isVisible());
            QVERIFY(printPage->isVisible() && printPage->isEnabled());
            QCOMPARE(printPage->text(), QStringLiteral("Print"));
            QVERIFY(nameField(w)->isEnabled());
            QCOMPARE(w->focusWidget(), nameField(w));
            // The stamped date and time come from the fixed short date and time values in rec().
            QCOMPARE(text(w, "StaticText4"), QStringLiteral("12/14/26  9:41 AM"));
            // The whole name row is in view.
            QVERIFY(w->content()->rect().contains(control(w, "StaticText4")->geometry()));
            QVERIFY(w->content()->rect().contains(control(w, "PushButton4")->geometry()));
        }

        // No close box: the window manager cannot close it.
        closeFromWindowManager(w);
        // The window is still the open one and its flag is still set.
        QCOMPARE(existingResults(), w);
        QVERIFY(openFlag(withWrong));
    }

    // In every language every text fits its control, with the longest
    // numbers a round can give: a text too wide for its box is drawn
    // smaller, while the control keeps its designed text size.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("factor");
        // Factor 12 gives the longest numeric factor sentence, and 999 gives the random wording.
        for (const char* language : mGlobals::kLanguages)
            for (int factor : {12, 999})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language)).arg(factor)))
                    << QString::fromLatin1(language) << factor;
    }
    void textsFitTheirControls()
    {
        QFETCH(QString, language);
        QFETCH(int, factor);
        // The companion makes both windows open grown, so the name row is laid out as well.
        useCompanion();
        // A full score out of 100 and 32000 seconds, "533:20", give the longest numbers a round
        // can put in the sentences.
        setRound(100, 100, factor, true, 32000);
        mGlobals::sLanguage = language;
        // Each window in turn; the int converts to the bool that openResults takes.
        for (int withWrong = 0; withWrong < 2; ++withWrong) {
            DesignedWindow* w = openResults(withWrong);
            for (FittingLabel* l : w->findChildren<FittingLabel*>()) {
                const QFontMetrics drawn(l->drawnFont());
                // The text is measured in the font actually drawn, inside the label's width and a
                // very tall box, wrapping only when the label wraps.
                const QRect needed = drawn.boundingRect(QRect(0, 0, l->width(), 10000),
                                                        int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0),
                                                        l->text());
                QVERIFY2(needed.width() <= l->width() && needed.height() <= l->height(), qPrintable(l->text()));
            }
            for (FittingButton* b : w->findChildren<FittingButton*>()) {
                // A button's text must fit with 12 pixels left for its margins.
                QVERIFY2(QFontMetrics(b->drawnFont()).horizontalAdvance(b->text()) <= b->width() - 12, qPrintable(b->text()));
                // Shrinking changes only the drawn font; the button's own font keeps pixel size
                // 24.
                QCOMPARE(b->font().pixelSize(), 24);
            }
            // Italian uses 24, French and Spanish 32, the others 36, as in the language sizes
            // test.
            const int large = language == QLatin1String("Italian") ? 24 : language == QLatin1String("French") || language == QLatin1String("Spanish") ? 32 : 36;
            QCOMPARE(control(w, "StaticText1")->font().pixelSize(), large);
            w->close();
            // Deferred deletes run so that the next openResults builds a new window.
            flushDeletes();
        }
    }

    // The name field's length limit: 45 characters in EndGame, 50 in EndGame2.
    void nameLimit_data() { kinds(); }
    void nameLimit()
    {
        QFETCH(bool, withWrong);
        DesignedWindow* w = openResults(withWrong);
        // The name field is disabled until the first Print grows the window.
        QTest::mouseClick(button(w, "PushButton3"), Qt::LeftButton);
        // 60 characters are typed, more than either limit.
        QTest::keyClicks(nameField(w), QString(60, QLatin1Char('a')));
        QCOMPARE(nameField(w)->text().size(), withWrong ? 50 : 45);
    }

    // First Print grows the window and stamps the date and time; Return in
    // the name field asks for a page; Cancel prints nothing and shrinks the
    // window; the next pass keeps the name and takes a new date and time.
    void printSequence_data() { kinds(); }
    void printSequence()
    {
        QFETCH(bool, withWrong);
        const Kind& kind = withWrong ? kEndGame2 : kEndGame;
        // With printCancels set, each page request ends as if the print dialog was cancelled.
        rec().printCancels = true;
        DesignedWindow* w = openResults(withWrong);
        // The gap between window and content heights; checking it after each resize shows only the
        // content changes height.
        const int frameExtra = w->height() - w->content()->height();
        QPushButton* print = button(w, "PushButton3");
        QPushButton* printPage = button(w, "PushButton4");

        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(w->content()->height(), kind.grownHeight);
        QCOMPARE(w->height() - w->content()->height(), frameExtra);
        QVERIFY(!print->isVisible());
        QVERIFY(printPage->isVisible() && printPage->isEnabled());
        QVERIFY(nameField(w)->isEnabled());
        QCOMPARE(w->focusWidget(), nameField(w));
        QCOMPARE(text(w, "StaticText4"), QStringLiteral("12/14/26  9:41 AM"));

        QTest::keyClicks(nameField(w), QStringLiteral("Ann"));
        // Return in the name field triggers the default button, the page button, and a page is
        // requested.
        QTest::keyClick(nameField(w), Qt::Key_Return);
        QCOMPARE(rec().pagesAsked, 1);
        QCOMPARE(w->content()->height(), kind.shortHeight);
        QCOMPARE(w->height() - w->content()->height(), frameExtra);
        QVERIFY(print->isVisible() && print->isEnabled());
        QVERIFY(!printPage->isVisible());
        QVERIFY(!printPage->isEnabled());
        QVERIFY(nameField(w)->isEnabled());
        QCOMPARE(nameField(w)->text(), QStringLiteral("Ann"));
        // The cancelled page leaves the name and the stamped date in place.
        QCOMPARE(text(w, "StaticText4"), QStringLiteral("12/14/26  9:41 AM"));

        // The page button is out of play until Print is pressed again.
        QTest::keyClick(nameField(w), Qt::Key_Return);
        // The page button is disabled now, so Return asks for no page.
        QCOMPARE(rec().pagesAsked, 1);

        // New fixed date and time values; the next Print must restamp with them.
        rec().shortDate = QStringLiteral("12/15/26");
        rec().shortTime = QStringLiteral("8:05 AM");
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(text(w, "StaticText4"), QStringLiteral("12/15/26  8:05 AM"));
        QCOMPARE(nameField(w)->text(), QStringLiteral("Ann"));
        QCOMPARE(w->content()->height(), kind.grownHeight);
        // Clicking the page button also requests a page and shrinks the window again.
        QTest::mouseClick(printPage, Qt::LeftButton);
        QCOMPARE(rec().pagesAsked, 2);
        QCOMPARE(w->content()->height(), kind.shortHeight);
        // The window stays open after printing.
        QVERIFY(openFlag(withWrong));
    }

    // The second Print button is the window's one default button, and the
    // name field shows its focus ring, outside its border, while it has the focus.
    void defaultButtonAndNameFieldRing_data() { kinds(); }
    void defaultButtonAndNameFieldRing()
    {
        QFETCH(bool, withWrong);
        DesignedWindow* w = openResults(withWrong);
        // The window must be active for the focus checks to hold.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QPushButton* printPage = button(w, "PushButton4");
        // Only PushButton4 is a default button, even before it is visible.
        QCOMPARE(defaultButtons(w), QList<QPushButton*>{printPage});

        QLineEdit* name = nameField(w);
        QVERIFY(name->hasFrame());
        const QRect box = name->geometry();
        const QColor highlight = name->palette().color(QPalette::Active, QPalette::Highlight);
        // Grabs the content anew on each call, so it reflects the current focus.
        auto pixel = [w](const QPoint& at) { return w->content()->grab().toImage().pixelColor(at); };

        QTest::mouseClick(button(w, "PushButton3"), Qt::LeftButton);
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(defaultButtons(w), QList<QPushButton*>{printPage});
        QCOMPARE(name->geometry(), box);
        // The ring lies 2 pixels outside each side of the field, while the field's own geometry
        // stays the same.
        for (const QPoint& outside : {QPoint(box.left() - 2, box.center().y()), QPoint(box.right() + 2, box.center().y()),
                                      QPoint(box.center().x(), box.top() - 2), QPoint(box.center().x(), box.bottom() + 2)})
            QCOMPARE(pixel(outside), highlight);

        button(w, "PushButton1")->setFocus(); // the name field loses the focus
        QTRY_VERIFY(!name->hasFocus());
        // Without the focus, the same point is white background.
        QCOMPARE(pixel(QPoint(box.left() - 2, box.center().y())), QColor(Qt::white));
    }

    // One real page to PDF: one page, the page text line by line (the name
    // without the control characters it was given), the web address at the foot.
    void printedPage_data()
    {
        QTest::addColumn<bool>("withWrong");
        QTest::addColumn<bool>("picturesMissing");
        QTest::newRow("EndGame") << false << false;
        QTest::newRow("EndGame2") << true << false;
        QTest::newRow("EndGame, pictures missing") << false << true;
        QTest::newRow("EndGame2, pictures missing") << true << true;
    }
    void printedPage()
    {
        QFETCH(bool, withWrong);
        QFETCH(bool, picturesMissing);
        if (picturesMissing) {
            // A resource folder that does not exist; releaseAll drops pictures already loaded, so
            // the window builds without them.
            platform::resourceFolderOverride = m_tmp.path() + QStringLiteral("/no-resources");
            Resources::releaseAll();
        }
        // One PDF per data row, named after the row; a file left over from an earlier run is
        // removed first so the exists check means this run wrote it.
        const QString pdf = m_tmp.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        QFile::remove(pdf);
        // The page is not cancelled and goes to this PDF path.
        rec().printCancels = false;
        rec().pdfPath = pdf;
        setRound(18, 20, 7, true, 90);
        mGlobals::isTimerOn = !withWrong; // EndGame2 prints the hidden designed time line

        DesignedWindow* w = openResults(withWrong);
        // Canvas1 has no picture exactly when the pictures are missing; the page must still print.
        QCOMPARE(control<QLabel>(w, "Canvas1")->pixmap().isNull(), picturesMissing);
        QTest::mouseClick(button(w, "PushButton3"), Qt::LeftButton);
        // A name with a tab and a newline in it.
        nameField(w)->setText(QStringLiteral("A\tn\nn"));
        QTest::mouseClick(button(w, "PushButton4"), Qt::LeftButton);
        QCOMPARE(rec().pagesAsked, 1);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(pdfPageCount(pdf), 1);

        // The page count is checked even without pdftotext; only the text checks are skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed: the page's text is not checked");
        const QString page = pdfText(pdf);
        // Expected pieces in page order: name, date, score, factor, then the time line or the
        // list, then the web address.
        QStringList expected{QStringLiteral("Ann"), QStringLiteral("12/14/26"),
                             QStringLiteral("You scored 18 out of 20 questions"),
                             QStringLiteral("using 7 as the initial factor.")};
        if (withWrong)
            expected << QStringLiteral("Your time was __ seconds.") << QStringLiteral("Problems answered incorrectly:")
                     << QStringLiteral("7x8=56") << QStringLiteral("7x6=42");
        else
            expected << QStringLiteral("Your time was 1:30.");
        expected << QStringLiteral("www.vedavidirezari.example");
        // Each piece is searched after the end of the previous one, so both presence and order are
        // checked.
        int from = 0;
        for (const QString& piece : expected) {
            const int at = page.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("'%1' missing or out of order in:\n%2").arg(piece, page)));
            from = at + piece.size();
        }
        // The control characters are dropped rather than drawn as spaces.
        QVERIFY(!page.contains(QStringLiteral("A n")));
    }

    // Page positions: the text of EndGame2 starts 10 points lower than that
    // of EndGame; both start at the left edge of the web address line, which
    // lies at the same place on both pages.
    void pagePositions()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        rec().printCancels = false;
        // -1 marks a word that was not found.
        struct Box { double x = -1, y = -1; };
        const auto wordBox = [](const QString& pdf, const QString& word) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
            p.waitForFinished(20000);
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            // pdftotext -bbox writes one word element per word; the regex takes xMin and yMax of
            // the exact word.
            const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" "
                                                       "yMax=\"([0-9.]+)\">%1</word>").arg(QRegularExpression::escape(word)));
            const QRegularExpressionMatch m = re.match(html);
            return m.hasMatch() ? Box{m.captured(1).toDouble(), m.captured(2).toDouble()} : Box{};
        };
        Box you[2], web[2];
        // Both windows print in turn, each to its own PDF.
        for (int withWrong = 0; withWrong < 2; ++withWrong) {
            rec().pdfPath = m_tmp.filePath(QStringLiteral("positions%1.pdf").arg(withWrong));
            DesignedWindow* w = openResults(withWrong);
            QTest::mouseClick(button(w, "PushButton3"), Qt::LeftButton);
            QTest::mouseClick(button(w, "PushButton4"), Qt::LeftButton);
            w->close();
            flushDeletes();
            you[withWrong] = wordBox(rec().pdfPath, QStringLiteral("You"));
            web[withWrong] = wordBox(rec().pdfPath, QStringLiteral("www.vedavidirezari.example"));
            // A positive y means both words were found on the page.
            QVERIFY(you[withWrong].y > 0 && web[withWrong].y > 0);
        }
        // EndGame2's text starts 10 points lower, within half a point.
        QVERIFY(qAbs(you[1].y - you[0].y - 10) < 0.5);
        QVERIFY(qAbs(web[1].y - web[0].y) < 0.5);
        // In each page the text's left edge matches the web address line within 1.5 points.
        QVERIFY(qAbs(you[0].x - web[0].x) < 1.5);
        QVERIFY(qAbs(you[1].x - web[1].x) < 1.5);
    }

    // The window closed while the print dialog is up, and also deleted as
    // the dialog's own event loop would: the page handler neither brings a
    // new window back nor touches the closed one; the round is reported once.
    void closedDuringPrintDialog_data()
    {
        QTest::addColumn<bool>("withWrong");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("EndGame") << false << false;
        QTest::newRow("EndGame2") << true << false;
        QTest::newRow("EndGame, deleted") << false << true;
        QTest::newRow("EndGame2, deleted") << true << true;
    }
    void closedDuringPrintDialog()
    {
        QFETCH(bool, withWrong);
        QFETCH(bool, deleted);
        useCompanion();
        // QPointer becomes null once the window is deleted, which the final check relies on.
        QPointer<DesignedWindow> w = openResults(withWrong);
        // The companion has already enabled the name field, so the name can be typed at once.
        QTest::keyClicks(nameField(w), QStringLiteral("Ann"));
        int asked = 0;
        // Stands in for the print dialog: it closes whichever results window is open, optionally
        // runs the deferred deletes as the dialog's event loop would, and returns no printer as a
        // cancelled dialog does.
        platform::askForPage = [&]() -> std::unique_ptr<QPrinter> {
            ++asked;
            if (DesignedWindow* open = existingResults())
                open->close();
            if (deleted)
                flushDeletes();
            return nullptr;
        };

        QTest::mouseClick(button(w, "PushButton4"), Qt::LeftButton);
        // The dialog was asked for exactly once.
        QCOMPARE(asked, 1);
        QCOMPARE(EndGame::existing(), nullptr);
        QCOMPARE(EndGame2::existing(), nullptr);
        QVERIFY(!openFlag(withWrong));
        // The round is reported once, with the typed name first.
        QCOMPARE(rec().datagrams.size(), 1);
        QVERIFY(lastReportLine().startsWith(QStringLiteral("Ann,")));
        flushDeletes();
        // After deletes run, the window has been deleted.
        QVERIFY(!w);
    }

    // Again from the grown window: the start window first, then the results
    // window closes and reports what it showed.
    void againFromGrownWindow_data() { kinds(); }
    void againFromGrownWindow()
    {
        QFETCH(bool, withWrong);
        useCompanion();
        DesignedWindow* w = openResults(withWrong);
        QTest::keyClicks(nameField(w), QStringLiteral("Pat"));
        // Again from the grown window, with a name typed.
        QTest::mouseClick(button(w, "PushButton1"), Qt::LeftButton);

        // The start window is open and flagged before the results window's absence is checked.
        QVERIFY(ChooseLevel::existing());
        QVERIFY(mGlobals::IsChooseOpen);
        QCOMPARE(existingResults(), nullptr);
        QVERIFY(!openFlag(withWrong));
        QCOMPARE(rec().datagrams.size(), 1);
        // The report joins the name, a program line, the score, factor and time sentences, then
        // the date, separated by a space in EndGame2 and a comma and space in EndGame.
        QCOMPARE(lastReportLine(),
                 QStringLiteral("Pat,Quorvane Vedavidirezari 5.3,You scored 10 out of 10 questions using 7 as the "
                                "initial factor. Your time was 42 seconds.")
                     + (withWrong ? QStringLiteral(" ") : QStringLiteral(", ")) + QStringLiteral("12/14/26  9:41 AM"));

        // The next round's window starts in its designed state.
        flushDeletes();
        // Companion off, so the next window opens short.
        mGlobals::bTallykeepActive = false;
        setRound(10, 10, 7, true, 42);
        DesignedWindow* next = openResults(withWrong);
        QVERIFY(next);
        // The next window does not keep the previous round's name.
        QCOMPARE(nameField(next)->text(), QString());
        QVERIFY(!nameField(next)->isEnabled());
        QCOMPARE(next->content()->height(), withWrong ? kEndGame2.shortHeight : kEndGame.shortHeight);
    }

    // Quit, from either state: the program ends with code 0 and the round is
    // reported once on the way out.
    void quit_data()
    {
        QTest::addColumn<bool>("withWrong");
        QTest::addColumn<bool>("grown");
        QTest::newRow("EndGame short") << false << false;
        QTest::newRow("EndGame grown") << false << true;
        QTest::newRow("EndGame2 short") << true << false;
        QTest::newRow("EndGame2 grown") << true << true;
    }
    void quit()
    {
        QFETCH(bool, withWrong);
        QFETCH(bool, grown);
        useCompanion();
        // Short rows turn the companion off, so the window opens without growing.
        if (!grown)
            mGlobals::bTallykeepActive = false;
        DesignedWindow* w = openResults(withWrong);
        QTest::mouseClick(button(w, "PushButton2"), Qt::LeftButton);
        // Quit requests the program's end with exit code 0.
        QVERIFY(Program::quitRequested());
        QCOMPARE(Program::exitCode(), 0);
        QCOMPARE(existingResults(), nullptr);
        QVERIFY(!openFlag(withWrong));
        // A report is sent only when the companion was active.
        QCOMPARE(rec().datagrams.size(), grown ? 1 : 0);
    }

    // The preferences window closing relabels the open window: texts and
    // lists follow the language; height, states, name and date stay.
    void relabelWhenPreferencesClose_data() { kinds(); }
    void relabelWhenPreferencesClose()
    {
        QFETCH(bool, withWrong);
        useCompanion();
        DesignedWindow* w = openResults(withWrong);
        QTest::keyClicks(nameField(w), QStringLiteral("Ann"));
        // The grown height that relabelling must keep.
        const int height = w->content()->height();

        wPreferences* prefs = wPreferences::instance();
        // RadioButton5 selects German, which is stored at once in the language global.
        control<QRadioButton>(prefs, "RadioButton5")->click(); // German
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("German"));
        // Closing the preferences window is what relabels the open results window.
        closeFromWindowManager(prefs);
        QCOMPARE(wPreferences::existing(), nullptr);

        QCOMPARE(existingResults(), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ergebnisse der KZB Multiplikation"));
        QCOMPARE(text(w, "StaticText1"), QStringLiteral("Sie haben 10 von 10 Aufgaben"));
        QCOMPARE(text(w, "StaticText5"), QStringLiteral("Ihr Name:"));
        // In the grown state PushButton4 shows "OK" after relabelling, as the relabel sets it in
        // every language.
        QCOMPARE(button(w, "PushButton4")->text(), QStringLiteral("OK"));
        QCOMPARE(w->content()->height(), height);
        QVERIFY(!button(w, "PushButton3")->isVisible());
        QVERIFY(button(w, "PushButton4")->isVisible() && button(w, "PushButton4")->isEnabled());
        QVERIFY(nameField(w)->isEnabled());
        QCOMPARE(nameField(w)->text(), QStringLiteral("Ann"));
        QCOMPARE(text(w, "StaticText4"), QStringLiteral("12/14/26  9:41 AM"));
        if (withWrong) {
            auto* w2 = static_cast<EndGame2*>(w);
            // Both lists are rebuilt under the German heading with the same two facts.
            QCOMPARE(w2->sIncorrectText, QStringLiteral("Falsch:\n7x8=56  7x6=42  "));
            QCOMPARE(control<QPlainTextEdit>(w, "stIncorrect")->toPlainText(),
                     QStringLiteral("Falsch:\n7x8=56  7x6=42  "));
        }
    }
};

VKT_TEST_MAIN(TestResultsWindows)
#include "test_results_windows.moc"
