// Not a test: prints the table "Unit sizes that differ from today's definitions" for the
// README (markdown) or the English and Russian manual pages (man, man-ru), with the program's
// figures taken from the unit tables. check_unit_sizes.sh compares the documents with its output.
//   unit_sizes_table markdown|man|man-ru
// For the same test it also prints every unit of every table with its size (`sizes`:
// category, unit and the size in the table's base unit, or a temperature scale's offset
// and scale), every unit the documents' table names (`listed`: category and unit), and
// every symbol the command line takes or refuses (`symbols`), one a line, fields
// separated by tabs.
// It fails when the tables no longer bear out a row: a unit that now agrees with today's
// figure, or a unit named as following another that no longer does.

#include "convert/Catalog.h"
#include "convert/Names.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <initializer_list>

using namespace uc::convert;

namespace {

// Closer than this to today's figure counts as agreeing.
constexpr double kAgreement = 1e-9;

enum class Figure {
    Size,   // the size of one unit, in base units times `scale`
    Count,  // how many units make one base unit, times `scale`
    Offset, // a temperature scale's reading at 0 °C
};

// A unit whose table figure follows from the row's unit: its size is `ratio` times the
// row unit's size raised to `power`, today as in the program.
struct Follower {
    const char16_t* unit;
    double ratio;
    int power = 1;
    const char16_t* category = nullptr; // when not the row's
};

struct Row {
    const char16_t* category;
    const char16_t* unit;
    Figure figure;
    double scale;
    const char* shown; // "{}" stands for the number
    double today;
    std::initializer_list<Follower> followers;
    const char* note = nullptr; // after today's figure
};

// Today's figures as GNU units 2.22 gives them.
const Row kRows[] = {
    {u"mtSpeed", u"Узел морской", Figure::Size, 1, "{} km/h", 1.852, {}},
    {u"mtSpeed",
     u"Метр в секунду",
     Figure::Size,
     1,
     "{} km/h",
     3.6,
     {{u"Метр в час", 1.0 / 3600},
      {u"Метр в минуту", 1.0 / 60},
      {u"Фут в час", 0.3048 / 3600},
      {u"Фут в минуту", 0.3048 / 60},
      {u"Фут в секунду", 0.3048},
      {u"Ярд в час", 0.9144 / 3600},
      {u"Ярд в минуту", 0.9144 / 60},
      {u"Ярд в секунду", 0.9144},
      {u"Верста в час", 1066.8 / 3600},
      {u"Верста в минуту", 1066.8 / 60},
      {u"Верста в секунду", 1066.8}}},
    {u"mtSpeed",
     u"Миля в час",
     Figure::Size,
     1,
     "{} km/h",
     1.609344,
     {{u"Миля в минуту", 60}, {u"Миля в секунду", 3600}}},
    {u"mtLenght", u"Миля сухопутная", Figure::Size, 1, "{} m", 1609.344, {}},
    {u"mtLenght", u"Дюйм [французский]", Figure::Size, 1000, "{} mm", 27.069949, {}},
    {u"mtLenght",
     u"Вершок",
     Figure::Size,
     1000,
     "{} mm",
     44.45,
     {{u"Вершок кубический", 1, 3, u"mtVolume"}}},
    {u"mtWeight",
     u"Фунт торговый [русский]",
     Figure::Size,
     1,
     "{} g",
     409.51718,
     // The apothecaries' pound is 84 zolotniks of the trade pound's 96, its ounce a
     // twelfth of it, its grain a 5760th.
     {{u"Ансырь", 1},
      {u"Пуд", 40},
      {u"Берковец", 400},
      {u"Доля", 1.0 / 9216},
      {u"Фунт аптекарский [русский]", 7.0 / 8},
      {u"Унция аптекарская [русская]", 7.0 / 96},
      {u"Гран аптекарский [русский]", 7.0 / 46080}}},
    {u"mtWeight", u"Карат [английский]", Figure::Size, 1, "{} g", 0.20530348, {}},
    {u"mtArea", u"Фут квадратный", Figure::Size, 1, "{} m²", 0.09290304, {}},
    {u"mtArea", u"Ярд квадратный", Figure::Size, 1, "{} m²", 0.83612736, {}},
    // A metre of mercury of 1000 torr (1/760 atm each), not of today's conventional
    // mercury density under standard gravity.
    {u"mtPressure", u"Метр ртутного столба", Figure::Size, 1, "{} Pa", 133322.387415, {}},
    {u"mtRadioActivity", u"Беккерель", Figure::Count, 1, "1 Ci = {} Bq", 3.7e10, {}},
    {u"mtTime", u"Минута звездная", Figure::Size, 1, "{} s", 59.8361739861, {}},
    {u"mtTime", u"Сутки звездные", Figure::Size, 1, "{} s", 86164.09054, {}, "measured"},
    {u"mtTime", u"Год тропический", Figure::Size, 1, "{} s", 31556925.9747, {}, "measured"},
    {u"mtTime", u"Год звездный", Figure::Size, 1, "{} s", 31558149.54, {}, "measured"},
    {u"mtTemperature", u"Кельвин", Figure::Offset, 1, "0 °C = {} K", 273.15, {}},
    {u"mtTemperature", u"Ранкин", Figure::Offset, 1, "0 °C = {} °Ra", 491.67, {}},
};

bool g_failed = false;

void Fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    g_failed = true;
}

