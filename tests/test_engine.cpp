// The conversion engine against every worked example, its errors and its state.
// Expected texts are written with a decimal comma and adapted to the locale the test
// runs under, so the same table checks a comma locale and a dot locale.

#include "convert/Catalog.h"
#include "convert/ConversionEngine.h"
#include "convert/Names.h"
#include "convert/NumberText.h"
#include "language/Language.h"
#include "prefs/Preferences.h"
#include "stored/StoredRounding.h"
#include "support/ExactRounding.h"
#include "support/TemporaryStore.h"

#include <QSet>
#include <QTest>

#include <bit>
#include <cmath>
#include <random>

using namespace uc;
using namespace uc::convert;

namespace {

// Expected and input texts are written with a decimal comma. Every comma becomes the system
// separator, so on a dot locale "39,3701" turns into "39.3701". A malformed input such as "1,2,3"
// stays malformed as "1.2.3".
QString Local(QString text) {
    return text.replace(QLatin1Char(','), SystemDecimalSeparator());
}

// Flattens an outcome into one comparable string: "error N" for an error, "nothing" when no
// conversion ran, and the result text otherwise. Only the quantity is localized; the category id
// and unit names pass unchanged. FixedRounding fixes the rounding choice, so stored preferences
// play no part.
QString Convert(ConversionEngine& engine, const QString& id, const QString& quantity,
                const QString& from, const QString& to, bool round) {
    const ConversionOutcome outcome =
        engine.Convert(id, from, to, Local(quantity), FixedRounding(round));
    if (outcome.kind == ConversionOutcome::Kind::Error) {
        return QStringLiteral("error %1").arg(outcome.error.number);
    }
    if (outcome.kind == ConversionOutcome::Kind::Nothing) {
        return QStringLiteral("nothing");
    }
    return outcome.text;
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs private slots in the order they are declared here, not the order they are
    // defined below.
    void catalog();
    void examples_data();
    void examples();
    void roundsToFourDecimals_data();
    void roundsToFourDecimals();
    void roundingMatchesExactArithmetic();
    void errors_data();
    void errors();
    void staleFactors();
    void temperatureState();
    void copyOfACategorySharesItsState();
    void dispatchComparesIdsExactly();
    void everyNameFindsItsOwnUnit();
    void foldsNamesButNotSymbols_data();
    void displayNamesAreTheTablesEnglish();
    void foldsNamesButNotSymbols();
    void slipsFindNearNames_data();
    void slipsFindNearNames();
    void storedRoundingPreference_data();
    void storedRoundingPreference();
};

// The three lists are indexed by menu position, giving each category's id, Russian caption and
// unit count.
void EngineTest::catalog() {
    const QStringList ids = {u"mtLenght"_qs,      u"mtWeight"_qs,   u"mtVolume"_qs,
                             u"mtArea"_qs,        u"mtPressure"_qs, u"mtRadioActivity"_qs,
                             u"mtTemperature"_qs, u"mtSpeed"_qs,    u"mtAcceleration"_qs,
                             u"mtInformation"_qs, u"mtTime"_qs,     u"mtAngles"_qs};
    const QStringList captions = {u"Длина"_qs,       u"Масса"_qs,    u"Объем"_qs,
                                  u"Площадь"_qs,     u"Давление"_qs, u"Радиоактивность"_qs,
                                  u"Температура"_qs, u"Скорость"_qs, u"Ускорение"_qs,
                                  u"Информация"_qs,  u"Время"_qs,    u"Углы"_qs};
    const QList<int> counts = {20, 20, 20, 11, 7, 3, 5, 20, 8, 6, 13, 7};
    for (int i = 0; i < kCategoryCount; ++i) {
        const Category* category = MenuOrder()[i];
        QCOMPARE(QString::fromUtf16(category->id), ids[i]);
        QCOMPARE(QString::fromUtf16(category->menuCaption), captions[i]);
        QCOMPARE(category->unitCount(), counts[i]);
        QCOMPARE(FindCategory(ids[i]), category);
        QSet<QString> names;
        for (int row = 0; row < category->unitCount(); ++row) {
            names.insert(category->unitName(row).toString());
        }
        // A repeated unit name collapses in the set, making its size smaller than the unit count.
        QCOMPARE(names.size(), category->unitCount()); // names are unique keys
    }
    // Dispatch order is a separate ordering from the menu: mtArea comes first here, while it is
    // fourth in the menu.
    QCOMPARE(QString::fromUtf16(DispatchOrder().front()->id), u"mtArea"_qs);
    for (int i = 0; i < kCategoryCount; ++i) {
        // Two categories that named the same place would leave another place empty.
        QVERIFY(DispatchOrder()[i] != nullptr);
        // Each category's dispatchIndex must equal its slot, so a category can find its own place
        // in the dispatch table.
        QCOMPARE(DispatchOrder()[i]->dispatchIndex, i);
    }
    // The last menu category, the angles, begins with the degree.
    QCOMPARE(MenuOrder()[11]->unitName(0), u"Градус");
}

// Each row gives a category id, a quantity and two unit names, with the expected text when
// rounding is on and when it is off. An empty expectation skips that half of the row.
void EngineTest::examples_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("rounded");   // empty: not checked
    QTest::addColumn<QString>("unrounded"); // empty: not checked

