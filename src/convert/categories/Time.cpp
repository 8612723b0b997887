/*
 * Lists time units by how many of each make one second and registers them as the time category. An
 * hour's factor is 1/3600, so 2 h is 2 / 0.000277777777777778 = 7200 s. The year rows differ in
 * length: a common year is 1/31536000 (365 days) and a leap year 1/31622400 (366 days).
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the second.
constexpr Unit kUnits[] = {
    {UC_NAME("Unit", "Секунда", "mtTime"),
     1,
     {.english = u"Second", .accepted = u"seconds", .symbols = u"s|sec"}},
    {UC_NAME("Unit", "Минута", "mtTime"),
     0.0166666666666667,
     {.english = u"Minute", .accepted = u"minutes", .symbols = u"min"}},
    {UC_NAME("Unit", "Минута звездная", "mtTime"),
     0.0167123160484688,
     {.english = u"Sidereal minute", .accepted = u"sidereal minutes"}},
    {UC_NAME("Unit", "Час", "mtTime"),
     0.000277777777777778,
     {.english = u"Hour", .accepted = u"hours", .symbols = u"h|hr"}},
    {UC_NAME("Unit", "Сутки", "mtTime"),
     0.0000115740740740741,
     {.english = u"Day", .accepted = u"days", .symbols = u"d"}},
    {UC_NAME("Unit", "Сутки звездные", "mtTime"),
     0.0000116057627765144,
     {.english = u"Sidereal day", .accepted = u"sidereal days"}},
    {UC_NAME("Unit", "Неделя", "mtTime"),
     0.000001653439153,
     {.english = u"Week", .accepted = u"weeks", .symbols = u"wk"}},
    {UC_NAME("Unit", "Год", "mtTime"),
     3.17097919837646e-8,
     {.english = u"Year", .accepted = u"years|common year|common years"}},
    {UC_NAME("Unit", "Год високосный", "mtTime"),
     3.16231532078527e-8,
     {.english = u"Leap year", .accepted = u"leap years"}},
    {UC_NAME("Unit", "Год григорианский", "mtTime"),
     3.16887385068114e-8,
     {.english = u"Gregorian year", .accepted = u"Gregorian years"}},
    {UC_NAME("Unit", "Год юлианский", "mtTime"),
     3.16880878140289e-8,
     {.english = u"Julian year", .accepted = u"Julian years"}},
    {UC_NAME("Unit", "Год тропический", "mtTime"),
     3.16887653159272e-8,
     {.english = u"Tropical year", .accepted = u"tropical years"}},
    {UC_NAME("Unit", "Год звездный", "mtTime"),
     3.16875355494539e-8,
     {.english = u"Sidereal year", .accepted = u"sidereal years"}},
};
} // namespace

// Factors keep within 15 significant digits, the bound under which the engine's text form of a
// target factor reads back to the same double. Symbols such as "s", "min" and "d" are compared
// exactly, while names like "hours" are compared folded.
constinit const Category kTime = FactorCategory(u"mtTime", UC_CATEGORY("Category", "Время"),
                                                u"Time", u"time", kUnits, Dispatch::Time);
} // namespace uc::convert::categories
