// The educational-goals window: the statement's structure, shown read-only
// and wrapped.
#include "app/App.h"
#include "core/mGlobals.h"
#include "reference/wEducationalGoals.h"
#include "tests/support/TestSupport.h"

#include <QPlainTextEdit>
#include <QTextBlock>

using namespace vkt::test;

namespace {
// Finds the statement area by its object name; findChild returns null when no child has that name,
// and the callers below use the result without checking it.
QPlainTextEdit* statement(QWidget* w) { return w->findChild<QPlainTextEdit*>(QStringLiteral("efEdGoals")); }

// Collects the document's text blocks in order, one entry per paragraph as stored, not per wrapped
// screen line, so the area's width never changes the count.
QStringList shownLines(QPlainTextEdit* area)
{
    QStringList lines;
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}
} // namespace

class TestGoals : public QObject
{
    Q_OBJECT
private slots:
    // init runs before every test function, so each one starts from its own startApp call.
    void init() { startApp(); }
    void cleanupTestCase() { resetAll(); }

    // 32 lines; empty lines only between the opening line, the four blocks
    // and the closing line; headings, grade and code lines where they belong.
    void statementStructure()
    {
        // Opens the window through the app's menu action, then existing() fetches that instance;
        // QVERIFY stops the test at once if none was made.
        App::instance()->_InfoEducationalGoals_Action();
        wEducationalGoals* w = wEducationalGoals::existing();
        QVERIFY(w);
        const QStringList lines = shownLines(statement(w));
        QCOMPARE(lines.size(), 32);

        // Zero-based indices of the five blank lines. The loop checks both ways, so a blank line
        // anywhere else, or text on one of these, fails, and the message gives the one-based line
        // number.
        const QList<int> empty{1, 6, 12, 18, 30};
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines.at(i).isEmpty() == empty.contains(i), qPrintable(QString::number(i + 1)));

        // Compared whole, trailing spaces included: the opening line must end in exactly two
        // spaces.
        const QList<QPair<int, QString>> exact{
            {0, "Quorvane Vedavidirezari supports achieving these state and national educational goals:  "},
            {2, "National Council of the Teachers of Math Standards"},
            {3, "Grades 3-5"},
            {7, "Florida Sunshine State Standards"},
            {8, "Grades 3-5"},
            {9, "MAA3.2"},
            {13, "Illinois State Goal for Education"},
            {14, "6.B.1 Early Elementary"},
            {16, "6.B.2 Late Elementary"},
            {19, "Tennessee Mathematics Curriculum Standards"},
            {20, "Grades Kindergarten through Third Grade"},
            {21, "Learning Expectation 1.3"},
            {23, "Third Grade Benchmark"},
            {25, "Fourth Grade Benchmark"},
            {26, "4.1.spi.7"},
            {28, "4.1.spi.14"},
            {31, "All standards are as published publicly July 2004."},
        };
        for (const auto& [index, text] : exact)
            QCOMPARE(lines.at(index), text);

        // These lines are checked only by their opening and by being more than 20 characters
        // longer than it; for example, a "1. " line needs at least 24 characters, and its wording
        // is not pinned.
        const QList<QPair<int, QString>> starts{
            {4, "* "}, {5, "* "}, {10, "1. "}, {11, "3. "}, {24, "3.1.spi.16 "}};
        for (const auto& [index, prefix] : starts) {
            QVERIFY2(lines.at(index).startsWith(prefix), qPrintable(lines.at(index)));
            QVERIFY(lines.at(index).size() > prefix.size() + 20);
        }
        // The item sentences (after each code line) are whole lines of their own.
        for (int index : {15, 17, 22, 27, 29})
            QVERIFY2(lines.at(index).size() > 30 && lines.at(index).endsWith(QLatin1Char('.')),
                     qPrintable(lines.at(index)));
        // Plain ASCII, and no line end after the closing line.
        for (const QString& line : lines)
            for (QChar c : line)
                QVERIFY(c.unicode() >= 32 && c.unicode() < 127);
        // A final newline would also add a 33rd, empty block; this checks it directly on the plain
        // text.
        QVERIFY(!statement(w)->toPlainText().endsWith(QLatin1Char('\n')));
    }

    // Typing changes nothing; lines wrap at the area's width.
    void readOnlyAndWrapped()
    {
        App::instance()->_InfoEducationalGoals_Action();
        wEducationalGoals* w = wEducationalGoals::existing();
        QPlainTextEdit* area = statement(w);
        const QString before = area->toPlainText();
        // The content is expected at 697 by 500 pixels. With WidgetWidth wrapping and the
        // horizontal scroll bar always off, long lines wrap at the area's width instead of
        // scrolling sideways.
        QCOMPARE(w->content()->size(), QSize(697, 500));
        QVERIFY(area->isReadOnly());
        QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // pixelSize returns -1 for a font sized in points, so this also requires the 12 to have
        // been set in pixels.
        QCOMPARE(area->font().family(), QStringLiteral("Geneva"));
        QCOMPARE(area->font().pixelSize(), 12);

        area->setFocus();
        // Inserting, then deleting forward and backward, covers every kind of edit; a read-only
        // area ignores all three, so the text must equal the snapshot taken before.
        QTest::keyClicks(area, QStringLiteral("abc"));
        QTest::keyClick(area, Qt::Key_Delete);
        QTest::keyClick(area, Qt::Key_Backspace);
        QCOMPARE(area->toPlainText(), before);
    }
};

VKT_TEST_MAIN(TestGoals)
#include "test_reference_goals.moc"