    // Takes UTF-16 literals so the Cyrillic unit names need no conversion at each row.
    auto row = [](const char* name, const char16_t* category, const char16_t* quantity,
                  const char16_t* from, const char16_t* to, const char16_t* rounded,
                  const char16_t* unrounded) {
        QTest::newRow(name) << QString::fromUtf16(category) << QString::fromUtf16(quantity)
                            << QString::fromUtf16(from) << QString::fromUtf16(to)
                            << QString::fromUtf16(rounded) << QString::fromUtf16(unrounded);
    };
    // Length and area.
    row("metre-inch", u"mtLenght", u"1", u"Метр", u"Дюйм", u"39,3701", u"39,3700787401575");
    // With rounding off, the stored factors show their binary residue (0,254000000001016).
    // Rounding to four decimals hides it.
    row("calibre-mm", u"mtLenght", u"1", u"Калибр", u"Миллиметр", u"0,254", u"0,254000000001016");
    row("inch-metre", u"mtLenght", u"1", u"Дюйм", u"Метр", u"0,0254", u"0,0254");
    row("foot-inch", u"mtLenght", u"1", u"Фут", u"Дюйм", u"12", u"12");
    row("metre-angstrom", u"mtLenght", u"1", u"Метр", u"Ангстрем", u"10000000000", u"10000000000");
    row("metre-metre", u"mtLenght", u"7,25", u"Метр", u"Метр", u"7,25", u"7,25");
    row("yard-angstrom", u"mtLenght", u"7,5", u"Ярд", u"Ангстрем", u"68579999999,9999",
        u"68579999999,9999");
    // The texts carry at most 15 significant digits, as the rows show. Rounding gives
    // 490350668501.9995 (see the rounding table), which at 15 digits shows as 490350668502;
    // unrounded it shows as 490350668501,999.
    row("metre-metre 4,9E+11", u"mtLenght", u"490350668501,99943", u"Метр", u"Метр",
        u"490350668502", u"490350668501,999");
    // The double nearest 0,00025 lies just above the half and the one nearest 0,00035 just below,
    // so both round to 0,0003.
    row("metre-metre 0,00025", u"mtLenght", u"0,00025", u"Метр", u"Метр", u"0,0003", u"0,00025");
    row("metre-metre 0,00035", u"mtLenght", u"0,00035", u"Метр", u"Метр", u"0,0003", u"0,00035");
    row("land mile", u"mtLenght", u"1", u"Миля сухопутная", u"Метр", u"1609", u"1609");
    row("sea mile", u"mtLenght", u"1", u"Миля морская", u"Метр", u"1852", u"1852");
    row("verst", u"mtLenght", u"1", u"Верста [русская]", u"Метр", u"1066,8", u"1066,8");
    row("english verst", u"mtLenght", u"1", u"Верста [английская]", u"Метр", u"1066,8", u"1066,8");
    row("boundary verst", u"mtLenght", u"1", u"Верста межевая", u"Метр", u"2133,6", u"");
    row("arshin", u"mtLenght", u"3", u"Аршин [русский]", u"Метр", u"2,1336", u"");
    // The yard-to-foot factor is not an exact 3 in binary: unrounded gives 2,99999999999999.
    row("yard-foot", u"mtLenght", u"1", u"Ярд", u"Фут", u"3", u"2,99999999999999");
    row("verst-verst", u"mtLenght", u"1", u"Верста межевая", u"Верста [русская]", u"2",
        u"1,99999999988608");
    row("quarter-span", u"mtLenght", u"1", u"Четверть", u"Пядь [русская]", u"1", u"1");
    row("hectare-are", u"mtArea", u"1", u"Гектар", u"Ар", u"100", u"");
    row("km2-m2", u"mtArea", u"1", u"Километр квадратный", u"Метр квадратный", u"1000000", u"");
    row("ft2-in2", u"mtArea", u"1", u"Фут квадратный", u"Дюйм квадратный", u"143,9999", u"");
    row("yd2-ft2", u"mtArea", u"1", u"Ярд квадратный", u"Фут квадратный", u"9",
        u"9,00003229174514");
    row("acre-m2", u"mtArea", u"1", u"Акр", u"Метр квадратный", u"4046,8564", u"");
    row("hectare-acre", u"mtArea", u"2", u"Гектар", u"Акр", u"4,9421", u"4,94210763");
    // One square metre is 1E+28 barns, shown in exponent form. The same factor makes 1e300
    // overflow in the errors table.
    row("barn", u"mtArea", u"1", u"Метр квадратный", u"Барн", u"1E+28", u"1E+28");
    // Mass and volume.
    row("kg-g", u"mtWeight", u"1", u"Килограмм", u"Грамм", u"1000", u"");
    row("carat-g", u"mtWeight", u"1", u"Карат метрический", u"Грамм", u"0,2", u"");
    row("tonne-centner", u"mtWeight", u"1", u"Тонна", u"Центнер", u"10", u"");
    row("pood-kg", u"mtWeight", u"1", u"Пуд", u"Килограмм", u"16,3805", u"16,3804963996638");
    row("berkovets-pood", u"mtWeight", u"1", u"Берковец", u"Пуд", u"10", u"");
    row("pood-pound", u"mtWeight", u"1", u"Пуд", u"Фунт торговый [русский]", u"40",
        u"40,0000000032761");
    row("ansyr-pound", u"mtWeight", u"1", u"Ансырь", u"Фунт торговый [русский]", u"1", u"");
    row("stone-pek", u"mtWeight", u"1", u"Стоун", u"Пек", u"1", u"1,0000461704416");
    row("m3-in3", u"mtVolume", u"1", u"Метр кубический", u"Дюйм кубический", u"61023,7441",
        u"61023,7440947324");
    row("litre-in3", u"mtVolume", u"1", u"Литр", u"Дюйм кубический", u"61,0237",
        u"61,0237440947324");
    row("in3-cm3", u"mtVolume", u"1", u"Дюйм кубический", u"Сантиметр кубический", u"16,3871",
        u"16,387064");
    row("ft3-in3", u"mtVolume", u"1", u"Фут кубический", u"Дюйм кубический", u"1728",
        u"1728,00000007284");
    row("litre-dm3", u"mtVolume", u"1", u"Литр", u"Дециметр кубический", u"1", u"");
    row("m3-cm3", u"mtVolume", u"1", u"Метр кубический", u"Сантиметр кубический", u"1000000", u"");
    row("bucket-litre", u"mtVolume", u"1", u"Ведро", u"Литр", u"12,3", u"12,2999999997171");
    row("bucket-shtof", u"mtVolume", u"1", u"Ведро", u"Штоф", u"10", u"");
    row("barrel-bucket", u"mtVolume", u"1", u"Бочка", u"Ведро", u"39,9967", u"");
    row("shtof-shkalik", u"mtVolume", u"1", u"Штоф", u"Шкалик", u"20,0016", u"");
    row("ft3-litre", u"mtVolume", u"1", u"Фут кубический", u"Литр", u"28,3168", u"");
    // Speed and acceleration.
    row("mps-kmh", u"mtSpeed", u"1", u"Метр в секунду", u"Километр в час", u"3,601", u"3,60101");
    row("mps-mph", u"mtSpeed", u"1", u"Метр в секунду", u"Метр в час", u"3600", u"");
    row("kmh-mh", u"mtSpeed", u"1", u"Километр в час", u"Метр в час", u"999,7195",
        u"999,719523133787");
    row("kmmin-kmh", u"mtSpeed", u"1", u"Километр в минуту", u"Километр в час", u"60",
        u"59,9999999999999");
    row("kms-kmh", u"mtSpeed", u"1", u"Километр в секунду", u"Километр в час", u"3600", u"");
    row("knot-kmh", u"mtSpeed", u"1", u"Узел морской", u"Километр в час", u"1,9858", u"1,98576");
    row("kmh-mileh", u"mtSpeed", u"100", u"Километр в час", u"Миля в час", u"62,1196", u"");
    row("mileh-kmh", u"mtSpeed", u"1", u"Миля в час", u"Километр в час", u"1,6098", u"");
    row("light-mileh", u"mtSpeed", u"123,456", u"Скорость света", u"Миля в час",
        u"82768262554,5101", u"82768262554,5101");
    row("light-kmh", u"mtSpeed", u"1", u"Скорость света", u"Километр в час", u"1079252849", u"");
    row("light-mps", u"mtSpeed", u"1", u"Скорость света", u"Метр в секунду", u"299708373,2064",
        u"");
    row("ftss-mss", u"mtAcceleration", u"1", u"Фут в секунду в квадрате",
        u"Метр в секунду в квадрате", u"0,3048", u"0,304800000001219");
    row("ydss-ftss", u"mtAcceleration", u"1", u"Ярд в секунду в квадрате",
        u"Фут в секунду в квадрате", u"3", u"3,0000000009144");
    row("g-ftss", u"mtAcceleration", u"9,81", u"Метр в секунду в квадрате",
        u"Фут в секунду в квадрате", u"32,185", u"");
    // Pressure and radioactivity.
    row("atm-pa", u"mtPressure", u"1", u"Атмосфера", u"Паскаль", u"101325", u"101325,000001644");
    row("bar-atm", u"mtPressure", u"1", u"Бар", u"Атмосфера", u"0,9869", u"0,9869232667");
    row("mpa-kpa", u"mtPressure", u"1", u"Мегапаскаль", u"Килопаскаль", u"1000", u"1000");
    row("ci-bq", u"mtRadioActivity", u"1", u"Кюри", u"Беккерель", u"37037037040", u"37037037040");
    row("rd-bq", u"mtRadioActivity", u"1", u"Резерфорд", u"Беккерель", u"1001001,0011",
        u"1001001,00108108");
    // 2,7E-11 rounds to zero at four decimals. Unrounded, the small value is written with an
    // exponent.
    row("bq-ci", u"mtRadioActivity", u"1", u"Беккерель", u"Кюри", u"0", u"2,699999999784E-11");
    // Temperature never rounds.
    row("C-K", u"mtTemperature", u"0", u"Цельсий", u"Кельвин", u"273,16", u"273,16");
    row("C-Ra", u"mtTemperature", u"0", u"Цельсий", u"Ранкин", u"491,688", u"491,688");
    row("100C-F", u"mtTemperature", u"100", u"Цельсий", u"Фаренгейт", u"212", u"212");
    row("100C-Re", u"mtTemperature", u"100", u"Цельсий", u"Реомюр", u"80", u"80");
    row("100C-Ra", u"mtTemperature", u"100", u"Цельсий", u"Ранкин", u"671,688", u"671,688");
    row("100C-K", u"mtTemperature", u"100", u"Цельсий", u"Кельвин", u"373,16", u"373,16");
    row("212F-C", u"mtTemperature", u"212", u"Фаренгейт", u"Цельсий", u"100", u"100");
    row("212F-Re", u"mtTemperature", u"212", u"Фаренгейт", u"Реомюр", u"80", u"80");
    row("32F-C", u"mtTemperature", u"32", u"Фаренгейт", u"Цельсий", u"0", u"0");
    row("80Re-C", u"mtTemperature", u"80", u"Реомюр", u"Цельсий", u"100", u"100");
    row("K-K", u"mtTemperature", u"0", u"Кельвин", u"Кельвин", u"0", u"0");
    row("F-F", u"mtTemperature", u"98,6", u"Фаренгейт", u"Фаренгейт", u"98,6", u"98,6");
    row("body F-C", u"mtTemperature", u"98,6", u"Фаренгейт", u"Цельсий", u"37", u"37");
    row("0K-C", u"mtTemperature", u"0", u"Кельвин", u"Цельсий", u"-273,16", u"-273,16");
    row("0K-F", u"mtTemperature", u"0", u"Кельвин", u"Фаренгейт", u"-459,688", u"-459,688");
    row("0K-Re", u"mtTemperature", u"0", u"Кельвин", u"Реомюр", u"-218,528", u"-218,528");
    // Zero kelvin to Rankine leaves a tiny negative residue instead of 0. Because temperature is
    // not rounded, it is shown as is.
    row("0K-Ra", u"mtTemperature", u"0", u"Кельвин", u"Ранкин", u"-5,6843418860808E-14",
        u"-5,6843418860808E-14");
    row("1F-K", u"mtTemperature", u"1", u"Фаренгейт", u"Кельвин", u"255,937777777778",
        u"255,937777777778");
    row("-40C-F", u"mtTemperature", u"-40", u"Цельсий", u"Фаренгейт", u"-40", u"-40");
    // Information, time and angles.
    row("byte-bit", u"mtInformation", u"1", u"Байт", u"Бит", u"8", u"8");
    row("kb-byte", u"mtInformation", u"1", u"Килобайт", u"Байт", u"1024", u"1024");
    row("mb-kb", u"mtInformation", u"1", u"Мегабайт", u"Килобайт", u"1024", u"1024");
    // One byte is 1/1024 kilobyte, exactly 0,0009765625 in binary, and 0,001 after rounding.
    row("byte-kb", u"mtInformation", u"1", u"Байт", u"Килобайт", u"0,001", u"0,0009765625");
    row("week-s", u"mtTime", u"1", u"Неделя", u"Секунда", u"604800,0002", u"604800,000160635");
    // Time factors are not exact ratios either: a day gives 86399,9999999998 seconds unrounded.
    row("day-s", u"mtTime", u"1", u"Сутки", u"Секунда", u"86400", u"86399,9999999998");
    row("min-s", u"mtTime", u"1", u"Минута", u"Секунда", u"60", u"59,9999999999999");
    row("rad-deg", u"mtAngles", u"1", u"Радиан", u"Градус", u"57,2958", u"57,29577951");
    row("deg-rad", u"mtAngles", u"1", u"Градус", u"Радиан", u"0,0175", u"0,0174532925208822");
    row("deg-arcsec", u"mtAngles", u"1", u"Градус", u"Секунда", u"3600", u"3599,99999937168");
    row("grad-deg", u"mtAngles", u"1", u"Град", u"Градус", u"0,9", u"0,900000000471239");
}

