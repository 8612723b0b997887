// Number text and quantity parsing, with explicit separators so that both kinds of
// locale are checked in one run.

#include "convert/NumberText.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

using namespace uc;

// Each data-driven slot is a pair: the _data method adds named rows and the slot of the same name
// reads them with QFETCH, whose names and types must match the addColumn calls or the row fails at
// run time.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void formatSingle();
    void parse_data();
    void parse();
    void roundTripsThroughText();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
};

// Each row gives one value and its expected text under a comma and under a dot. Whole numbers have
// no separator, -0.0 prints as plain 0, at most 15 significant digits are kept, and values from
// 1e28 upward and the small ones switch to the exponent form with a capital E and a sign.
void NumberTextTest::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("dot");
    QTest::newRow("whole") << 12.0 << "12"
                           << "12";
    QTest::newRow("zero") << 0.0 << "0"
                          << "0";
    QTest::newRow("negative zero") << -0.0 << "0"
                                   << "0";
    QTest::newRow("fraction") << 39.3700787401575 << "39,3700787401575"
                              << "39.3700787401575";
    QTest::newRow("15 digits") << 0.2540000000010160 << "0,254000000001016"
                               << "0.254000000001016";
    QTest::newRow("hides last bits") << 0.0254000000000000004 << "0,0254"
                                     << "0.0254";
    QTest::newRow("large, no exponent") << 1e10 << "10000000000"
                                        << "10000000000";
    QTest::newRow("exponent") << 1e28 << "1E+28"
                              << "1E+28";
    QTest::newRow("small") << 2.699999999784e-11 << "2,699999999784E-11"
                           << "2.699999999784E-11";
    // -5.684341886080802e-14 has 16 significant digits; cut to 15 it is -5.68434188608080, and the
    // trailing zero is dropped, leaving -5.6843418860808.
    QTest::newRow("negative small") << -5.684341886080802e-14 << "-5,6843418860808E-14"
                                    << "-5.6843418860808E-14";
    QTest::newRow("negative") << -273.16 << "-273,16"
                              << "-273.16";
    // This is the widest text in the rows, 22 characters: a sign, 15 digits, the separator and
    // "E-308". The fixed buffers in format() must hold it.
    QTest::newRow("longest") << -1.23456789012345e-308 << "-1,23456789012345E-308"
                             << "-1.23456789012345E-308";
}

void NumberTextTest::format() {
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, dot);
    QCOMPARE(FormatNumber(value, QLatin1Char(',')), comma);
    QCOMPARE(FormatNumber(value, QLatin1Char('.')), dot);
    // The forms that write into a buffer give the same text, with separators of one,
    // two and three bytes in UTF-8.
    for (const QChar separator : {QChar(u','), QChar(u'\u066B'), QChar(u'\u2396')}) {
        const QString text = FormatNumber(value, separator);
        // The return value of the buffer form marks where its text ends, and the view it bounds
        // must equal the QString form's text.
        std::array<char16_t, kMaxNumberText> wide{};
        QCOMPARE(QStringView(wide.data(), FormatNumber(value, separator, wide.data())), text);
        // Every character but the separator is ASCII, so the UTF-8 text is at most two bytes
        // longer than in UTF-16. That covers U+2396, which takes three bytes. FormatNumberUtf8
        // returns the end of what it wrote.
        std::array<char, kMaxNumberText + 2> bytes{};
        const char* end = FormatNumberUtf8(value, separator, bytes.data());
        QCOMPARE(QByteArrayView(bytes.data(), end), text.toUtf8());
    }
}

// Floats show fewer digits than doubles. 123456789.0f is stored as 123456792 and prints as
// 1.234568E+08, with seven significant digits and a two-digit exponent. 0.1f still prints as 0,1.
void NumberTextTest::formatSingle() {
    QCOMPARE(FormatSingle(4530.0f, QLatin1Char(',')), QStringLiteral("4530"));
    QCOMPARE(FormatSingle(-120.0f, QLatin1Char(',')), QStringLiteral("-120"));
    QCOMPARE(FormatSingle(1.5f, QLatin1Char(',')), QStringLiteral("1,5"));
    QCOMPARE(FormatSingle(0.1f, QLatin1Char(',')), QStringLiteral("0,1"));
    QCOMPARE(FormatSingle(123456789.0f, QLatin1Char('.')), QStringLiteral("1.234568E+08"));
}

