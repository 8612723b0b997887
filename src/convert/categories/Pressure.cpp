#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the pascal.
constexpr Unit kUnits[] = {
    {u"Паскаль", 1, {.english = u"Pascal", .accepted = u"pascals", .symbols = u"Pa"}},
    {u"Килопаскаль",
     0.001,
     {.english = u"Kilopascal", .accepted = u"kilopascals", .symbols = u"kPa"}},
    {u"Мегапаскаль",
     0.000001,
     {.english = u"Megapascal", .accepted = u"megapascals", .symbols = u"MPa"}},
    {u"Атмосфера",
     0.000009869232667,
     {.english = u"Atmosphere",
      .accepted = u"atmospheres|standard atmosphere|standard atmospheres",
      .symbols = u"atm"}},
    {u"Бар", 0.00001, {.english = u"Bar", .accepted = u"bars", .symbols = u"bar"}},
    {u"Метр водного столба",
     0.0001019716213,
     {.english = u"Metre of water",
      .accepted = u"metres of water|meter of water|meters of water",
      .symbols = u"mH2O|mH₂O"}},
    {u"Метр ртутного столба",
     0.000007500616827,
     {.english = u"Metre of mercury",
      .accepted = u"metres of mercury|meter of mercury|meters of mercury",
      .refused = u"mHg"}},
};
} // namespace

constinit const Category kPressure = FactorCategory(u"mtPressure", u"Давление", u"Pressure",
                                                    u"pressure", kUnits, Dispatch::Pressure);
} // namespace uc::convert::categories
