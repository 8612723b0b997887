// The command-line converter as scripts see it: the real binary, its output streams
// and its exit status.

#include "support/TemporaryStore.h"

#include "prefs/Preferences.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace uc;

namespace {

// What one run of the binary left behind. The exit code stays -1 unless the process ended with a
// normal exit, so a crash never matches any expected code of 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the binary named by UC_CLI with the given arguments, feeds `input` to its standard input
// and collects both output streams as UTF-8. The locale defaults to ru_RU.UTF-8, so most rows
// expect Russian messages and a decimal comma.
Run RunCli(const QStringList& arguments, const QByteArray& input = {},
           const QByteArray& locale = "ru_RU.UTF-8") {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and every LC_* variable, so this single value sets both the number
    // format and the message language of the child.
    env.insert(u"LC_ALL"_qs, QString::fromLatin1(locale));
    // The language follows the locale alone, whatever the run's own list says.
    env.remove(u"LANGUAGE"_qs);
    process.setProcessEnvironment(env);
    // The path comes from the environment, decoded as a file name. initTestCase checks that it
    // names an existing file.
    process.start(QFile::decodeName(qgetenv("UC_CLI")), arguments);
    // The input is written whole, before any output is read. With empty input nothing is written,
    // but the channel is still closed below.
    process.write(input);
    // Closing standard input gives a batch run its end of input. Without this, a program reading
    // to the end would wait until the timeout and be cut off there.
    process.closeWriteChannel();
    // Output is read only after this wait. If the program has not finished within 30 seconds,
    // whatever it wrote so far is what gets compared.
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class CliTest : public QObject {
    Q_OBJECT

private slots:
    // Fails once, before any row runs, when UC_CLI does not name an existing file. Otherwise every
    // row would fail on its output and hide the real cause.
    void initTestCase() { QVERIFY(QFile::exists(QFile::decodeName(qgetenv("UC_CLI")))); }
    void oneShot_data();
    void oneShot();
    void roundingFromTheStoreOrTheFlags_data();
    void roundingFromTheStoreOrTheFlags();
    void usageErrors_data();
    void usageErrors();
    void listsCategoriesAndUnits();
    void unknownNamesListWhatCanHelp_data();
    void unknownNamesListWhatCanHelp();
    void helpAndVersion();
    void englishUnderAnEnglishLocale_data();
    void englishUnderAnEnglishLocale();
    void writeErrors_data();
    void writeErrors();
    void batch_data();
    void batch();
    void batchStreams();
    void batchBoundsLongLines();
    void batchLineLimitWherever_data();
    void batchLineLimitWherever();
    void batchOfEveryCategory();
    void batchReadErrors_data();
    void batchReadErrors();
    void neverWritesTheStore();
};

// Rows give the arguments, the locale, the expected exit code and the exact standard output and
// error. Code 0 means converted, and 1 means the quantity could not be turned into a number, with
// the numbered error on standard error.
void CliTest::oneShot_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // One inch is 0.0254 m, so 1 m is 39.3700787… in, printed to four decimals with the locale's
    // comma.
    QTest::newRow("comma locale") << QStringList{u"1"_qs, u"Метр"_qs, u"Дюйм"_qs}
                                  << QByteArray("ru_RU.UTF-8") << 0 << u"39,3701\n"_qs << u""_qs;
    QTest::newRow("dot locale") << QStringList{u"1.5"_qs, u"Фут"_qs, u"Дюйм"_qs} << QByteArray("C")
                                << 0 << u"18\n"_qs << u""_qs;
    QTest::newRow("quantity in the locale")
        << QStringList{u"1,5"_qs, u"Фут"_qs, u"Дюйм"_qs} << QByteArray("ru_RU.UTF-8") << 0
        << u"18\n"_qs << u""_qs;
    QTest::newRow("negative quantity") << QStringList{u"-40"_qs, u"Цельсий"_qs, u"Фаренгейт"_qs}
                                       << QByteArray("ru_RU.UTF-8") << 0 << u"-40\n"_qs << u""_qs;
    // "--" ends the options, so the "-1" after it is read as a quantity rather than as an unknown
    // option. One foot is 12 inches, so the answer is -12.
    QTest::newRow("after --") << QStringList{u"--"_qs, u"-1"_qs, u"Фут"_qs, u"Дюйм"_qs}
                              << QByteArray("ru_RU.UTF-8") << 0 << u"-12\n"_qs << u""_qs;
    // Without rounding, a very small result is written in exponent form, still with the locale's
    // decimal comma.
    QTest::newRow("exponent result")
        << QStringList{u"--no-round"_qs, u"1"_qs, u"Беккерель"_qs, u"Кюри"_qs}
        << QByteArray("ru_RU.UTF-8") << 0 << u"2,699999999784E-11\n"_qs << u""_qs;
    QTest::newRow("category given")
        << QStringList{u"--category"_qs, u"mtAngles"_qs, u"1"_qs, u"Градус"_qs, u"Секунда"_qs}
        << QByteArray("ru_RU.UTF-8") << 0 << u"3600\n"_qs << u""_qs;
    QTest::newRow("category=") << QStringList{u"--category=mtTime"_qs, u"2"_qs, u"Минута"_qs,
                                              u"Секунда"_qs}
                               << QByteArray("ru_RU.UTF-8") << 0 << u"120\n"_qs << u""_qs;
    // Exactly, 7.5 yd is 6.858 m, or 68580000000 Å. The expected text ends in ,9999, so the four
    // decimals are taken from the engine's computed value, which sits just below the whole number
    // and is not snapped up to it.
    QTest::newRow("rounded exactly, 7,5 yards")
        << QStringList{u"7,5"_qs, u"Ярд"_qs, u"Ангстрем"_qs} << QByteArray("ru_RU.UTF-8") << 0
        << u"68579999999,9999\n"_qs << u""_qs;
    QTest::newRow("rounded exactly, 123,456 c")
        << QStringList{u"123,456"_qs, u"Скорость света"_qs, u"Миля в час"_qs}
        << QByteArray("ru_RU.UTF-8") << 0 << u"82768262554,5101\n"_qs << u""_qs;
    QTest::newRow("rounded exactly, 4,9E+11")
        << QStringList{u"490350668501.99943"_qs, u"Метр"_qs, u"Метр"_qs} << QByteArray("C") << 0
        << u"490350668502\n"_qs << u""_qs;
    // An unreadable quantity leaves standard output empty. The two lines on standard error give
    // the error number and then its text.
    QTest::newRow("not a number") << QStringList{u"1,2,3"_qs, u"Метр"_qs, u"Дюйм"_qs}
                                  << QByteArray("ru_RU.UTF-8") << 1 << u""_qs
                                  << u"Произошла ошибка № 13\nНесоответствие типов\n"_qs;
    // Either separator, and blanks around the number, as the window takes a quantity;
    // the result in the locale's own form.
    QTest::newRow("dot under comma locale")
        << QStringList{u"1.5"_qs, u"Метр"_qs, u"Дюйм"_qs} << QByteArray("ru_RU.UTF-8") << 0
        << u"59,0551\n"_qs << u""_qs;
    // 0.5 m is 19.68503… in, rounded to 19.6850. The trailing zero is dropped, and the C locale
    // prints a dot.
    QTest::newRow("comma under dot locale") << QStringList{u"0,5"_qs, u"Метр"_qs, u"Дюйм"_qs}
                                            << QByteArray("C") << 0 << u"19.685\n"_qs << u""_qs;
    QTest::newRow("blanks around") << QStringList{u" 12 "_qs, u"Фут"_qs, u"Дюйм"_qs}
                                   << QByteArray("ru_RU.UTF-8") << 0 << u"144\n"_qs << u""_qs;
    QTest::newRow("two separators")
        << QStringList{u"1.5,2"_qs, u"Метр"_qs, u"Дюйм"_qs} << QByteArray("ru_RU.UTF-8") << 1
        << u""_qs << u"Произошла ошибка № 13\nНесоответствие типов\n"_qs;
    // 1e400 is beyond the range of a double, so it reports overflow (error 6) rather than a type
    // mismatch.
    QTest::newRow("overflow") << QStringList{u"1e400"_qs, u"Метр"_qs, u"Дюйм"_qs}
                              << QByteArray("ru_RU.UTF-8") << 1 << u""_qs
                              << u"Произошла ошибка № 6\nПереполнение\n"_qs;
    // Names in either language whatever the locale, folded; symbols exactly.
    const struct {
        // Row name for QTest.
        const char* row;
        QStringList arguments;
        const char* locale;
        // UTF-16 literals, so that Cyrillic results such as the comma form need no further
        // decoding. The loop below turns each into a QString.
        const char16_t* out;
    } names[] = {
        {"symbols, English locale", {u"5"_qs, u"ft"_qs, u"m"_qs}, "en_US.UTF-8", u"1.524\n"},
        {"English names, Russian locale",
         {u"5"_qs, u"feet"_qs, u"Metre"_qs},
         "ru_RU.UTF-8",
         u"1,524\n"},
        {"Russian names, English locale",
         {u"5"_qs, u"Фут"_qs, u"Метр"_qs},
         "en_US.UTF-8",
         u"1.524\n"},
        {"lower case", {u"1"_qs, u"метр"_qs, u"Дюйм"_qs}, "ru_RU.UTF-8", u"39,3701\n"},
        {"ё for е", {u"1"_qs, u"Год звёздный"_qs, u"Год звездный"_qs}, "ru_RU.UTF-8", u"1\n"},
        {"trailing blank", {u"1"_qs, u"Метр "_qs, u"Дюйм"_qs}, "ru_RU.UTF-8", u"39,3701\n"},
        {"run of blanks",
         {u"1"_qs, u"Год  \t високосный"_qs, u"Сутки"_qs},
         "ru_RU.UTF-8",
         u"366\n"},
        {"English, folded",
         {u"2"_qs, u"  SQUARE   Metres"_qs, u"Square centimetre"_qs},
         "C",
         u"20000\n"},
        {"category by its spelt-out id",
         {u"--category"_qs, u"mtLength"_qs, u"1"_qs, u"Метр"_qs, u"Дюйм"_qs},
         "ru_RU.UTF-8",
         u"39,3701\n"},
        {"category by its Russian name",
         {u"--category"_qs, u"Длина"_qs, u"1"_qs, u"Метр"_qs, u"Дюйм"_qs},
         "ru_RU.UTF-8",
         u"39,3701\n"},
        {"category by its English name",
         {u"--category=length"_qs, u"1"_qs, u"m"_qs, u"in"_qs},
         "C",
         u"39.3701\n"},
        {"category name folded",
         {u"--category=TIME"_qs, u"2"_qs, u"min"_qs, u"s"_qs},
         "C",
         u"120\n"},
        {"MPa", {u"1"_qs, u"MPa"_qs, u"kPa"_qs}, "C", u"1000\n"},
        {"B is a byte", {u"1"_qs, u"B"_qs, u"b"_qs}, "C", u"8\n"},
        {"b is a bit", {u"16"_qs, u"b"_qs, u"B"_qs}, "C", u"2\n"},
        {"KiB", {u"1"_qs, u"KiB"_qs, u"B"_qs}, "C", u"1024\n"},
        {"KB is KiB", {u"1"_qs, u"KB"_qs, u"B"_qs}, "C", u"1024\n"},
        {"GB is GiB", {u"1"_qs, u"GB"_qs, u"MiB"_qs}, "C", u"1024\n"},
        {"min of time", {u"1"_qs, u"h"_qs, u"min"_qs}, "C", u"60\n"},
        {"min of arc", {u"1"_qs, u"°"_qs, u"min"_qs}, "C", u"60\n"},
        {"min decided by --category",
         {u"--category=mtAngles"_qs, u"1"_qs, u"min"_qs, u"arcsec"_qs},
         "C",
         u"60\n"},
        {"b of area", {u"1e28"_qs, u"b"_qs, u"m²"_qs}, "C", u"1\n"},
        {"plural", {u"3"_qs, u"feet"_qs, u"inches"_qs}, "C", u"36\n"},
        {"named land mile", {u"1"_qs, u"land mile"_qs, u"m"_qs}, "C", u"1609\n"},
    };
    // Every table row expects exit 0 and an empty standard error.
    for (const auto& row : names) {
        QTest::newRow(row.row) << row.arguments << QByteArray(row.locale) << 0
                               << QString::fromUtf16(row.out) << u""_qs;
    }
}

// Runs one conversion and checks the output streams before the exit code. A failing row then
// reports the text that explains it, not just a number.
void CliTest::oneShot() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    test::TemporaryStore store;
    const Run run = RunCli(arguments, {}, locale);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
}

