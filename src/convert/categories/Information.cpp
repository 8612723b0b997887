#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the bit; each larger unit is 1024 of the one before.
constexpr Unit kUnits[] = {
    {u"Бит", 1, {.english = u"Bit", .accepted = u"bits", .symbols = u"bit|b"}},
    {u"Байт", 0.125, {.english = u"Byte", .accepted = u"bytes", .symbols = u"B"}},
    {u"Килобайт",
     0.0001220703125,
     {.english = u"Kibibyte",
      .accepted = u"kibibytes|kilobyte|kilobytes",
      .symbols = u"KiB|KB",
      .refused = u"kB"}},
    {u"Мегабайт",
     1.19209289550781e-7,
     {.english = u"Mebibyte", .accepted = u"mebibytes|megabyte|megabytes", .symbols = u"MiB|MB"}},
    {u"Гигабайт",
     1.16415321826935e-10,
     {.english = u"Gibibyte", .accepted = u"gibibytes|gigabyte|gigabytes", .symbols = u"GiB|GB"}},
    {u"Терабайт",
     1.13686837721616e-13,
     {.english = u"Tebibyte", .accepted = u"tebibytes|terabyte|terabytes", .symbols = u"TiB|TB"}},
};
} // namespace

constinit const Category kInformation =
    FactorCategory(u"mtInformation", u"Информация", u"Information", u"information|data", kUnits,
                   Dispatch::Information);
} // namespace uc::convert::categories
