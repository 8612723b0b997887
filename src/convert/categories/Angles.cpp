/*
 * Defines the angle category, with each factor counting how many of a unit make one radian. For
 * example, the degree row holds 57.29577951, which is 180/π to ten digits. The minute and second
 * of arc take the typed marks ′, ' and ″, " as symbols. The metric minute and second have only
 * names.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the radian, in the second row. The factors are decimal constants,
// not derived from pi.
constexpr Unit kUnits[] = {
    {UC_NAME("Unit", "Градус", "mtAngles"),
     57.29577951,
     {.english = u"Degree", .accepted = u"degrees", .symbols = u"°|deg"}},
    {UC_NAME("Unit", "Радиан", "mtAngles"),
     1,
     {.english = u"Radian", .accepted = u"radians", .symbols = u"rad"}},
    {UC_NAME("Unit", "Минута", "mtAngles"),
     3437.74677,
     {.english = u"Minute",
      .accepted = u"minutes|arcminute|arcminutes|minute of arc|minutes of arc",
      .symbols = u"′|'|arcmin|min"}},
    {UC_NAME("Unit", "Минута метрическая", "mtAngles"),
     6366.19772,
     {.english = u"Metric minute",
      .accepted = u"metric minutes|centesimal minute|centesimal minutes"}},
    {UC_NAME("Unit", "Секунда", "mtAngles"),
     206264.8062,
     {.english = u"Second",
      .accepted = u"seconds|arcsecond|arcseconds|second of arc|seconds of arc",
      .symbols = u"″|\"|arcsec"}},
    {UC_NAME("Unit", "Секунда метрическая", "mtAngles"),
     636619.772,
     {.english = u"Metric second",
      .accepted = u"metric seconds|centesimal second|centesimal seconds"}},
    {UC_NAME("Unit", "Град", "mtAngles"),
     63.6619772,
     {.english = u"Gradian", .accepted = u"gradians|grad|grads|gons", .symbols = u"gon"}},
};
} // namespace

// Both "angle" and "angles" are accepted as the category's name.
constinit const Category kAngles =
    FactorCategory(u"mtAngles", UC_CATEGORY("Category", "Углы"), u"Angles", u"angle|angles", kUnits,
                   Dispatch::Angles);
} // namespace uc::convert::categories