// A new engine for each row keeps the factors a row finds from leaking into the next. staleFactors
// shows that such state does persist within one engine.
void EngineTest::examples() {
    QFETCH(QString, category);
    QFETCH(QString, quantity);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, rounded);
    QFETCH(QString, unrounded);
    ConversionEngine engine;
    if (!rounded.isEmpty()) {
        QCOMPARE(Convert(engine, category, quantity, from, to, true), Local(rounded));
    }
    if (!unrounded.isEmpty()) {
        QCOMPARE(Convert(engine, category, quantity, from, to, false), Local(unrounded));
    }
}

// Error 13 is a text that is not a number: a lone comma, two commas, a word, or a leading blank.
// Error 6 is overflow: 1e400 is past the largest double, about 1,797E308. 1e300 m² times 1E+28
// barns per m² is 1E328.
void EngineTest::errors_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lone comma") << u"mtLenght"_qs << u","_qs << u"error 13"_qs;
    QTest::newRow("two commas") << u"mtLenght"_qs << u"1,2,3"_qs << u"error 13"_qs;
    QTest::newRow("word") << u"mtLenght"_qs << u"abc"_qs << u"error 13"_qs;
    QTest::newRow("blank") << u"mtLenght"_qs << u" 1"_qs << u"error 13"_qs;
    QTest::newRow("huge quantity") << u"mtLenght"_qs << u"1e400"_qs << u"error 6"_qs;
    QTest::newRow("huge product") << u"mtArea"_qs << u"1e300"_qs << u"error 6"_qs;
    QTest::newRow("temperature word") << u"mtTemperature"_qs << u"x"_qs << u"error 13"_qs;
    // 1e308 is just under the largest double, so scaling it up toward Fahrenheit overflows.
    QTest::newRow("temperature huge") << u"mtTemperature"_qs << u"1e308"_qs << u"error 6"_qs;
}