// One-shot and batch runs under a stored rounding setting and a command-line flag. Only the exact
// text "0" turns rounding off: " 0" with a leading blank still rounds. Either flag overrides what
// is stored.
void CliTest::roundingFromTheStoreOrTheFlags_data() {
    QTest::addColumn<QString>("stored"); // null: nothing stored
    QTest::addColumn<QString>("flag");   // empty: no flag
    QTest::addColumn<QString>("metreInInches");
    QTest::addColumn<QString>("fahrenheitInKelvin");
    const QString rounded = u"39,3701\n"_qs;
    const QString unrounded = u"39,3700787401575\n"_qs;
    // Shared by every row: the Fahrenheit-to-Kelvin result keeps all its digits whatever the
    // setting or the flag.
    const QString kelvin = u"255,937777777778\n"_qs; // never rounded
    QTest::newRow("nothing stored") << QString() << u""_qs << rounded << kelvin;
    QTest::newRow("stored 1") << u"1"_qs << u""_qs << rounded << kelvin;
    QTest::newRow("stored 0") << u"0"_qs << u""_qs << unrounded << kelvin;
    QTest::newRow("stored blank 0") << u" 0"_qs << u""_qs << rounded << kelvin;
    QTest::newRow("stored 0, --round") << u"0"_qs << u"--round"_qs << rounded << kelvin;
    QTest::newRow("stored 1, --no-round") << u"1"_qs << u"--no-round"_qs << unrounded << kelvin;
}

