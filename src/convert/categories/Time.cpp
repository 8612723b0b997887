#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the second.
constexpr Unit kUnits[] = {
    {u"Секунда", 1},
    {u"Минута", 0.0166666666666667},
    {u"Минута звездная", 0.0167123160484688},
    {u"Час", 0.000277777777777778},
    {u"Сутки", 0.0000115740740740741},
    {u"Сутки звездные", 0.0000116057627765144},
    {u"Неделя", 0.000001653439153},
    {u"Год", 3.17097919837646e-8},
    {u"Год високосный", 3.16231532078527e-8},
    {u"Год григорианский", 3.16887385068114e-8},
    {u"Год юлианский", 3.16880878140289e-8},
    {u"Год тропический", 3.16887653159272e-8},
    {u"Год звездный", 3.16875355494539e-8},
};
} // namespace

constinit const Category kTime = FactorCategory(u"mtTime", u"Время", kUnits, Dispatch::Time);
} // namespace uc::convert::categories
