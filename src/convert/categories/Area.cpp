#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the square metre. The factors are constants of their own, not squares
// of the length factors.
constexpr Unit kUnits[] = {
    {u"Метр квадратный",
     1,
     {.english = u"Square metre",
      .accepted = u"square metres|square meter|square meters",
      .symbols = u"m²|m2|m^2"}},
    {u"Сантиметр квадратный",
     10000,
     {.english = u"Square centimetre",
      .accepted = u"square centimetres|square centimeter|square centimeters",
      .symbols = u"cm²|cm2|cm^2"}},
    {u"Миллиметр квадратный",
     1000000,
     {.english = u"Square millimetre",
      .accepted = u"square millimetres|square millimeter|square millimeters",
      .symbols = u"mm²|mm2|mm^2"}},
    {u"Километр квадратный",
     0.000001,
     {.english = u"Square kilometre",
      .accepted = u"square kilometres|square kilometer|square kilometers",
      .symbols = u"km²|km2|km^2"}},
    {u"Дюйм квадратный",
     1550.0031000062,
     {.english = u"Square inch", .accepted = u"square inches", .symbols = u"in²|in2|in^2|sq in"}},
    {u"Фут квадратный",
     10.7639150511824,
     {.english = u"Square foot", .accepted = u"square feet", .refused = u"ft²|ft2|ft^2|sq ft"}},
    {u"Ярд квадратный",
     1.19598627007762,
     {.english = u"Square yard", .accepted = u"square yards", .refused = u"yd²|yd2|yd^2|sq yd"}},
    {u"Ар", 0.01, {.english = u"Are", .accepted = u"ares", .symbols = u"a"}},
    {u"Гектар", 0.0001, {.english = u"Hectare", .accepted = u"hectares", .symbols = u"ha"}},
    {u"Барн", 1e28, {.english = u"Barn", .accepted = u"barns", .symbols = u"b"}},
    {u"Акр", 0.0002471053815, {.english = u"Acre", .accepted = u"acres", .symbols = u"ac"}},
};
} // namespace

constinit const Category kArea =
    FactorCategory(u"mtArea", u"Площадь", u"Area", u"area", kUnits, Dispatch::Area);
} // namespace uc::convert::categories
