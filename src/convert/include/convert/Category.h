#pragma once

#include <QStringView>

#include <span>

namespace uc::convert {

// A unit of a factor category: how many of the unit make one base unit. The same
// number serves when the unit is the source and when it is the target.
struct Unit {
    const char16_t* name;
    double factor;
};

// How a reading r on a temperature scale is taken back to Celsius: by its offset alone,
// r - offset, for the scales whose degree is Celsius's; dividing first, r / scale -
// offset / scale rather than (r - offset) / scale, for the others.
enum class TemperatureFormula { OffsetOnly, Scaled };

// A temperature scale: a reading r is c degrees Celsius when r = offset + scale * c.
struct TemperatureScale {
    const char16_t* name;
    double offset;
    double scale;
    TemperatureFormula formula;
};

// One category of quantities. Rows are in slot order: row i fills slot i + 1 of
// both unit lists. Exactly one of `units` and `scales` is non-empty.
struct Category {
    const char16_t* id;
    const char16_t* menuCaption;
    std::span<const Unit> units;
    std::span<const TemperatureScale> scales;
    // The category's place in DispatchOrder(), where the engine keeps its factor state;
    // a copy of the category shares that state. A category of none of the catalog's
    // places converts nothing.
    int dispatchIndex = -1;

    bool isTemperature() const { return !scales.empty(); }
    int unitCount() const {
        return static_cast<int>(isTemperature() ? scales.size() : units.size());
    }
    QStringView unitName(int row) const {
        return QStringView(isTemperature() ? scales[row].name : units[row].name);
    }
    // Row of the first unit whose name equals `name` exactly, or -1.
    int findUnit(QStringView name) const;
};

inline constexpr int kMaxUnitsPerCategory = 20;
inline constexpr int kCategoryCount = 12;

} // namespace uc::convert
