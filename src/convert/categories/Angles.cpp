#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the radian, in the second row. The factors are decimal constants,
// not derived from pi.
constexpr Unit kUnits[] = {
    {u"Градус", 57.29577951, {.english = u"Degree", .accepted = u"degrees", .symbols = u"°|deg"}},
    {u"Радиан", 1, {.english = u"Radian", .accepted = u"radians", .symbols = u"rad"}},
    {u"Минута",
     3437.74677,
     {.english = u"Minute",
      .accepted = u"minutes|arcminute|arcminutes|minute of arc|minutes of arc",
      .symbols = u"′|'|arcmin|min"}},
    {u"Минута метрическая",
     6366.19772,
     {.english = u"Metric minute",
      .accepted = u"metric minutes|centesimal minute|centesimal minutes"}},
    {u"Секунда",
     206264.8062,
     {.english = u"Second",
      .accepted = u"seconds|arcsecond|arcseconds|second of arc|seconds of arc",
      .symbols = u"″|\"|arcsec"}},
    {u"Секунда метрическая",
     636619.772,
     {.english = u"Metric second",
      .accepted = u"metric seconds|centesimal second|centesimal seconds"}},
    {u"Град",
     63.6619772,
     {.english = u"Gradian", .accepted = u"gradians|grad|grads|gons", .symbols = u"gon"}},
};
} // namespace

constinit const Category kAngles =
    FactorCategory(u"mtAngles", u"Углы", u"Angles", u"angle|angles", kUnits, Dispatch::Angles);
} // namespace uc::convert::categories
