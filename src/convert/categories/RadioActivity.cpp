#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the curie.
constexpr Unit kUnits[] = {
    {u"Кюри", 1, {.english = u"Curie", .accepted = u"curies", .symbols = u"Ci"}},
    {u"Беккерель",
     37037037040,
     {.english = u"Becquerel", .accepted = u"becquerels", .refused = u"Bq"}},
    {u"Резерфорд", 37000, {.english = u"Rutherford", .accepted = u"rutherfords", .symbols = u"Rd"}},
};
} // namespace

constinit const Category kRadioActivity =
    FactorCategory(u"mtRadioActivity", u"Радиоактивность", u"Radioactivity",
                   u"radioactivity|activity", kUnits, Dispatch::RadioActivity);
} // namespace uc::convert::categories