void CliTest::roundingFromTheStoreOrTheFlags() {
    QFETCH(QString, stored);
    QFETCH(QString, flag);
    QFETCH(QString, metreInInches);
    QFETCH(QString, fahrenheitInKelvin);
    test::TemporaryStore store;
    // A null string writes nothing, so the binary meets no stored value at all. This differs from
    // an empty one.
    if (!stored.isNull()) {
        // Written while `store` is held, so the child process reads it through the store this test
        // set up.
        prefs::WritePreference(prefs::kRoundResult, stored);
    }
    QStringList prefix;
    if (!flag.isEmpty()) {
        prefix << flag;
    }
    // The same prefix is used for both one-shot runs and the batch run, so the store and the flags
    // must govern both modes alike.
    QCOMPARE(RunCli(prefix + QStringList{u"1"_qs, u"Метр"_qs, u"Дюйм"_qs}).out, metreInInches);
    QCOMPARE(RunCli(prefix + QStringList{u"1"_qs, u"Фаренгейт"_qs, u"Кельвин"_qs}).out,
             fahrenheitInKelvin);
    // A batch line is the category id, the quantity, the source unit and the target unit,
    // separated by tabs. Each line is answered by one output line.
    const QByteArray line = "mtLenght\t1\tМетр\tДюйм\nmtTemperature\t1\tФаренгейт\tКельвин\n";
    QCOMPARE(RunCli(prefix + QStringList{u"--batch"_qs}, line).out,
             metreInInches + fahrenheitInKelvin);
}

