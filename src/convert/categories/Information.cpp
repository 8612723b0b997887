#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the bit; each larger unit is 1024 of the one before.
constexpr Unit kUnits[] = {
    {u"Бит", 1},
    {u"Байт", 0.125},
    {u"Килобайт", 0.0001220703125},
    {u"Мегабайт", 1.19209289550781e-7},
    {u"Гигабайт", 1.16415321826935e-10},
    {u"Терабайт", 1.13686837721616e-13},
};
} // namespace

constinit const Category kInformation =
    FactorCategory(u"mtInformation", u"Информация", kUnits, Dispatch::Information);
} // namespace uc::convert::categories