void EngineTest::errors() {
    QFETCH(QString, category);
    QFETCH(QString, quantity);
    QFETCH(QString, expected);
    ConversionEngine engine;
    // The units are valid for each category, so only the quantity decides the outcome.
    const QString from = category == u"mtArea"          ? u"Метр квадратный"_qs
                         : category == u"mtTemperature" ? u"Цельсий"_qs
                                                        : u"Метр"_qs;
    const QString to = category == u"mtArea"          ? u"Барн"_qs
                       : category == u"mtTemperature" ? u"Фаренгейт"_qs
                                                      : u"Дюйм"_qs;
    QCOMPARE(Convert(engine, category, quantity, from, to, true), expected);
}

void EngineTest::staleFactors() {
    ConversionEngine engine;
    // Nothing found yet in this category: the empty source factor counts as 0.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"1"_qs, u"Грамм"_qs, u"Дюйм"_qs, true),
             u"error 11"_qs);
    // The same unknown source with a zero quantity fails with 6, not 11. The error number depends
    // on the quantity as well as the factor.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"0"_qs, u"Грамм"_qs, u"Дюйм"_qs, true),
             u"error 6"_qs);
    // A target never found leaves the target factor as empty text.
    QCOMPARE(Convert(engine, u"mtWeight"_qs, u"1"_qs, u"Грамм"_qs, u""_qs, true), u"error 13"_qs);

    // Once found, a name missing from the table silently reuses the earlier factor.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"1"_qs, u"Фут"_qs, u"Дюйм"_qs, true), u"12"_qs);
    // Both names are unusable, so the Фут and Дюйм factors found just before apply: 2 × 12 = 24.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"2"_qs, u"Грамм"_qs, u""_qs, true), u"24"_qs);
    // "Минута" of the time table is not the angle's; each category keeps its own state.
    QCOMPARE(Convert(engine, u"mtTime"_qs, u"1"_qs, u"Минута"_qs, u"Секунда"_qs, true), u"60"_qs);
    // The angle table's own Минута is used, one sixtieth of a degree, so a radian is 3437,7468
    // minutes.
    QCOMPARE(Convert(engine, u"mtAngles"_qs, u"1"_qs, u"Радиан"_qs, u"Минута"_qs, true),
             Local(u"3437,7468"_qs));
    // Two empty names reuse both stored length factors: 1 → 12.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"1"_qs, u""_qs, u""_qs, true), u"12"_qs);
    // A failed conversion does not disturb the next one.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u","_qs, u"Фут"_qs, u"Дюйм"_qs, true), u"error 13"_qs);
    // The failed parse above left the factors in place: 3 × 12 = 36.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"3"_qs, u"Фут"_qs, u"Дюйм"_qs, true), u"36"_qs);
}