// Each row must exit with code 2, write nothing to standard output, and mention the given text on
// standard error.
void CliTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("no arguments") << QStringList{} << u"Использование"_qs;
    QTest::newRow("two arguments") << QStringList{u"1"_qs, u"Метр"_qs} << u"три аргумента"_qs;
    QTest::newRow("unknown option")
        << QStringList{u"--fast"_qs, u"1"_qs, u"Метр"_qs, u"Фут"_qs} << u"--fast"_qs;
    QTest::newRow("dash letter") << QStringList{u"-x"_qs, u"Метр"_qs, u"Фут"_qs} << u"-x"_qs;
    QTest::newRow("both rounding flags")
        << QStringList{u"--round"_qs, u"--no-round"_qs, u"1"_qs, u"Метр"_qs, u"Фут"_qs}
        << u"--no-round"_qs;
    // "Минута" and "Секунда" exist both in time and in angles, so the message names both category
    // ids in that order.
    QTest::newRow("ambiguous names")
        << QStringList{u"1"_qs, u"Минута"_qs, u"Секунда"_qs} << u"mtTime, mtAngles"_qs;
    QTest::newRow("unknown unit") << QStringList{u"1"_qs, u"Метр"_qs, u"Парсек"_qs}
                                  << u"Ангстрем"_qs; // lists the length units
    QTest::newRow("units of two categories")
        << QStringList{u"1"_qs, u"Метр"_qs, u"Грамм"_qs} << u"Миллиграмм"_qs;
    // The misspelt id is not matched. The message names category ids, and the row checks for the
    // first two together.
    QTest::newRow("unknown category")
        << QStringList{u"--category"_qs, u"mtLengh"_qs, u"1"_qs, u"Метр"_qs, u"Фут"_qs}
        << u"mtLenght, mtWeight"_qs;
    QTest::newRow("unit not in category")
        << QStringList{u"--category"_qs, u"mtTime"_qs, u"1"_qs, u"Градус"_qs, u"Минута"_qs}
        << u"Год звездный"_qs;
    QTest::newRow("category without id") << QStringList{u"--category"_qs} << u"--category"_qs;
    QTest::newRow("batch with arguments") << QStringList{u"--batch"_qs, u"1"_qs} << u"--batch"_qs;
    QTest::newRow("batch with category")
        << QStringList{u"--batch"_qs, u"--category"_qs, u"mtTime"_qs} << u"--batch"_qs;
    // Two modes at once are refused. The text checked for is "--version", which the message is
    // expected to contain.
    QTest::newRow("two modes") << QStringList{u"--list"_qs, u"--batch"_qs} << u"--version"_qs;
    QTest::newRow("list of unknown id") << QStringList{u"--list"_qs, u"mtarea"_qs} << u"mtArea"_qs;
    QTest::newRow("help with more") << QStringList{u"--help"_qs, u"x"_qs} << u"--help"_qs;
    QTest::newRow("-h with more") << QStringList{u"-h"_qs, u"x"_qs} << u"--help"_qs;
    QTest::newRow("-V with --list") << QStringList{u"-V"_qs, u"--list"_qs} << u"--version"_qs;
    // A symbol is not folded: mPa is no megapascal, and kB no kibibyte.
    QTest::newRow("mPa") << QStringList{u"1"_qs, u"mPa"_qs, u"kPa"_qs} << u"«mPa»"_qs;
    // The lower-case kB is not folded into the accepted KB. The message names the program's
    // "Килобайт".
    QTest::newRow("kB, a decimal kilobyte")
        << QStringList{u"1"_qs, u"kB"_qs, u"B"_qs} << u"Килобайт"_qs;
    // A usual symbol of a unit whose size here differs is refused, saying which unit.
    QTest::newRow("mi") << QStringList{u"1"_qs, u"mi"_qs, u"m"_qs} << u"Миля сухопутная"_qs;
    QTest::newRow("mile") << QStringList{u"1"_qs, u"miles"_qs, u"m"_qs} << u"Миля сухопутная"_qs;
    QTest::newRow("mph") << QStringList{u"1"_qs, u"mph"_qs, u"km/h"_qs} << u"Миля в час"_qs;
    QTest::newRow("kn") << QStringList{u"1"_qs, u"kn"_qs, u"km/h"_qs} << u"Узел морской"_qs;
    // Zero degrees Celsius into "K" is refused, and the message names the program's own Kelvin
    // unit.
    QTest::newRow("K") << QStringList{u"0"_qs, u"°C"_qs, u"K"_qs} << u"Кельвин"_qs;
    QTest::newRow("mHg") << QStringList{u"1"_qs, u"mHg"_qs, u"Pa"_qs} << u"Метр ртутного столба"_qs;
    // Giving the category does not make a refused symbol acceptable.
    QTest::newRow("mi in its category")
        << QStringList{u"--category=mtLenght"_qs, u"1"_qs, u"mi"_qs, u"m"_qs}
        << u"Миля сухопутная"_qs;
    // A slip gets the nearest names.
    QTest::newRow("slip, Russian") << QStringList{u"1"_qs, u"Митр"_qs, u"Дюйм"_qs} << u"«Метр»"_qs;
    QTest::newRow("slip, English") << QStringList{u"1"_qs, u"fot"_qs, u"m"_qs} << u"«Foot»"_qs;
    QTest::newRow("slip in the category given")
        << QStringList{u"--category=mtTime"_qs, u"1"_qs, u"Чс"_qs, u"Секунда"_qs} << u"«Час»"_qs;
    QTest::newRow("unknown category, near")
        << QStringList{u"--category"_qs, u"Длинна"_qs, u"1"_qs, u"Метр"_qs, u"Фут"_qs}
        << u"mtLenght, mtWeight"_qs;
}

// QVERIFY2 prints the whole of standard error when the expected mention is missing.
void CliTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    test::TemporaryStore store;
    const Run run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
}

