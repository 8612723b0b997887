#include "Categories.h"

namespace uc::convert::categories {
namespace {
// Base unit: the kilometre per hour. The metre, foot, yard and verst rows follow a
// scale on which one metre per second is 3.60101 km/h; the table values hold as written.
constexpr Unit kUnits[] = {
    {u"Километр в час", 1},
    {u"Километр в минуту", 0.0166666666666667},
    {u"Километр в секунду", 0.000277777777777778},
    {u"Метр в час", 999.719523133787},
    {u"Метр в минуту", 16.6619920522298},
    {u"Метр в секунду", 0.277699867537163},
    {u"Миля в час", 0.621195689264956},
    {u"Миля в минуту", 0.0103532614877493},
    {u"Миля в секунду", 0.000172554358129154},
    {u"Узел морской", 0.50358552896624},
    {u"Фут в час", 3279.9196953077},
    {u"Фут в минуту", 54.6653282551284},
    {u"Фут в секунду", 0.91108880425214},
    {u"Ярд в час", 1093.30656476933},
    {u"Ярд в минуту", 18.2217760794888},
    {u"Ярд в секунду", 0.30369626799148},
    {u"Верста в час", 0.937119913024401},
    {u"Верста в минуту", 0.0156186652170733},
    {u"Верста в секунду", 0.000260311086951222},
    {u"Скорость света", 9.26566930934271e-10},
};
} // namespace

constinit const Category kSpeed = FactorCategory(u"mtSpeed", u"Скорость", kUnits, Dispatch::Speed);
} // namespace uc::convert::categories
