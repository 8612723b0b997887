#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Celsius is the base scale. 0 °C is 273.16 K and 491.688 °Ra here; the two agree.
constexpr TemperatureScale kScales[] = {
    {u"Цельсий", 0, 1},        {u"Фаренгейт", 32, 1.8}, {u"Реомюр", 0, 0.8},
    {u"Ранкин", 491.688, 1.8}, {u"Кельвин", 273.16, 1},
};
} // namespace

constinit const Category kTemperature{u"mtTemperature", u"Температура", {}, kScales, 7};
} // namespace uc::convert::categories