// The row of `unit` in the table of category `id`, or null when there is none.
const Category* Table(const char16_t* id, const char16_t* unit, int& row) {
    const Category* category = FindCategory(QStringView(id));
    row = category == nullptr ? -1 : category->findUnit(QStringView(unit));
    if (row < 0) {
        Fail(QStringLiteral("no unit %1 in %2").arg(QStringView(unit), QStringView(id)));
        return nullptr;
    }
    return category;
}

// The size of `unit` in its category's base units, or NaN when the table lacks it.
double Size(const char16_t* id, const char16_t* unit) {
    int row = 0;
    const Category* category = Table(id, unit, row);
    return category == nullptr ? NAN : 1 / category->units[row].factor;
}

double ProgramFigure(const Row& row) {
    if (row.figure == Figure::Offset) {
        int scale = 0;
        const Category* category = Table(row.category, row.unit, scale);
        return category == nullptr ? NAN : category->scales[scale].offset;
    }
    const double size = Size(row.category, row.unit);
    for (const Follower& follower : row.followers) {
        const double expected = follower.ratio * std::pow(size, follower.power);
        const char16_t* id = follower.category != nullptr ? follower.category : row.category;
        if (!(std::fabs(Size(id, follower.unit) / expected - 1) <= kAgreement)) {
            Fail(QStringLiteral("%1 no longer follows %2")
                     .arg(QStringView(follower.unit), QStringView(row.unit)));
        }
    }
    return (row.figure == Figure::Size ? size : 1 / size) * row.scale;
}

// Ten significant digits, no trailing zeros, a decimal comma as the program shows numbers
// under a Russian locale.
QString Number(double value) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    QString text = QString::number(value, 'f', std::max(0, 9 - magnitude));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    return text.replace(u'.', u',');
}

// The figure in the row's form; `point` writes a decimal point, as English pages do.
QString Shown(const Row& row, double value, bool point) {
    QString number = Number(value);
    if (point) {
        number.replace(u',', u'.');
    }
    return QString::fromUtf8(row.shown).replace(QStringLiteral("{}"), number);
}

// A unit's name as a document shows it: the stored name in Russian pages, the English
// one in English pages, both in the README.
QString Name(const char16_t* id, const char16_t* unit, QStringView format) {
    int row = 0;
    const Category* category = Table(id, unit, row);
    if (category == nullptr || format == u"man-ru") {
        return QString::fromUtf16(unit);
    }
    const QString english = QString::fromUtf16(category->unitNaming(row).english);
    return format == u"man" ? english : QStringLiteral("%1 (%2)").arg(english, QStringView(unit));
}

// The usual symbols and names the command line refuses for the unit.
QStringList Refused(const char16_t* id, const char16_t* unit) {
    int row = 0;
    const Category* category = Table(id, unit, row);
    QStringList refused;
    if (category != nullptr) {
        for (const QStringView name : NameEntries(category->unitNaming(row).refused)) {
            refused << name.toString();
        }
    }
    return refused;
}

// Roff's own names for the signs that a terminal may lack.
QString Roff(QString text) {
    return text.replace(u"°"_qs, u"\\(de"_qs)
        .replace(u"²"_qs, u"\\(S2"_qs)
        .replace(u"Å"_qs, u"\\(oA"_qs);
}

} // namespace

// Every unit of every table with its size; every digit a double holds.
void PrintSizes() {
    for (const Category* category : MenuOrder()) {
        for (int row = 0; row < category->unitCount(); ++row) {
            const QByteArray head =
                QString::fromUtf16(category->id).toUtf8() + '\t' + category->unitName(row).toUtf8();
            if (category->isTemperature()) {
                std::printf("%s\t%.17g\t%.17g\n", head.constData(), category->scales[row].offset,
                            category->scales[row].scale);
            } else {
                std::printf("%s\t%.17g\n", head.constData(), 1 / category->units[row].factor);
            }
        }
    }
}