// Only the given separator is accepted, with an exponent marked by E or e. Blanks, grouping,
// words, inf, hex and non-ASCII digits fail with number 13, and so does text with nothing to read.
// Values too large for a double fail with number 6. The value column is used only when error is 0.
void NumberTextTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("error");
    QTest::addColumn<double>("value");
    const QChar comma(u',');
    const QChar dot(u'.');
    QTest::newRow("digits") << "12" << comma << 0 << 12.0;
    QTest::newRow("comma fraction") << "1,5" << comma << 0 << 1.5;
    QTest::newRow("dot fraction") << "1.5" << dot << 0 << 1.5;
    QTest::newRow("dot under comma") << "1.5" << comma << 13 << 0.0;
    QTest::newRow("comma under dot") << "1,5" << dot << 13 << 0.0;
    QTest::newRow("leading separator") << ",5" << comma << 0 << 0.5;
    QTest::newRow("trailing separator") << "2," << comma << 0 << 2.0;
    QTest::newRow("signs") << "-40" << comma << 0 << -40.0;
    QTest::newRow("plus") << "+7" << comma << 0 << 7.0;
    QTest::newRow("exponent") << "1,5E+3" << comma << 0 << 1500.0;
    QTest::newRow("small exponent") << "2e-2" << comma << 0 << 0.02;
    // Results below the smallest normal double come back as 0 with no error, whether they fall
    // below the whole range or are subnormal. The next row's smallest normal is kept.
    QTest::newRow("underflow reads as zero") << "1e-400" << comma << 0 << 0.0;
    QTest::newRow("subnormal reads as zero") << "-1,5e-310" << comma << 0 << 0.0;
    QTest::newRow("smallest normal")
        << "2,2250738585072014e-308" << comma << 0 << 2.2250738585072014e-308;
    QTest::newRow("lone comma") << "," << comma << 13 << 0.0;
    QTest::newRow("two commas") << "1,2,3" << comma << 13 << 0.0;
    QTest::newRow("empty") << "" << comma << 13 << 0.0;
    QTest::newRow("sign only") << "-" << comma << 13 << 0.0;
    QTest::newRow("bare exponent") << "1e" << comma << 13 << 0.0;
    QTest::newRow("exponent only") << "e5" << comma << 13 << 0.0;
    QTest::newRow("leading blank") << " 1" << comma << 13 << 0.0;
    QTest::newRow("trailing blank") << "1 " << comma << 13 << 0.0;
    QTest::newRow("grouping") << "1 000" << comma << 13 << 0.0;
    QTest::newRow("word") << "abc" << comma << 13 << 0.0;
    QTest::newRow("infinity") << "inf" << comma << 13 << 0.0;
    QTest::newRow("hex") << "0x10" << comma << 13 << 0.0;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0661)) << comma << 13 << 0.0;
    QTest::newRow("overflow") << "1e309" << comma << 6 << 0.0;
    QTest::newRow("negative overflow") << "-2e308" << comma << 6 << 0.0;
    // Four hundred nines is about 1e400 in value, so this row fails with number 6, like the two
    // exponent rows, rather than with 13.
    QTest::newRow("long digits") << QString(400, u'9') << comma << 6 << 0.0;
}

void NumberTextTest::parse() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(int, error);
    QFETCH(double, value);
    AppError failure;
    // failure is filled in only when no value comes back; a successful parse leaves it unread
    // here.
    const std::optional<double> parsed = ParseNumber(text, separator, failure);
    if (error == 0) {
        QVERIFY(parsed.has_value());
        QCOMPARE(*parsed, value);
    } else {
        QVERIFY(!parsed.has_value());
        QCOMPARE(failure.number, error);
    }
}

void NumberTextTest::roundTripsThroughText() {
    // Factors are kept as text between lookup and use; 15 significant digits bring
    // every table value back exactly.
    for (const double v : {39.3700787401575, 0.000621504039776259, 9.26566930934271e-10,
                           1.13686837721616e-13, 37037037040.0, 1e28, 57.29577951}) {
        AppError error;
        QCOMPARE(ParseNumber(FormatNumber(v, QLatin1Char(',')), QLatin1Char(','), error), v);
    }
}

// RoundFourDecimals keeps four decimals and breaks an exact tie towards an even fourth digit. For
// 0.03125 the fourth digit 2 is even, so it stays at 0.0312; for 0.09375 the 7 is odd, so it rises
// to 0.0938. Negative values behave as their magnitudes do.
void NumberTextTest::roundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("down") << 39.37007874 << 39.3701;
    // Neither is a half once in binary: 0,00125 is stored above it, 0,00375 below.
    QTest::newRow("stored above the half") << 0.00125 << 0.0013;
    QTest::newRow("stored below the half") << 0.00375 << 0.0037;
    // Exact halves: n/32 is exact in binary, and its fifth decimal is a final 5.
    QTest::newRow("exact half, down to even") << 0.03125 << 0.0312;
    QTest::newRow("exact half, up to even") << 0.09375 << 0.0938;
    QTest::newRow("exact half above one, down to even") << 1.03125 << 1.0312;
    QTest::newRow("exact half above one, up to even") << 1.21875 << 1.2188;
    QTest::newRow("negative exact half, down to even") << -0.15625 << -0.1562;
    QTest::newRow("negative exact half, up to even") << -0.21875 << -0.2188;
    QTest::newRow("negative") << -1.23456 << -1.2346;
    QTest::newRow("tiny to zero") << 2.7e-11 << 0.0;
    // Values with nothing past the fourth decimal come back unchanged, up to the largest double on
    // the next row.
    QTest::newRow("huge unchanged") << 1e28 << 1e28;
    QTest::newRow("max unchanged")
        << std::numeric_limits<double>::max() << std::numeric_limits<double>::max();
}

void NumberTextTest::roundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundFourDecimals(value), expected);
}

// The tests create no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
