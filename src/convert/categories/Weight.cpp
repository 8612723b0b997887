/*
 * Lists mass units by how many of each make one gram and registers them as the mass category. 2 kg
 * is 2 / 0.001 = 2000 g, and 1 lb is 1 / 0.002204622622 ≈ 453.59 g. The berkovets factor is a
 * tenth of the pood's, so one berkovets is ten poods here. The Russian trade pound and the ansyr
 * share one factor, so they convert between each other one to one.
 */
#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the gram.
constexpr Unit kUnits[] = {
    {u"Грамм", 1, {.english = u"Gram", .accepted = u"grams|gramme|grammes", .symbols = u"g"}},
    {u"Миллиграмм",
     1000,
     {.english = u"Milligram",
      .accepted = u"milligrams|milligramme|milligrammes",
      .symbols = u"mg"}},
    {u"Килограмм",
     0.001,
     {.english = u"Kilogram", .accepted = u"kilograms|kilogramme|kilogrammes", .symbols = u"kg"}},
    {u"Тонна",
     0.000001,
     {.english = u"Tonne", .accepted = u"tonnes|metric ton|metric tons", .symbols = u"t"}},
    {u"Карат метрический",
     5,
     {.english = u"Metric carat", .accepted = u"metric carats|carat|carats", .symbols = u"ct"}},
    {u"Карат [английский]",
     4.87804878,
     {.english = u"Carat [English]", .accepted = u"English carat|English carats"}},
    {u"Пуд", 0.00006104821097, {.english = u"Pood", .accepted = u"poods"}},
    {u"Берковец", 0.000006104821097, {.english = u"Berkovets", .accepted = u"berkovtsy"}},
    {u"Центнер",
     0.00001,
     {.english = u"Centner", .accepted = u"centners|quintal|quintals", .symbols = u"q"}},
    {u"Фунт", 0.002204622622, {.english = u"Pound", .accepted = u"pounds", .symbols = u"lb|lbs"}},
    {u"Фунт аптекарский [русский]",
     0.002790775359,
     {.english = u"Apothecaries' pound [Russian]",
      .accepted = u"Russian apothecaries' pound|Russian apothecaries' pounds"}},
    {u"Фунт торговый [русский]",
     0.002441928439,
     {.english = u"Trade pound [Russian]",
      .accepted = u"Russian trade pound|Russian trade pounds|Russian pound|Russian pounds"}},
    {u"Унция аптекарская [русская]",
     0.0334893043,
     {.english = u"Apothecaries' ounce [Russian]",
      .accepted = u"Russian apothecaries' ounce|Russian apothecaries' ounces"}},
    {u"Унция [тройская]",
     0.03215074657,
     {.english = u"Troy ounce", .accepted = u"troy ounces", .symbols = u"oz t|ozt"}},
    {u"Ансырь", 0.002441928439, {.english = u"Ansyr", .accepted = u"ansyrs"}},
    {u"Пек", 0.000157480315, {.english = u"Pek", .accepted = u"peks"}},
    {u"Гран", 15.43235835, {.english = u"Grain", .accepted = u"grains", .symbols = u"gr"}},
    {u"Гран аптекарский [русский]",
     16.07486607,
     {.english = u"Apothecaries' grain [Russian]",
      .accepted = u"Russian apothecaries' grain|Russian apothecaries' grains"}},
    {u"Стоун", 0.0001574730444, {.english = u"Stone", .accepted = u"stones", .symbols = u"st"}},
    {u"Доля", 22.50481249, {.english = u"Dolya", .accepted = u"dolyas|doli"}},
};
} // namespace

// The twenty rows fill kMaxUnitsPerCategory, the size of the engine's per-row readings of target
// factors. The id is mtWeight while the captions say mass, and the accepted list takes both "mass"
// and "weight" folded. Symbols such as "oz t" are compared exactly, blanks at the ends aside.
constinit const Category kWeight =
    FactorCategory(u"mtWeight", u"Масса", u"Mass", u"mass|weight", kUnits, Dispatch::Weight);
} // namespace uc::convert::categories
