#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the metre per second squared.
constexpr Unit kUnits[] = {
    {u"Метр в секунду в квадрате", 1},          {u"Миллиметр в секунду в квадрате", 1000},
    {u"Сантиметр в секунду в квадрате", 100},   {u"Дециметр в секунду в квадрате", 10},
    {u"Километр в секунду в квадрате", 0.001},  {u"Дюйм в секунду в квадрате", 39.37007874},
    {u"Фут в секунду в квадрате", 3.280839895}, {u"Ярд в секунду в квадрате", 1.093613298},
};
} // namespace

constinit const Category kAcceleration =
    FactorCategory(u"mtAcceleration", u"Ускорение", kUnits, Dispatch::Acceleration);
} // namespace uc::convert::categories