// The hint after an unknown name lists only the units of the categories that the known name
// belongs to. When both names are unknown, it points to --list and the category ids instead of
// naming units.
void CliTest::unknownNamesListWhatCanHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("listed");    // unit names or hints that must appear
    QTest::addColumn<QStringList>("notListed"); // names of other categories' units
    QTest::newRow("one unknown") << QStringList{u"1"_qs, u"Метр"_qs, u"Парсек"_qs}
                                 << QStringList{u"Ангстрем"_qs}
                                 << QStringList{u"Миллиграмм"_qs, u"Год звездный"_qs};
    // Минута is known in time and in angles, so the units of both are offered, and no length unit
    // appears.
    QTest::newRow("one unknown, known in two categories")
        << QStringList{u"1"_qs, u"Парсек"_qs, u"Минута"_qs}
        << QStringList{u"Год звездный"_qs, u"Радиан"_qs} << QStringList{u"Ангстрем"_qs};
    QTest::newRow("unknown in the category given")
        << QStringList{u"--category"_qs, u"mtTime"_qs, u"1"_qs, u"Градус"_qs, u"Минута"_qs}
        << QStringList{u"Год звездный"_qs} << QStringList{u"Радиан"_qs, u"Ангстрем"_qs};
    QTest::newRow("both unknown") << QStringList{u"1"_qs, u"Парсек"_qs, u"Фурлонг"_qs}
                                  << QStringList{u"--list"_qs, u"mtLenght"_qs, u"mtAngles"_qs}
                                  << QStringList{u"Ангстрем"_qs, u"Миллиграмм"_qs,
                                                 u"Год звездный"_qs, u"Радиан"_qs};
}

// Each `listed` text must appear on standard error and no `notListed` text may. This keeps the
// hint limited to the categories that could help.
void CliTest::unknownNamesListWhatCanHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, notListed);
    test::TemporaryStore store;
    const Run run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    for (const QString& name : listed) {
        QVERIFY2(run.err.contains(name), qPrintable(name + u": "_qs + run.err));
    }
    for (const QString& name : notListed) {
        QVERIFY2(!run.err.contains(name), qPrintable(name + u": "_qs + run.err));
    }
}

// "--list" gives one line per category: the id, the localized name and the number of units,
// separated by tabs. With an id or a name it lists that category's units, each with its symbols.
void CliTest::listsCategoriesAndUnits() {
    const Run all = RunCli({u"--list"_qs});
    QCOMPARE(all.exitCode, 0);
    const QStringList lines = all.out.split(u'\n', Qt::SkipEmptyParts);
    // Twelve categories. Index 6 is the seventh line, and the last line is the angles category.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.front(), u"mtLenght\tДлина\t20"_qs);
    QCOMPARE(lines[6], u"mtTemperature\tТемпература\t5"_qs);
    QCOMPARE(lines.back(), u"mtAngles\tУглы\t7"_qs);
    const Run angles = RunCli({u"--list"_qs, u"mtAngles"_qs});
    // Angles were counted as 7 above, and seven unit lines follow. A unit with no symbols, such as
    // "Минута метрическая", has its name alone with no tab.
    QCOMPARE(angles.out, u"Градус\t°, deg\nРадиан\trad\nМинута\t′, ', arcmin, min\n"
                         u"Минута метрическая\nСекунда\t″, \", arcsec\n"
                         u"Секунда метрическая\nГрад\tgon\n"_qs);
    // A unit whose usual symbol is refused says so, beside its own symbols.
    const Run lengths = RunCli({u"--list"_qs, u"Length"_qs});
    // A unit with no symbols of its own keeps an empty second field, then lists the refused
    // symbols after a second tab.
    QVERIFY2(lengths.out.contains(u"\nМиля сухопутная\t\tне принимаются mi, mile, miles"_qs),
             qPrintable(lengths.out));
    QVERIFY2(lengths.out.startsWith(u"Метр\tm\n"_qs), qPrintable(lengths.out));
    const Run information = RunCli({u"--list"_qs, u"mtInformation"_qs});
    QVERIFY2(information.out.contains(u"\nКилобайт\tKiB, KB\tне принимаются kB"_qs),
             qPrintable(information.out));
}

// Both spellings of each option must act alike. Help goes to standard output only, with exit 0.
void CliTest::helpAndVersion() {
    for (const QString& option : {u"--help"_qs, u"-h"_qs}) {
        const Run help = RunCli({option});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(u"--batch"_qs));
        QVERIFY(help.err.isEmpty());
    }
    for (const QString& option : {u"--version"_qs, u"-V"_qs}) {
        const Run version = RunCli({option});
        // Compared as a whole line, so this text must change with the program's version number.
        QCOMPARE(version.out, u"unitconverter-cli 3.5.0.205\n"_qs);
        QCOMPARE(version.exitCode, 0);
    }
}

// Each row gives the arguments, the expected exit code and a text that must appear in the English
// output.
void CliTest::englishUnderAnEnglishLocale_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("--help") << QStringList{u"--help"_qs} << 0
                            << u"unitconverter-cli 3 'square feet' 'square metre'"_qs;
    QTest::newRow("usage") << QStringList{u"1"_qs} << 2 << u"QUANTITY FROM TO"_qs;
    QTest::newRow("refused symbol")
        << QStringList{u"1"_qs, u"mi"_qs, u"m"_qs} << 2 << u"\"mi\" is not accepted"_qs;
    QTest::newRow("slip") << QStringList{u"1"_qs, u"fot"_qs, u"m"_qs} << 2
                          << u"Did you mean: \"Foot\" (mtLenght)?"_qs;
    QTest::newRow("unknown in category")
        << QStringList{u"--category=Time"_qs, u"1"_qs, u"parsec"_qs, u"s"_qs} << 2
        << u"Sidereal year"_qs;
    // The English category name replaces the Russian one in the listing, and the id is unchanged.
    QTest::newRow("--list") << QStringList{u"--list"_qs} << 0 << u"mtLenght\tLength\t20"_qs;
    QTest::newRow("--list ID") << QStringList{u"--list"_qs, u"mtAngles"_qs} << 0
                               << u"Degree\t°, deg\nRadian\trad\n"_qs;
}

