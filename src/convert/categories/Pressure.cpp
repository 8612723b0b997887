#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the pascal.
constexpr Unit kUnits[] = {
    {u"Паскаль", 1},
    {u"Килопаскаль", 0.001},
    {u"Мегапаскаль", 0.000001},
    {u"Атмосфера", 0.000009869232667},
    {u"Бар", 0.00001},
    {u"Метр водного столба", 0.0001019716213},
    {u"Метр ртутного столба", 0.000007500616827},
};
} // namespace

constinit const Category kPressure =
    FactorCategory(u"mtPressure", u"Давление", kUnits, Dispatch::Pressure);
} // namespace uc::convert::categories
