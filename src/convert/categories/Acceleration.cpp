/*
 * Defines the acceleration category: each row gives a unit's stored name, its factor and the
 * English, accepted and symbol names used in matching. The factor is how many of the unit make one
 * metre per second squared; for example, 1 m/s² is 1000 mm/s², so the millimetre row holds 1000.
 * The inch factor 39.37007874 is 1/0.0254 cut to ten significant digits. The centimetre row
 * accepts "gal" and "gals" through folding, but it takes "Gal" only as a symbol, which must match
 * case exactly.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the metre per second squared.
constexpr Unit kUnits[] = {
    {UC_NAME("Unit", "Метр в секунду в квадрате", "mtAcceleration"),
     1,
     {.english = u"Metre per second squared",
      .accepted = u"metres per second squared|meter per second squared|meters per second squared",
      .symbols = u"m/s²|m/s2|m/s^2"}},
    {UC_NAME("Unit", "Миллиметр в секунду в квадрате", "mtAcceleration"),
     1000,
     {.english = u"Millimetre per second squared",
      .accepted = u"millimetres per second squared|millimeter per second squared|millimeters per "
                  u"second squared",
      .symbols = u"mm/s²|mm/s2|mm/s^2"}},
    {UC_NAME("Unit", "Сантиметр в секунду в квадрате", "mtAcceleration"),
     100,
     {.english = u"Centimetre per second squared",
      .accepted = u"centimetres per second squared|centimeter per second squared|centimeters per "
                  u"second squared|gal|gals",
      .symbols = u"cm/s²|cm/s2|cm/s^2|Gal"}},
    {UC_NAME("Unit", "Дециметр в секунду в квадрате", "mtAcceleration"),
     10,
     {.english = u"Decimetre per second squared",
      .accepted = u"decimetres per second squared|decimeter per second squared|decimeters per "
                  u"second squared",
      .symbols = u"dm/s²|dm/s2|dm/s^2"}},
    {UC_NAME("Unit", "Километр в секунду в квадрате", "mtAcceleration"),
     0.001,
     {.english = u"Kilometre per second squared",
      .accepted = u"kilometres per second squared|kilometer per second squared|kilometers per "
                  u"second squared",
      .symbols = u"km/s²|km/s2|km/s^2"}},
    {UC_NAME("Unit", "Дюйм в секунду в квадрате", "mtAcceleration"),
     39.37007874,
     {.english = u"Inch per second squared",
      .accepted = u"inches per second squared",
      .symbols = u"in/s²|in/s2|in/s^2"}},
    {UC_NAME("Unit", "Фут в секунду в квадрате", "mtAcceleration"),
     3.280839895,
     {.english = u"Foot per second squared",
      .accepted = u"feet per second squared",
      .symbols = u"ft/s²|ft/s2|ft/s^2"}},
    {UC_NAME("Unit", "Ярд в секунду в квадрате", "mtAcceleration"),
     1.093613298,
     {.english = u"Yard per second squared",
      .accepted = u"yards per second squared",
      .symbols = u"yd/s²|yd/s2|yd/s^2"}},
};
} // namespace

// FactorCategory runs at compile time, so constinit holds, and a table with more rows than
// kMaxUnitsPerCategory fails to build. Dispatch::Acceleration fixes the category's index, and
// "acceleration" is the folded name MatchCategory accepts.
constinit const Category kAcceleration =
    FactorCategory(u"mtAcceleration", UC_CATEGORY("Category", "Ускорение"), u"Acceleration",
                   u"acceleration", kUnits, Dispatch::Acceleration);
} // namespace uc::convert::categories