// Uses its own process rather than RunCli, because RunCli sets LC_ALL and removes LANGUAGE. Here
// LC_ALL and LC_MESSAGES are removed so that LANG and LANGUAGE decide.
void CliTest::englishUnderAnEnglishLocale() {
    // Under LANG=en_US.UTF-8 LANGUAGE=en every text is English, with no Cyrillic letter.
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, mentions);
    test::TemporaryStore store;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"LC_ALL"_qs);
    env.remove(u"LC_MESSAGES"_qs);
    env.insert(u"LANG"_qs, u"en_US.UTF-8"_qs);
    env.insert(u"LANGUAGE"_qs, u"en"_qs);
    process.setProcessEnvironment(env);
    process.start(QFile::decodeName(qgetenv("UC_CLI")), arguments);
    QVERIFY(process.waitForFinished(30000));
    // The exit code is compared without checking the exit status, so a crash shows here as a
    // mismatch.
    QCOMPARE(process.exitCode(), exitCode);
    const QString text = QString::fromUtf8(process.readAllStandardOutput()) +
                         QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(text.contains(mentions), qPrintable(text));
    // Each character of both streams is checked, so a single Russian word anywhere fails the row.
    for (const QChar c : text) {
        QVERIFY2(c.script() != QChar::Script_Cyrillic, qPrintable(text));
    }
}

// Every mode that writes to standard output, including batch with one input line.
void CliTest::writeErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("one conversion") << QStringList{u"1"_qs, u"Метр"_qs, u"Дюйм"_qs} << QByteArray();
    QTest::newRow("--help") << QStringList{u"--help"_qs} << QByteArray();
    QTest::newRow("--version") << QStringList{u"--version"_qs} << QByteArray();
    QTest::newRow("--list") << QStringList{u"--list"_qs} << QByteArray();
    QTest::newRow("--list ID") << QStringList{u"--list"_qs, u"mtTime"_qs} << QByteArray();
    QTest::newRow("--batch") << QStringList{u"--batch"_qs}
                             << QByteArray("mtLenght\t1\tФут\tДюйм\n");
}

void CliTest::writeErrors() {
    // Output that cannot be written is a failure, and said so; a reader that went away
    // is not worth a message.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    test::TemporaryStore store;
    {
        QProcess process;
        // On Linux every write to /dev/full fails with "no space left on device". So the program
        // can start, but nothing it prints can be written.
        process.setStandardOutputFile(u"/dev/full"_qs);
        process.start(QFile::decodeName(qgetenv("UC_CLI")), arguments);
        process.write(input);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Code 1, the same code that a failed conversion gives, and a message on standard error.
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith(u"Ошибка записи"_qs), qPrintable(err));
    }
    {
        // The reader is gone before the first write; SIGPIPE ignored, as some callers
        // leave it, so that the write itself fails.
        QProcess process;
        // Each argument is wrapped in single quotes, so it stays a single word in the bash command
        // built below.
        QStringList quoted;
        for (const QString& argument : arguments) {
            quoted << u"'"_qs + argument + u"'"_qs;
        }
        // Inside bash, $0 is the binary and $1 is the input. The input is piped into a group that
        // waits 0.3 s and then execs the binary, whose output goes to `true`. `true` exits without
        // reading, so the reader is normally gone by the first write. An ignored SIGPIPE survives
        // the exec, so that write fails with EPIPE instead of killing the program.
        process.start(u"bash"_qs, {u"-c"_qs,
                                   u"trap '' PIPE; printf '%s' \"$1\" | "
                                   u"{ sleep 0.3; exec \"$0\" "_qs +
                                       quoted.join(u' ') + u"; } | true"_qs,
                                   QFile::decodeName(qgetenv("UC_CLI")), QString::fromUtf8(input)});
        QVERIFY(process.waitForFinished(30000));
        // Only standard error is checked, and it must be empty. The exit code is not checked in
        // this case.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    }
}