void EngineTest::temperatureState() {
    ConversionEngine engine;
    // No source scale chosen: nothing is computed and nothing reported.
    QCOMPARE(Convert(engine, u"mtTemperature"_qs, u"1"_qs, u""_qs, u"Кельвин"_qs, true),
             u"nothing"_qs);
    // Before any target lookup the target texts are empty: a type mismatch.
    ConversionEngine fresh;
    QCOMPARE(Convert(fresh, u"mtTemperature"_qs, u"1"_qs, u"Цельсий"_qs, u"Метр"_qs, true),
             u"error 13"_qs);
    // After one, an unknown target reuses the previous target scale.
    QCOMPARE(Convert(fresh, u"mtTemperature"_qs, u"0"_qs, u"Цельсий"_qs, u"Фаренгейт"_qs, true),
             u"32"_qs);
    // Метр is not a temperature scale, so the Fahrenheit target from the previous call is reused:
    // 100 °C → 212.
    QCOMPARE(Convert(fresh, u"mtTemperature"_qs, u"100"_qs, u"Цельсий"_qs, u"Метр"_qs, true),
             u"212"_qs);
}

// A copy of a catalog category converts as the category itself, with the same state:
// a name missing from the table reuses the factor that the other one found.
void EngineTest::copyOfACategorySharesItsState() {
    // The copy is taken by value.
    const Category copy = *FindCategory(u"mtLenght");
    const QChar separator = SystemDecimalSeparator();
    ConversionEngine engine;
    QCOMPARE(engine.Convert(copy, u"Фут", u"Дюйм", u"1", FixedRounding(true), separator).text,
             u"12"_qs);
    // The catalog entry then reuses the factors that the copy's conversion found, giving 2 × 12 =
    // 24. The two share one state.
    QCOMPARE(Convert(engine, u"mtLenght"_qs, u"2"_qs, u"Грамм"_qs, u""_qs, true), u"24"_qs);
    AppError error;
    // Row indices of -1 choose no unit, so the stored factors apply. The result is returned as a
    // number: 3 × 12 = 36.
    QCOMPARE(engine.ConvertRows(copy, -1, -1, u"3", FixedRounding(true), separator, error), 36.0);

    // A category made outside the catalog has no state and converts nothing.
    const Category stranger{u"mtLenght", u"Длина", copy.units, {}};
    // The category is built here with the catalog's units and an empty last member. The conversion
    // yields no value and leaves the error number at 0, so no error is reported for it.
    QCOMPARE(engine.ConvertRows(stranger, 0, 1, u"1", FixedRounding(true), separator, error),
             std::nullopt);
    QCOMPARE(error.number, 0);
}