// Every symbol of every unit, and every usual name refused for a size that differs:
// category, unit, the symbol or name, and "accepted" or "refused".
void PrintSymbols() {
    for (const Category* category : MenuOrder()) {
        for (int row = 0; row < category->unitCount(); ++row) {
            const QByteArray head =
                QString::fromUtf16(category->id).toUtf8() + '\t' + category->unitName(row).toUtf8();
            const UnitNaming& naming = category->unitNaming(row);
            for (const QStringView symbol : NameEntries(naming.symbols)) {
                std::printf("%s\t%s\taccepted\n", head.constData(), symbol.toUtf8().constData());
            }
            for (const QStringView name : NameEntries(naming.refused)) {
                std::printf("%s\t%s\trefused\n", head.constData(), name.toUtf8().constData());
            }
        }
    }
}

// Every unit the documents' table names, its followers included.
void PrintListed() {
    for (const Row& row : kRows) {
        std::printf("%s\t%s\n", qPrintable(QString::fromUtf16(row.category)),
                    qPrintable(QString::fromUtf16(row.unit)));
        for (const Follower& follower : row.followers) {
            const char16_t* id = follower.category != nullptr ? follower.category : row.category;
            std::printf("%s\t%s\n", qPrintable(QString::fromUtf16(id)),
                        qPrintable(QString::fromUtf16(follower.unit)));
        }
    }
}

int main(int argc, char* argv[]) {
    const QString format = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (format == u"sizes") {
        PrintSizes();
        return 0;
    }
    if (format == u"listed") {
        PrintListed();
        return 0;
    }
    if (format == u"symbols") {
        PrintSymbols();
        return 0;
    }
    if (format != u"markdown" && format != u"man" && format != u"man-ru") {
        std::fprintf(stderr, "usage: unit_sizes_table markdown|man|man-ru|sizes|listed|symbols\n");
        return 2;
    }
    // The README shows both names; each manual page the names of its own language.
    const bool russian = format == u"man-ru";
    QStringList lines;
    if (format == u"markdown") {
        lines << u"| unit | size in this program | today's definition | refused |"_qs
              << u"|---|---|---|---|"_qs;
    }
    for (const Row& row : kRows) {
        const double program = ProgramFigure(row);
        if (!(std::fabs(program / row.today - 1) > kAgreement)) {
            Fail(QStringLiteral("%1 agrees with today's figure").arg(QStringView(row.unit)));
        }
        QString today = Shown(row, row.today, !russian && format != u"markdown");
        if (row.note != nullptr) {
            today += russian ? QStringLiteral(", измерено")
                             : QStringLiteral(", %1").arg(QString::fromUtf8(row.note));
        }
        QStringList followers;
        QStringList refused = Refused(row.category, row.unit);
        for (const Follower& follower : row.followers) {
            const char16_t* id = follower.category != nullptr ? follower.category : row.category;
            followers << Name(id, follower.unit, format);
            refused << Refused(id, follower.unit);
        }
        const QString name = Name(row.category, row.unit, format);
        const QString shown = Shown(row, program, !russian && format != u"markdown");
        if (format == u"markdown") {
            const QString with = followers.isEmpty()
                                     ? QString()
                                     : QStringLiteral("; with it %1").arg(followers.join(u", "));
            lines << QStringLiteral("| %1%2 | %3 | %4 | %5 |")
                         .arg(name, with, shown, today, refused.join(u", "));
        } else if (russian) {
            const QString with = followers.isEmpty()
                                     ? QString()
                                     : QStringLiteral("; с ней %1").arg(followers.join(u", "));
            const QString notTaken =
                refused.isEmpty() ? QString()
                                  : QStringLiteral(" Не принимаются: %1.").arg(refused.join(u", "));
            lines << u".TP"_qs << QStringLiteral(".B %1").arg(name)
                  << Roff(QStringLiteral("%1 (сегодня %2)%3.%4").arg(shown, today, with, notTaken));
        } else {
            const QString with = followers.isEmpty()
                                     ? QString()
                                     : QStringLiteral("; with it %1").arg(followers.join(u", "));
            const QString notTaken =
                refused.isEmpty() ? QString()
                                  : QStringLiteral(" Not accepted: %1.").arg(refused.join(u", "));
            lines << u".TP"_qs << QStringLiteral(".B %1").arg(name)
                  << Roff(QStringLiteral("%1 (today %2)%3.%4").arg(shown, today, with, notTaken));
        }
    }
    if (g_failed) {
        return 1;
    }
    std::fputs(qPrintable(lines.join(u'\n') + u'\n'), stdout);
    return 0;
}