// Rows give the batch input, the whole expected standard output and the exit code. A failed
// conversion prints "error N" and makes the exit 1. A line of the wrong shape prints "error usage"
// and makes it 2, and 2 stands even when a failure occurs too.
void CliTest::batch_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("good") << QByteArray("mtLenght\t1\tФут\tДюйм\nmtTime\t1\tМинута\tСекунда\n")
                          << u"12\n60\n"_qs << 0;
    // A CRLF ending and a last line without a newline are both answered. One degree is 60 minutes
    // of arc.
    QTest::newRow("no final newline, CRLF")
        << QByteArray("mtLenght\t1\tФут\tДюйм\r\nmtAngles\t1\tГрадус\tМинута") << u"12\n60\n"_qs
        << 0;
    QTest::newRow("failing") << QByteArray("mtLenght\t1\tФут\tДюйм\nmtLenght\t,\tФут\tДюйм\n"
                                           "mtLenght\t1e400\tФут\tДюйм\nmtLenght\t2\tФут\tДюйм\n")
                             << u"12\nerror 13\nerror 6\n24\n"_qs << 1;
    QTest::newRow("malformed")
        << QByteArray("mtLenght\t1\tФут\n"              // three fields
                      "mtLenght\t1\tФут\tДюйм\textra\n" // five fields
                      "mtLength\t1\tФут\tДюйм\n"        // unknown id
                      "mtLenght\t1\tГрамм\tДюйм\n"      // unit of another category
                      "mtLenght\t,\tФут\tДюйм\n"        // a failure as well
                      "mtLenght\t3\tФут\tДюйм\n")
        << u"error usage\nerror usage\nerror usage\nerror usage\nerror 13\n36\n"_qs << 2;
    // An empty line is answered by an empty line, so that answers stay line for line,
    // and counts neither as a failure nor as a usage error.
    QTest::newRow("empty lines") << QByteArray(
                                        "mtLenght\t1\tМетр\tДюйм\n\n\r\nmtLenght\t1\tФут\tДюйм\n\n")
                                 << u"39,3701\n\n\n12\n\n"_qs << 0;
    QTest::newRow("empty line beside a failure")
        << QByteArray("\nmtLenght\t,\tФут\tДюйм\n") << u"\nerror 13\n"_qs << 1;
    // 1.5 ft is 18 in, " 2 " is 24 and 0,5 is 6. "1.5," carries two separators and is a type
    // mismatch, so the exit is 1.
    QTest::newRow("quantities as the window takes them")
        << QByteArray("mtLenght\t1.5\tФут\tДюйм\nmtLenght\t 2 \tФут\tДюйм\n"
                      "mtLenght\t0,5\tФут\tДюйм\nmtLenght\t1.5,\tФут\tДюйм\n")
        << u"18\n24\n6\nerror 13\n"_qs << 1;
    // A byte order mark that starts the input belongs to no line.
    QTest::newRow("byte order mark at the start")
        << QByteArray("\xEF\xBB\xBFmtLenght\t1\tФут\tДюйм\nmtLenght\t2\tФут\tДюйм\n")
        << u"12\n24\n"_qs << 0;
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << u""_qs << 0;
    QTest::newRow("empty input") << QByteArray() << u""_qs << 0;
    // Lines are matched as bytes; they answer as their decoded text did.
    QTest::newRow("byte order marks")
        << QByteArray("mtLenght\t1\t\xEF\xBB\xBFФут\tДюйм\n" // before a name: dropped
                      "mtLenght\t\xEF\xBB\xBF"
                      "1\tФут\tДюйм\n"                        // before the quantity too
                      "mtLenght\t1\tФут\xEF\xBB\xBF\tДюйм\n"  // after a name: kept
                      "\xEF\xBB\xBFmtLenght\t1\tФут\tДюйм\n") // before the id: kept
        << u"12\n12\nerror usage\nerror usage\n"_qs << 2;
    // Four lines give four answers. With "\r\r\n", only the last CR belongs to the line end, so
    // the other stays on "Дюйм" and the unit is unknown.
    QTest::newRow("odd bytes") << QByteArray("mtLenght\t1\t\xD0\tДюйм\n"     // cut UTF-8
                                             "mtLenght\t1\xFF\tФут\tДюйм\n"  // no UTF-8 at all
                                             "mtLenght\t１\tФут\tДюйм\n"     // a wide digit
                                             "mtLenght\t1\tФут\tДюйм\r\r\n") // one CR is a line end
                               << u"error usage\nerror 13\nerror 13\nerror usage\n"_qs << 2;
    // QByteArrayLiteral keeps the embedded NUL bytes, which a plain const char* conversion would
    // stop at. A NUL in the quantity is a type mismatch, and a NUL in the id is a usage error.
    QTest::newRow("NUL bytes") << QByteArrayLiteral(
                                      "mtLenght\t1\0\tФут\tДюйм\nmtLenght\0\t1\tФут\tДюйм\n")
                               << u"error 13\nerror usage\n"_qs << 2;
}

