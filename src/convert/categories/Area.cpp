#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the square metre. The factors are constants of their own, not squares
// of the length factors.
constexpr Unit kUnits[] = {
    {u"Метр квадратный", 1},
    {u"Сантиметр квадратный", 10000},
    {u"Миллиметр квадратный", 1000000},
    {u"Километр квадратный", 0.000001},
    {u"Дюйм квадратный", 1550.0031000062},
    {u"Фут квадратный", 10.7639150511824},
    {u"Ярд квадратный", 1.19598627007762},
    {u"Ар", 0.01},
    {u"Гектар", 0.0001},
    {u"Барн", 1e28},
    {u"Акр", 0.0002471053815},
};
} // namespace

constinit const Category kArea = FactorCategory(u"mtArea", u"Площадь", kUnits, Dispatch::Area);
} // namespace uc::convert::categories
