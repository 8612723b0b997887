#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the radian, in the second row. The factors are decimal constants,
// not derived from pi.
constexpr Unit kUnits[] = {
    {u"Градус", 57.29577951},  {u"Радиан", 1},
    {u"Минута", 3437.74677},   {u"Минута метрическая", 6366.19772},
    {u"Секунда", 206264.8062}, {u"Секунда метрическая", 636619.772},
    {u"Град", 63.6619772},
};
} // namespace

constinit const Category kAngles = FactorCategory(u"mtAngles", u"Углы", kUnits, Dispatch::Angles);
} // namespace uc::convert::categories