void CliTest::batch() {
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    test::TemporaryStore store;
    const Run run = RunCli({u"--batch"_qs}, input);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

// Writes one line and waits for its answer before writing the next and before closing standard
// input. This fails if the program held its output until the end of input.
void CliTest::batchStreams() {
    test::TemporaryStore store;
    QProcess process;
    process.start(QFile::decodeName(qgetenv("UC_CLI")), {u"--batch"_qs});
    QVERIFY(process.waitForStarted());
    for (const char* line : {"mtLenght\t1\tФут\tДюйм\n", "mtLenght\t2\tФут\tДюйм\n"}) {
        process.write(line);
        // The answer comes while standard input is still open.
        QVERIFY(process.waitForReadyRead(10000));
        // The first ready-read may bring only part of the answer line, so it waits once more when
        // no whole line is there yet.
        QVERIFY(process.canReadLine() || process.waitForReadyRead(10000));
        QVERIFY(!process.readLine().isEmpty());
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

// A line of 200000 digits is refused as a whole and consumed up to its newline. The next line is
// still answered (1 ft is 12 in), and the usage error makes the exit 2.
void CliTest::batchBoundsLongLines() {
    test::TemporaryStore store;
    const QByteArray input =
        "mtLenght\t" + QByteArray(200000, '1') + "\tФут\tДюйм\nmtLenght\t1\tФут\tДюйм\n";
    const Run run = RunCli({u"--batch"_qs}, input);
    QCOMPARE(run.out, u"error usage\n12\n"_qs);
    QCOMPARE(run.exitCode, 2);
}

void CliTest::batchLineLimitWherever_data() {
    QTest::addColumn<int>("before"); // bytes of short lines in front
    QTest::addColumn<int>("length"); // of the line under test, without its newline
    QTest::addColumn<QString>("answer");
    // A line of up to 65536 bytes, not counting its newline, is taken, and one byte more is
    // refused.
    constexpr int kLimit = 64 * 1024;
    // These offsets place the line under test at several points of the input. Two of them fall
    // just short of a multiple of 64 KiB: 65530 and 262100.
    for (const int before : {0, 22, 40000, 65530, 200000, 262100}) {
        const QByteArray place = QByteArray::number(before);
        QTest::newRow(place + ", at the limit") << before << kLimit << u"24"_qs;
        QTest::newRow(place + ", one over") << before << kLimit + 1 << u"error usage"_qs;
        QTest::newRow(place + ", well over") << before << 3 * kLimit << u"error usage"_qs;
    }
}

// Builds `before` bytes of input before the line under test. These are as many whole short lines
// as fit, with newlines filling the rest. The line under test follows, then one more short line.
void CliTest::batchLineLimitWherever() {
    // However the line falls between two reads, the limit is the same.
    QFETCH(int, before);
    QFETCH(int, length);
    QFETCH(QString, answer);
    const QByteArray shortLine = "mtLenght\t1\tФут\tДюйм\n";
    QByteArray input;
    int shortLines = 0;
    // The short line is 27 bytes, since the Cyrillic letters take two bytes each in UTF-8. With
    // before = 40000, this gives 1481 lines, 39987 bytes.
    for (; input.size() + shortLine.size() <= before; ++shortLines) {
        input += shortLine;
    }
    input += QByteArray(before - input.size(), '\n'); // empty lines fill up
    // Each padding newline is an empty line and is answered by an empty line. With before = 40000,
    // that is 13 of them, and with 22 no short line fits, so there are 22.
    const int emptyLines = before - shortLines * shortLine.size();
    // A quantity of leading zeros then 2: two feet in inches, once the line is taken.
    const QByteArray head = "mtLenght\t";
    const QByteArray tail = "2\tФут\tДюйм";
    // The head is 9 bytes and the tail 17, so length − 26 zeros make the line exactly `length`
    // bytes. The leading zeros keep the quantity at 2 ft, which is 24 in.
    input += head + QByteArray(length - head.size() - tail.size(), '0') + tail + '\n';
    input += shortLine;
    test::TemporaryStore store;
    const Run run = RunCli({u"--batch"_qs}, input);
    const QStringList lines = run.out.split(u'\n');
    // Answers come one per short line and one per empty line, then one for the line under test and
    // one for the last short line. Splitting after the final newline adds an empty string, which
    // makes the +3.
    QCOMPARE(lines.size(), shortLines + emptyLines + 3);
    QCOMPARE(lines[shortLines + emptyLines], answer);
    QCOMPARE(lines[shortLines + emptyLines + 1], u"12"_qs);
}

// The whole expected file is compared line by line, so a mismatch points to the line that differs.
// Exit 1 means some input line failed to convert, and none had the wrong shape.
void CliTest::batchOfEveryCategory() {
    // A unit of every row of every table, as source and as target, with quantities of
    // every kind; the results as the engine gave them before the batch read bytes.
    QFile input(QFINDTESTDATA("data/batch_lines.tsv"));
    QFile expected(QFINDTESTDATA("data/batch_lines_unrounded.txt"));
    QVERIFY(input.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    test::TemporaryStore store;
    // --no-round makes the output hold every digit of each result, whatever the store holds.
    const Run run = RunCli({u"--no-round"_qs, u"--batch"_qs}, input.readAll());
    QCOMPARE(run.out.split(u'\n'), QString::fromUtf8(expected.readAll()).split(u'\n'));
    QCOMPARE(run.exitCode, 1);
}

// The redirection is spliced into a /bin/sh command line as it stands.
void CliTest::batchReadErrors_data() {
    QTest::addColumn<QString>("redirection"); // of standard input, as sh writes it
    // A directory opens for reading, but reading from it fails.
    QTest::newRow("a folder") << u"< /"_qs;
    // Descriptor 0 is opened for writing only, so any read from it fails.
    QTest::newRow("open for writing only") << u"0>/dev/null"_qs;
}

void CliTest::batchReadErrors() {
    // Input that cannot be read is not the end of the input: a script must not take
    // it for a batch that converted every line.
    QFETCH(QString, redirection);
    test::TemporaryStore store;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_qs, u"ru_RU.UTF-8"_qs);
    env.insert(u"UC_CLI"_qs, QFile::decodeName(qgetenv("UC_CLI")));
    process.setProcessEnvironment(env);
    // exec replaces the shell, so the exit code and the streams seen here are the binary's. The
    // path goes through the environment rather than being pasted into the command.
    process.start(u"/bin/sh"_qs, {u"-c"_qs, u"exec \"$UC_CLI\" --batch "_qs + redirection});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // Nothing may reach standard output, not even a partial answer.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith(u"Ошибка чтения стандартного ввода: "_qs), qPrintable(err));
}

// Runs one-shot, batch and list modes, and ignores their results. Afterwards the store's file must
// not exist and the config home must hold no entry at all.
void CliTest::neverWritesTheStore() {
    test::TemporaryStore store;
    RunCli({u"1"_qs, u"Метр"_qs, u"Дюйм"_qs});
    RunCli({u"--batch"_qs}, "mtLenght\t1\tФут\tДюйм\n");
    RunCli({u"--list"_qs});
    QVERIFY(!QFileInfo::exists(store.filePath()));
    QVERIFY(QDir(store.configHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