void EngineTest::dispatchComparesIdsExactly() {
    ConversionEngine engine;
    // Ids are matched exactly. A different spelling, another case, an empty id and a trailing
    // blank all convert nothing.
    for (const QString& id : {u"mtLength"_qs, u"mtarea"_qs, u"MTAREA"_qs, u""_qs, u"mtArea "_qs}) {
        QCOMPARE(Convert(engine, id, u"1"_qs, u"Ар"_qs, u"Гектар"_qs, true), u"nothing"_qs);
    }
    // The exact id converts: one hectare is 100 ares.
    QCOMPARE(Convert(engine, u"mtArea"_qs, u"1"_qs, u"Гектар"_qs, u"Ар"_qs, true), u"100"_qs);
}

// Only the exact text "0" turns rounding off. A missing value, "1", "2", an empty text and " 0"
// with a blank all leave rounding on.
void EngineTest::storedRoundingPreference_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << false << QString() << u"39,3701"_qs;
    QTest::newRow("1") << true << u"1"_qs << u"39,3701"_qs;
    QTest::newRow("2") << true << u"2"_qs << u"39,3701"_qs;
    QTest::newRow("empty") << true << u""_qs << u"39,3701"_qs;
    QTest::newRow("blank 0") << true << u" 0"_qs << u"39,3701"_qs;
    QTest::newRow("0") << true << u"0"_qs << u"39,3700787401575"_qs;
}

void EngineTest::storedRoundingPreference() {
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The store keeps preferences written here away from the user's own and from other tests.
    test::TemporaryStore store;
    if (stored) {
        prefs::WritePreference(prefs::kRoundResult, text);
    }
    ConversionEngine engine;
    const ConversionOutcome outcome =
        engine.Convert(u"mtLenght", u"Метр", u"Дюйм", u"1", stored::StoredRounding());
    QCOMPARE(outcome.text, Local(expected));
    // Read at every conversion: a change applies to the next one.
    prefs::WritePreference(prefs::kRoundResult, text == u"0" ? u"1"_qs : u"0"_qs);
    const ConversionOutcome next =
        engine.Convert(u"mtLenght", u"Метр", u"Дюйм", u"1", stored::StoredRounding());
    QCOMPARE(next.text, Local(text == u"0" ? u"39,3701"_qs : u"39,3700787401575"_qs));
}

// Each expectation is the double nearest the decimal written. Exact binary halves go to the even
// last digit: 0,03125 (1/32) gives 0,0312 and 0,09375 gives 0,0938. A value too small to keep
// keeps its sign, as -1E-5 gives -0,0.
void EngineTest::roundsToFourDecimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded"); // the double nearest the decimal written
    QTest::newRow("1E-5 to zero") << 1e-5 << 0.0;
    QTest::newRow("-1E-5 to zero") << -1e-5 << -0.0;
    QTest::newRow("0,00005 lies above the half") << 0.00005 << 0.0001;
    QTest::newRow("-0,00005") << -0.00005 << -0.0001;
    QTest::newRow("0,00025 lies above the half") << 0.00025 << 0.0003;
    QTest::newRow("0,00035 lies below the half") << 0.00035 << 0.0003;
    QTest::newRow("-0,00025") << -0.00025 << -0.0003;
    QTest::newRow("-0,00035") << -0.00035 << -0.0003;
    QTest::newRow("exact half, down to even") << 0.03125 << 0.0312;
    QTest::newRow("exact half, up to even") << 0.09375 << 0.0938;
    QTest::newRow("negative exact half, down") << -0.03125 << -0.0312;
    QTest::newRow("negative exact half, up") << -0.09375 << -0.0938;
    QTest::newRow("1,00005") << 1.00005 << 1.0001;
    QTest::newRow("metre in inches") << 39.37007874 << 39.3701;
    QTest::newRow("negative") << -1.23456 << -1.2346;
    QTest::newRow("1E+8 exact half, down") << 123456789.03125 << 123456789.0312;
    QTest::newRow("1E+8 exact half, up") << 123456789.09375 << 123456789.0938;
    QTest::newRow("-1E+8 exact half") << -123456789.03125 << -123456789.0312;
    QTest::newRow("1E+9") << 9879521506.66095 << 9879521506.6609;
    QTest::newRow("-1E+10") << -57010325992.76575 << -57010325992.7657;
    QTest::newRow("7,5 yards in angstroms") << 68579999999.999855 << 68579999999.9999;
    QTest::newRow("123,456 c in mph") << 82768262554.51015 << 82768262554.5101;
    QTest::newRow("1E+11 exact half, down") << 100000000000.03125 << 100000000000.0312;
    QTest::newRow("1E+11 exact half, up") << 100000000000.09375 << 100000000000.0938;
    QTest::newRow("-2,5E+11") << -247450040439.46753 << -247450040439.4675;
    QTest::newRow("4,9E+11") << 490350668501.99943 << 490350668501.9995;
    QTest::newRow("-4,9E+11") << -490350668501.99943 << -490350668501.9995;
    QTest::newRow("1E+12") << 1234567890123.45678 << 1234567890123.4568;
    // Just below 2^48 the double step is 2^-5 = 0,03125. Rounding gives ...655,9688, whose nearest
    // double is ...655,96875 itself, so the value comes back unchanged.
    QTest::newRow("2,8E+14") << 281474976710655.96875 << 281474976710655.96875;
    // At this size the step is 0,5, so no double closer to a four-decimal value exists and the
    // value stays as is.
    QTest::newRow("below 2^52") << 4503599627370495.5 << 4503599627370495.5;
    QTest::newRow("negative below 2^52") << -4503599627370495.5 << -4503599627370495.5;
    QTest::newRow("above 2^52") << 4503599627370497.0 << 4503599627370497.0;
    QTest::newRow("4,5E+15") << 4.5e15 << 4.5e15;
    QTest::newRow("1E+28") << 1e28 << 1e28;
}

