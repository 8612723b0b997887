/*
 * Lists the length units as factors against the metre and registers them as the length category.
 * Each factor is how many of that unit make one metre, so a quantity passes through metres: 2 ft
 * is 2 / 3.28083989501312 ≈ 0.6096 m, and that times 100 gives 60.96 cm. Row order is the slot
 * order of both unit lists. The usual mile names and symbols sit in `refused`, so typing "mi" is
 * turned away with the reason rather than converted with this mile's size.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the metre.
constexpr Unit kUnits[] = {
    {u"Метр", 1, {.english = u"Metre", .accepted = u"metres|meter|meters", .symbols = u"m"}},
    {u"Миллиметр",
     1000,
     {.english = u"Millimetre",
      .accepted = u"millimetres|millimeter|millimeters",
      .symbols = u"mm"}},
    {u"Сантиметр",
     100,
     {.english = u"Centimetre",
      .accepted = u"centimetres|centimeter|centimeters",
      .symbols = u"cm"}},
    {u"Дюйм", 39.3700787401575, {.english = u"Inch", .accepted = u"inches", .symbols = u"in"}},
    {u"Дюйм [французский]",
     36.94202155,
     {.english = u"Inch [French]", .accepted = u"French inch|French inches"}},
    {u"Фут", 3.28083989501312, {.english = u"Foot", .accepted = u"feet", .symbols = u"ft"}},
    {u"Ярд", 1.09361329833771, {.english = u"Yard", .accepted = u"yards", .symbols = u"yd"}},
    {u"Миля сухопутная",
     0.000621504039776259,
     {.english = u"Land mile",
      .accepted = u"land miles",
      .refused = u"mi|mile|miles|statute mile|statute miles"}}, // a mile of 1609 m
    {u"Миля морская",
     0.000539956803455724,
     {.english = u"Nautical mile",
      .accepted = u"nautical miles|sea mile|sea miles",
      .symbols = u"nmi|NM"}},
    {u"Аршин [русский]",
     1.40607424071991,
     {.english = u"Arshin [Russian]", .accepted = u"Russian arshin|Russian arshins"}},
    {u"Аршин [английский]",
     1.323363991,
     {.english = u"Arshin [English]", .accepted = u"English arshin|English arshins"}},
    {u"Верста [русская]",
     0.000937382827146607,
     {.english = u"Verst [Russian]", .accepted = u"Russian verst|Russian versts"}}, // 1066.8 m
    // 500 sazhen = 3500 English feet = 1066.8 m, the same length as the Russian verst.
    {u"Верста [английская]",
     0.000937382827146607,
     {.english = u"Verst [English]", .accepted = u"English verst|English versts"}},
    {u"Верста межевая",
     0.0004686914136,
     {.english = u"Boundary verst", .accepted = u"boundary versts"}},
    {u"Четверть", 5.62429696287964, {.english = u"Chetvert", .accepted = u"chetverts"}},
    {u"Вершок", 22.4719101123596, {.english = u"Vershok", .accepted = u"vershoks"}},
    {u"Пядь", 4.374453193, {.english = u"Span", .accepted = u"spans"}},
    {u"Пядь [русская]",
     5.62429696287964,
     {.english = u"Span [Russian]", .accepted = u"Russian span|Russian spans"}},
    {u"Калибр", 3937.007874, {.english = u"Calibre", .accepted = u"calibres|caliber|calibers"}},
    {u"Ангстрем",
     10000000000,
     {.english = u"Ångström", .accepted = u"ångströms|angstrom|angstroms", .symbols = u"Å"}},
};
} // namespace

// The category is built at compile time from kUnits, and Dispatch::Length picks its slot of factor
// state in the engine. Its twenty rows fill kMaxUnitsPerCategory, the size of the engine's per-row
// readings. The accepted list carries "mtLength" beside the id as written, so a folded match finds
// this category under either spelling.
constinit const Category kLength =
    FactorCategory(u"mtLenght", u"Длина", u"Length", u"length|mtLength", kUnits, Dispatch::Length);
} // namespace uc::convert::categories
