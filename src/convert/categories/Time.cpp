#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the second.
constexpr Unit kUnits[] = {
    {u"Секунда", 1, {.english = u"Second", .accepted = u"seconds", .symbols = u"s|sec"}},
    {u"Минута",
     0.0166666666666667,
     {.english = u"Minute", .accepted = u"minutes", .symbols = u"min"}},
    {u"Минута звездная",
     0.0167123160484688,
     {.english = u"Sidereal minute", .accepted = u"sidereal minutes"}},
    {u"Час", 0.000277777777777778, {.english = u"Hour", .accepted = u"hours", .symbols = u"h|hr"}},
    {u"Сутки", 0.0000115740740740741, {.english = u"Day", .accepted = u"days", .symbols = u"d"}},
    {u"Сутки звездные",
     0.0000116057627765144,
     {.english = u"Sidereal day", .accepted = u"sidereal days"}},
    {u"Неделя", 0.000001653439153, {.english = u"Week", .accepted = u"weeks", .symbols = u"wk"}},
    {u"Год",
     3.17097919837646e-8,
     {.english = u"Year", .accepted = u"years|common year|common years"}},
    {u"Год високосный", 3.16231532078527e-8, {.english = u"Leap year", .accepted = u"leap years"}},
    {u"Год григорианский",
     3.16887385068114e-8,
     {.english = u"Gregorian year", .accepted = u"Gregorian years"}},
    {u"Год юлианский",
     3.16880878140289e-8,
     {.english = u"Julian year", .accepted = u"Julian years"}},
    {u"Год тропический",
     3.16887653159272e-8,
     {.english = u"Tropical year", .accepted = u"tropical years"}},
    {u"Год звездный",
     3.16875355494539e-8,
     {.english = u"Sidereal year", .accepted = u"sidereal years"}},
};
} // namespace

constinit const Category kTime =
    FactorCategory(u"mtTime", u"Время", u"Time", u"time", kUnits, Dispatch::Time);
} // namespace uc::convert::categories