// Comparing bit patterns checks every last bit and tells 0,0 from -0,0, which an equality test
// would confuse. The test helper must agree with the same table.
void EngineTest::roundsToFourDecimals() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    // Exact comparison: a wrong last digit of a large value is far inside a fuzzy one.
    const double got = RoundFourDecimals(value);
    QVERIFY2(std::bit_cast<quint64>(got) == std::bit_cast<quint64>(rounded),
             qPrintable(QString::asprintf("%.17g gave %.17g", value, got)));
    QVERIFY(std::bit_cast<quint64>(test::ExactRoundFourDecimals(value)) ==
            std::bit_cast<quint64>(rounded));
}

void EngineTest::roundingMatchesExactArithmetic() {
    // Random doubles from 1E-6 to 2^54, and values within a few steps of a half in the
    // fifth decimal, where a product rounded before the last step goes astray.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> binaryExponent(-20, 53);
    std::uniform_int_distribution<int> decimalDigits(0, 15);
    std::uniform_int_distribution<int> steps(-3, 3);
    QStringList failures;
    auto check = [&](double value) {
        const double got = RoundFourDecimals(value);
        const double exact = test::ExactRoundFourDecimals(value);
        // Only the first five differences are kept, to keep the failure message short.
        if (std::bit_cast<quint64>(got) != std::bit_cast<quint64>(exact) && failures.size() < 5) {
            failures << QString::asprintf("%.17g gave %.17g, not %.17g", value, got, exact);
        }
    };
    for (int i = 0; i < 100000; ++i) {
        // The top 53 bits of the draw, scaled by 2^-53, give a fraction in [0, 1). Adding 1 puts
        // it in [1, 2).
        const double unit = static_cast<double>(random() >> 11) * 0x1p-53 + 1; // [1, 2)
        // Exponents from -20 to 53 spread the values from about 9,5E-7 up to 2^54.
        const double value = std::ldexp(unit, binaryExponent(random));
        check((random() & 1) != 0 ? -value : value);

        // limit is 10^d for d from 0 to 15. limit × 10000 is at most 10^19, which still fits in an
        // unsigned 64-bit value.
        const auto limit = static_cast<quint64>(std::pow(10.0, decimalDigits(random)));
        const auto whole = static_cast<double>(random() % (limit * 10000));
        // (2w + 1) / 20000 is w + 0,5 in units of the fourth decimal, the midpoint between two
        // four-decimal values. For example, w = 3 gives 0,00035.
        double near = (2 * whole + 1) / 20000; // the half nearest the double can hold
        // Moves the midpoint up to three representable doubles up or down. A step of 0 leaves it
        // where it is.
        for (int step = steps(random); step != 0; step += step > 0 ? -1 : 1) {
            near = std::nextafter(near, step > 0 ? INFINITY : -INFINITY);
        }
        check((random() & 1) != 0 ? -near : near);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void EngineTest::everyNameFindsItsOwnUnit() {
    // Within a category no name, English name or symbol may stand for two units, and no
    // refused entry may be taken by another unit: each finds its own row.
    for (const Category* category : MenuOrder()) {
        QVERIFY(QStringView(category->english).size() > 0);
        // A category must be found by its id, its Russian caption and its English name alike.
        QCOMPARE(MatchCategory(category->id), category);
        QCOMPARE(MatchCategory(category->menuCaption), category);
        QCOMPARE(MatchCategory(category->english), category);
        for (int row = 0; row < category->unitCount(); ++row) {
            const UnitNaming& naming = category->unitNaming(row);
            const QString where = QString::fromUtf16(category->id) + u' ' +
                                  category->unitName(row).toString() + u": "_qs;
            QVERIFY2(QStringView(naming.english).size() > 0, qPrintable(where));
            // The Russian name, the English name, every accepted spelling and every symbol must
            // each match this very row as a unit.
            QList<QStringView> taken{category->unitName(row), QStringView(naming.english)};
            taken << NameEntries(naming.accepted) << NameEntries(naming.symbols);
            for (const QStringView name : taken) {
                const UnitMatch match = MatchUnit(*category, name);
                QVERIFY2(match.kind == UnitMatch::Kind::Unit && match.row == row,
                         qPrintable(where + name.toString()));
            }
            // A refused entry must still point at this row, but be reported as refused rather than
            // taken.
            for (const QStringView name : NameEntries(naming.refused)) {
                const UnitMatch match = MatchUnit(*category, name);
                QVERIFY2(match.kind == UnitMatch::Kind::Refused && match.row == row,
                         qPrintable(where + name.toString()));
            }
        }
    }
}

// Names match regardless of case, with ё read as е and runs of blanks, tabs or no-break spaces
// read as one blank. Symbols match case by case and are only trimmed at the ends, so "mPa" and "k
// Pa" find nothing while "B" and "b" find different units. Rows marked refused still name the unit
// the text points at.
void EngineTest::foldsNamesButNotSymbols_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit"); // empty: no unit
    QTest::addColumn<bool>("refused");
    QTest::newRow("case") << u"mtLenght"_qs << u"МЕТР"_qs << u"Метр"_qs << false;
    QTest::newRow("ё") << u"mtTime"_qs << u"сутки звёздные"_qs << u"Сутки звездные"_qs << false;
    QTest::newRow("Ё") << u"mtTime"_qs << u"ГОД ЗВЁЗДНЫЙ"_qs << u"Год звездный"_qs << false;
    QTest::newRow("blanks") << u"mtPressure"_qs << u"\tметр\u00a0 водного   столба "_qs
                            << u"Метр водного столба"_qs << false;
    QTest::newRow("English, folded")
        << u"mtSpeed"_qs << u"KILOMETRES  per hour"_qs << u"Километр в час"_qs << false;
    QTest::newRow("symbol exact") << u"mtPressure"_qs << u"MPa"_qs << u"Мегапаскаль"_qs << false;
    QTest::newRow("symbol, other case") << u"mtPressure"_qs << u"mPa"_qs << u""_qs << false;
    QTest::newRow("symbol, blanks at the ends")
        << u"mtPressure"_qs << u" kPa "_qs << u"Килопаскаль"_qs << false;
    QTest::newRow("symbol, blank inside") << u"mtPressure"_qs << u"k Pa"_qs << u""_qs << false;
    QTest::newRow("B") << u"mtInformation"_qs << u"B"_qs << u"Байт"_qs << false;
    QTest::newRow("b") << u"mtInformation"_qs << u"b"_qs << u"Бит"_qs << false;
    QTest::newRow("MB") << u"mtInformation"_qs << u"MB"_qs << u"Мегабайт"_qs << false;
    QTest::newRow("kB") << u"mtInformation"_qs << u"kB"_qs << u"Килобайт"_qs << true;
    QTest::newRow("mb") << u"mtInformation"_qs << u"mb"_qs << u""_qs << false;
    QTest::newRow("min of time") << u"mtTime"_qs << u"min"_qs << u"Минута"_qs << false;
    QTest::newRow("min of arc") << u"mtAngles"_qs << u"min"_qs << u"Минута"_qs << false;
    QTest::newRow("mi") << u"mtLenght"_qs << u"mi"_qs << u"Миля сухопутная"_qs << true;
    QTest::newRow("Mile, folded") << u"mtLenght"_qs << u"Mile"_qs << u"Миля сухопутная"_qs << true;
    QTest::newRow("K") << u"mtTemperature"_qs << u"K"_qs << u"Кельвин"_qs << true;
    QTest::newRow("kelvin by name")
        << u"mtTemperature"_qs << u"kelvin"_qs << u"Кельвин"_qs << false;
    QTest::newRow("empty") << u"mtLenght"_qs << u""_qs << u""_qs << false;
    QTest::newRow("blanks only") << u"mtLenght"_qs << u"  "_qs << u""_qs << false;
}

void EngineTest::foldsNamesButNotSymbols() {
    QFETCH(QString, category);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(bool, refused);
    const Category* found = FindCategory(category);
    QVERIFY(found != nullptr);
    const UnitMatch match = MatchUnit(*found, text);
    // An empty expectation means no unit, refused or accepted, may be found.
    if (unit.isEmpty()) {
        QVERIFY(!match.found());
        return;
    }
    QVERIFY(match.found());
    QCOMPARE(found->unitName(match.row), unit);
    QCOMPARE(match.kind == UnitMatch::Kind::Refused, refused);
}

// A slip is a few letters off a name; a text with no letters is no slip of anything.
void EngineTest::slipsFindNearNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nearest"); // empty: no name offered
    QTest::newRow("a letter left out") << u"fot"_qs << u"Foot"_qs;
    QTest::newRow("a Russian slip") << u"Метрр"_qs << u"Метр"_qs;
    QTest::newRow("empty") << u""_qs << u""_qs;
    QTest::newRow("blanks only") << u" \t "_qs << u""_qs;
}

