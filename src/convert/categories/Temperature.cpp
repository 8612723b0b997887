#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Celsius is the base scale. 0 °C is 273.16 K and 491.688 °Ra here; the two agree.
constexpr TemperatureScale kScales[] = {
    {u"Цельсий",
     0,
     1,
     TemperatureFormula::OffsetOnly,
     {.english = u"Celsius",
      .accepted = u"degree Celsius|degrees Celsius|centigrade",
      .symbols = u"°C|degC"}},
    {u"Фаренгейт",
     32,
     1.8,
     TemperatureFormula::Scaled,
     {.english = u"Fahrenheit",
      .accepted = u"degree Fahrenheit|degrees Fahrenheit",
      .symbols = u"°F|degF"}},
    {u"Реомюр",
     0,
     0.8,
     TemperatureFormula::Scaled,
     {.english = u"Réaumur",
      .accepted = u"reaumur|degree Réaumur|degrees Réaumur|degree Reaumur|degrees Reaumur",
      .symbols = u"°Ré|°Re"}},
    {u"Ранкин",
     491.688,
     1.8,
     TemperatureFormula::Scaled,
     {.english = u"Rankine",
      .accepted = u"degree Rankine|degrees Rankine",
      .refused = u"°R|°Ra|degR"}},
    {u"Кельвин",
     273.16,
     1,
     TemperatureFormula::OffsetOnly,
     {.english = u"Kelvin", .accepted = u"kelvins", .refused = u"K|degK"}},
};
} // namespace

constinit const Category kTemperature =
    ScaleCategory(u"mtTemperature", u"Температура", u"Temperature", u"temperature", kScales,
                  Dispatch::Temperature);
} // namespace uc::convert::categories
