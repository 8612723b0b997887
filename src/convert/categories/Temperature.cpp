#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Celsius is the base scale. 0 °C is 273.16 K and 491.688 °Ra here; the two agree.
constexpr TemperatureScale kScales[] = {
    {u"Цельсий", 0, 1, TemperatureFormula::OffsetOnly},
    {u"Фаренгейт", 32, 1.8, TemperatureFormula::Scaled},
    {u"Реомюр", 0, 0.8, TemperatureFormula::Scaled},
    {u"Ранкин", 491.688, 1.8, TemperatureFormula::Scaled},
    {u"Кельвин", 273.16, 1, TemperatureFormula::OffsetOnly},
};
} // namespace

constinit const Category kTemperature =
    ScaleCategory(u"mtTemperature", u"Температура", kScales, Dispatch::Temperature);
} // namespace uc::convert::categories
