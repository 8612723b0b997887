#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the curie.
constexpr Unit kUnits[] = {
    {u"Кюри", 1},
    {u"Беккерель", 37037037040},
    {u"Резерфорд", 37000},
};
} // namespace

constinit const Category kRadioActivity =
    FactorCategory(u"mtRadioActivity", u"Радиоактивность", kUnits, Dispatch::RadioActivity);
} // namespace uc::convert::categories
