// The rules every text table and window shares: finding a language's row,
// the minutes-and-seconds form of a time, and leaving control characters out
// of a typed name.
#include "core/Language.h"
#include "core/TextRules.h"
#include "core/mGlobals.h"

#include <QTest>

// Each _data function and the test slot of the same name work as a pair: QtTest runs the slot once
// per row, and QFETCH reads that row's columns by name and type.
class TestTextRules : public QObject
{
    Q_OBJECT
private slots:
    // Only the six names, spelt exactly, have a place; anything else has none,
    // so a relabel routine changes nothing for it.
    void languageIndex_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        // The first six entries of mGlobals::kLanguages each get their own row, and each must map
        // to its own position, so entry 0 expects 0 and entry 5 expects 5.
        for (int i = 0; i < 6; ++i)
            QTest::newRow(mGlobals::kLanguages[i]) << QString::fromLatin1(mGlobals::kLanguages[i]) << i;
        QTest::newRow("lower case") << "english" << -1;
        QTest::newRow("upper case") << "POLISH" << -1;
        QTest::newRow("leading blank") << " German" << -1;
        QTest::newRow("trailing blank") << "French " << -1;
        QTest::newRow("own name") << "Polski" << -1;
        QTest::newRow("empty") << "" << -1;
        // A null QString gets its own row apart from the empty one, and it must also find no
        // place.
        QTest::newRow("null") << QString() << -1;
    }
    void languageIndex()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QCOMPARE(::languageIndex(language), index);
        // The table holds 10 to 15 rather than 0 to 5, so the pointer's target can be told apart
        // from an index: a name at index 2 must point at 12.
        static const int rows[6] = {10, 11, 12, 13, 14, 15};
        const int* row = languageRow(rows, language);
        // A null pointer counts as -1. Unknown names must therefore get no row at all, and known
        // names must land on the same position that languageIndex gives.
        QCOMPARE(row ? *row : -1, index < 0 ? -1 : 10 + index);
    }

    void minutesAndSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("one minute") << 60 << "1:00";
        // Seconds are always two digits and minutes have no padding, so 69 gives 1:09 and 7 gives
        // 0:07.
        QTest::newRow("one digit of seconds") << 69 << "1:09";
        QTest::newRow("two digits of seconds") << 70 << "1:10";
        QTest::newRow("last second of a minute") << 119 << "1:59";
        QTest::newRow("ten minutes") << 600 << "10:00";
        // Minutes keep counting past 59: 3605 seconds is 60 minutes and 5 seconds, shown as 60:05
        // with no hour field.
        QTest::newRow("an hour is 60 minutes") << 3605 << "60:05";
        // 32000 / 60 is 533 with 20 left over, giving 533:20.
        QTest::newRow("the timer's top") << 32000 << "533:20";
        QTest::newRow("below a minute") << 7 << "0:07";
    }
    void minutesAndSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TextRules::minutesAndSeconds(seconds), text);
    }

    void withoutControlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "Pat Lee" << "Pat Lee";
        // Tab, carriage return and line feed are removed with nothing put in their place, so the
        // two parts join up.
        QTest::newRow("tab and line ends") << "Pa\tt\r\nLee" << "PatLee";
        // The literal is split after each escape because a hex escape is greedy: written as
        // "\x01B", the B would become part of the escape.
        QTest::newRow("C0 and DEL") << QStringLiteral("A\x01" "B\x1f" "C\x7f") << "ABC";
        // Removal reaches beyond ASCII, to the C1 character U+0085 and also to U+2028 and U+2029.
        QTest::newRow("C1 next line") << QStringLiteral("A") + QChar(0x85) + QStringLiteral("B") << "AB";
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("A") + QChar(0x2028) + QStringLiteral("B") + QChar(0x2029) << "AB";
        // A string made only of control characters cleans down to an empty string.
        QTest::newRow("only control characters") << "\r\n\t" << "";
        // Spaces, letters beyond ASCII and characters outside the basic plane stay.
        QTest::newRow("no-break space stays") << QStringLiteral("A") + QChar(0xa0) + QStringLiteral("B")
                                              << QStringLiteral("A") + QChar(0xa0) + QStringLiteral("B");
        QTest::newRow("accents stay") << QString::fromUtf8("Zoë Łucja") << QString::fromUtf8("Zoë Łucja");
        // In a QString the emoji is two UTF-16 units; only the trailing newline may be dropped,
        // and both halves must survive.
        QTest::newRow("emoji stays") << QString::fromUtf8("Ann 🙂\n") << QString::fromUtf8("Ann 🙂");
    }
    void withoutControlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(TextRules::withoutControlCharacters(text), clean);
    }
};

QTEST_APPLESS_MAIN(TestTextRules)
#include "test_text_rules.moc"
