#pragma once

#include "convert/Category.h"

#include <cstddef>

// A stored name, marked for translation: scripts/update-translations.sh has lupdate read
// UC_NAME as QT_TRANSLATE_NOOP3 (context, name, the unit's category id, which tells apart
// the minute of time from the minute of arc) and UC_CATEGORY as QT_TRANSLATE_NOOP, so
// every name is an entry of the catalogue; the compiler sees the name's UTF-16 literal.
// The contexts are those of DisplayName (convert/Names.h).
#define UC_NAME(context, name, category) u"" name
#define UC_CATEGORY(context, name) u"" name

// One definition per category, each in a file of its own.
namespace uc::convert::categories {

// The categories in the order the dispatcher tests their ids: each category's place
// in DispatchOrder() and in the engine's factor state. The catalog's order is built
// from these, so a category's index is written once, here.
enum class Dispatch : int {
    Area,
    Information,
    Length,
    Pressure,
    RadioActivity,
    Speed,
    Acceleration,
    Temperature,
    Volume,
    Weight,
    Time,
    Angles,
    Count
};
static_assert(static_cast<int>(Dispatch::Count) == kCategoryCount);

// A factor category over the table `units`. A table longer than the engine's and the
// unit lists' slots does not compile: every row must have a slot to fill.
template <std::size_t N>
consteval Category FactorCategory(const char16_t* id, const char16_t* menuCaption,
                                  const char16_t* english, const char16_t* accepted,
                                  const Unit (&units)[N], Dispatch place) {
    static_assert(N <= kMaxUnitsPerCategory, "more units than a category has slots");
    return Category{id, menuCaption, units, {}, static_cast<int>(place), english, accepted};
}

// A temperature category over the scales `scales`; the same bound holds.
template <std::size_t N>
consteval Category ScaleCategory(const char16_t* id, const char16_t* menuCaption,
                                 const char16_t* english, const char16_t* accepted,
                                 const TemperatureScale (&scales)[N], Dispatch place) {
    static_assert(N <= kMaxUnitsPerCategory, "more scales than a category has slots");
    return Category{id, menuCaption, {}, scales, static_cast<int>(place), english, accepted};
}

extern const Category kLength;
extern const Category kArea;
extern const Category kWeight;
extern const Category kVolume;
extern const Category kSpeed;
extern const Category kAcceleration;
extern const Category kPressure;
extern const Category kRadioActivity;
extern const Category kTemperature;
extern const Category kInformation;
extern const Category kTime;
extern const Category kAngles;
} // namespace uc::convert::categories
