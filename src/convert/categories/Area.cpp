/*
 * Defines the area category, with each factor counting how many of a unit make one square metre.
 * For example, the barn row holds 1e28, since a barn is 1e-28 m². The square foot and square yard
 * list their abbreviations as refused rather than as symbols. So MatchUnit answers Refused for
 * "ft²" or "SQ FT", since refused lists are compared folded. By contrast, "sq in" is a symbol of
 * the square inch and converts. The single letters "a", "ha", "b" and "ac" are case-exact symbols.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the square metre. The factors are constants of their own, not squares
// of the length factors.
constexpr Unit kUnits[] = {
    {UC_NAME("Unit", "Метр квадратный", "mtArea"),
     1,
     {.english = u"Square metre",
      .accepted = u"square metres|square meter|square meters",
      .symbols = u"m²|m2|m^2"}},
    {UC_NAME("Unit", "Сантиметр квадратный", "mtArea"),
     10000,
     {.english = u"Square centimetre",
      .accepted = u"square centimetres|square centimeter|square centimeters",
      .symbols = u"cm²|cm2|cm^2"}},
    {UC_NAME("Unit", "Миллиметр квадратный", "mtArea"),
     1000000,
     {.english = u"Square millimetre",
      .accepted = u"square millimetres|square millimeter|square millimeters",
      .symbols = u"mm²|mm2|mm^2"}},
    {UC_NAME("Unit", "Километр квадратный", "mtArea"),
     0.000001,
     {.english = u"Square kilometre",
      .accepted = u"square kilometres|square kilometer|square kilometers",
      .symbols = u"km²|km2|km^2"}},
    {UC_NAME("Unit", "Дюйм квадратный", "mtArea"),
     1550.0031000062,
     {.english = u"Square inch", .accepted = u"square inches", .symbols = u"in²|in2|in^2|sq in"}},
    {UC_NAME("Unit", "Фут квадратный", "mtArea"),
     10.7639150511824,
     {.english = u"Square foot", .accepted = u"square feet", .refused = u"ft²|ft2|ft^2|sq ft"}},
    {UC_NAME("Unit", "Ярд квадратный", "mtArea"),
     1.19598627007762,
     {.english = u"Square yard", .accepted = u"square yards", .refused = u"yd²|yd2|yd^2|sq yd"}},
    {UC_NAME("Unit", "Ар", "mtArea"),
     0.01,
     {.english = u"Are", .accepted = u"ares", .symbols = u"a"}},
    {UC_NAME("Unit", "Гектар", "mtArea"),
     0.0001,
     {.english = u"Hectare", .accepted = u"hectares", .symbols = u"ha"}},
    {UC_NAME("Unit", "Барн", "mtArea"),
     1e28,
     {.english = u"Barn", .accepted = u"barns", .symbols = u"b"}},
    {UC_NAME("Unit", "Акр", "mtArea"),
     0.0002471053815,
     {.english = u"Acre", .accepted = u"acres", .symbols = u"ac"}},
};
} // namespace

// The category's own name, matched folded, is "area".
constinit const Category kArea = FactorCategory(u"mtArea", UC_CATEGORY("Category", "Площадь"),
                                                u"Area", u"area", kUnits, Dispatch::Area);
} // namespace uc::convert::categories