void EngineTest::slipsFindNearNames() {
    QFETCH(QString, text);
    QFETCH(QString, nearest);
    // Asks for at most three names from the length table; the nearest comes first.
    const QList<NearName> names = NearestUnitNames(text, FindCategory(u"mtLenght"), 3);
    if (nearest.isEmpty()) {
        // The message shows the first offered name, and only when one was offered.
        QVERIFY2(names.isEmpty(), qPrintable(names.isEmpty() ? QString() : names.front().name));
        return;
    }
    QVERIFY(!names.isEmpty());
    QCOMPARE(names.front().name, nearest);
}

void EngineTest::displayNamesAreTheTablesEnglish() {
    // The catalogue's English of every unit and category is the English name its table
    // gives, which the command line takes; Russian shows the stored names.
    using language::Language;
    // Install reports whether the language could be put in place, so a missing translation fails
    // here and not in the comparisons.
    QVERIFY(language::Install(Language::English));
    for (const Category* category : MenuOrder()) {
        QCOMPARE(DisplayName(*category), QString::fromUtf16(category->english));
        for (int row = 0; row < category->unitCount(); ++row) {
            QCOMPARE(UnitDisplayName(*category, row),
                     QString::fromUtf16(category->unitNaming(row).english));
        }
    }
    QVERIFY(language::Install(Language::Russian));
    for (const Category* category : MenuOrder()) {
        QCOMPARE(DisplayName(*category), QString::fromUtf16(category->menuCaption));
        for (int row = 0; row < category->unitCount(); ++row) {
            QCOMPARE(UnitDisplayName(*category, row), category->unitName(row).toString());
        }
    }
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(EngineTest)
#include "test_engine.moc"
