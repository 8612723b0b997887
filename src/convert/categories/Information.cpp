/*
 * Defines the information category with the bit as base, so each factor counts how many of a unit
 * make one bit. The byte's 0.125 and the kibibyte's 0.0001220703125 (1/8192) are exact in binary.
 * From the mebibyte on, the factors are rounded to fifteen digits. "kB" is refused on the kibibyte
 * row while "KB" is a symbol. Since symbols are compared unfolded, "kB" falls through to the
 * refused pass.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the bit; each larger unit is 1024 of the one before.
constexpr Unit kUnits[] = {
    {UC_NAME("Unit", "Бит", "mtInformation"),
     1,
     {.english = u"Bit", .accepted = u"bits", .symbols = u"bit|b"}},
    {UC_NAME("Unit", "Байт", "mtInformation"),
     0.125,
     {.english = u"Byte", .accepted = u"bytes", .symbols = u"B"}},
    {UC_NAME("Unit", "Килобайт", "mtInformation"),
     0.0001220703125,
     {.english = u"Kibibyte",
      .accepted = u"kibibytes|kilobyte|kilobytes",
      .symbols = u"KiB|KB",
      .refused = u"kB"}},
    {UC_NAME("Unit", "Мегабайт", "mtInformation"),
     1.19209289550781e-7,
     {.english = u"Mebibyte", .accepted = u"mebibytes|megabyte|megabytes", .symbols = u"MiB|MB"}},
    {UC_NAME("Unit", "Гигабайт", "mtInformation"),
     1.16415321826935e-10,
     {.english = u"Gibibyte", .accepted = u"gibibytes|gigabyte|gigabytes", .symbols = u"GiB|GB"}},
    {UC_NAME("Unit", "Терабайт", "mtInformation"),
     1.13686837721616e-13,
     {.english = u"Tebibyte", .accepted = u"tebibytes|terabyte|terabytes", .symbols = u"TiB|TB"}},
};
} // namespace

// The category is found by the folded names "information" or "data".
constinit const Category kInformation =
    FactorCategory(u"mtInformation", UC_CATEGORY("Category", "Информация"), u"Information",
                   u"information|data", kUnits, Dispatch::Information);
} // namespace uc::convert::categories
