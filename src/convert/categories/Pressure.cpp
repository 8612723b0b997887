/*
 * Lists pressure units by how many of each make one pascal and registers them as the pressure
 * category; 1 atm is 1 / 0.000009869232667 ≈ 101325 Pa. Each stored name goes through UC_NAME with
 * the category id as disambiguation, so it gets its own translation entry.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the pascal.
constexpr Unit kUnits[] = {
    {UC_NAME("Unit", "Паскаль", "mtPressure"),
     1,
     {.english = u"Pascal", .accepted = u"pascals", .symbols = u"Pa"}},
    {UC_NAME("Unit", "Килопаскаль", "mtPressure"),
     0.001,
     {.english = u"Kilopascal", .accepted = u"kilopascals", .symbols = u"kPa"}},
    {UC_NAME("Unit", "Мегапаскаль", "mtPressure"),
     0.000001,
     {.english = u"Megapascal", .accepted = u"megapascals", .symbols = u"MPa"}},
    {UC_NAME("Unit", "Атмосфера", "mtPressure"),
     0.000009869232667,
     {.english = u"Atmosphere",
      .accepted = u"atmospheres|standard atmosphere|standard atmospheres",
      .symbols = u"atm"}},
    {UC_NAME("Unit", "Бар", "mtPressure"),
     0.00001,
     {.english = u"Bar", .accepted = u"bars", .symbols = u"bar"}},
    {UC_NAME("Unit", "Метр водного столба", "mtPressure"),
     0.0001019716213,
     {.english = u"Metre of water",
      .accepted = u"metres of water|meter of water|meters of water",
      .symbols = u"mH2O|mH₂O"}},
    {UC_NAME("Unit", "Метр ртутного столба", "mtPressure"),
     0.000007500616827,
     {.english = u"Metre of mercury",
      .accepted = u"metres of mercury|meter of mercury|meters of mercury",
      .refused = u"mHg"}},
};
} // namespace

// Symbols are compared exactly, case included: "MPa" finds the megapascal while "mpa" finds
// nothing. "mHg" answers Refused rather than converting.
constinit const Category kPressure =
    FactorCategory(u"mtPressure", UC_CATEGORY("Category", "Давление"), u"Pressure", u"pressure",
                   kUnits, Dispatch::Pressure);
} // namespace uc::convert::categories
