#pragma once

#include <QStringView>

#include <span>

namespace uc::convert {

// What a unit is called besides its stored name. Lists hold entries separated by '|'.
// A name is compared with case, ё/е and runs of blanks folded; a symbol exactly, since
// case tells symbols apart (MPa, mPa; B, b). `refused` holds the usual symbols and
// names of a unit whose size here differs from today's definition of them: they are
// turned away with the reason rather than silently converted with another size.
struct UnitNaming {
    const char16_t* english = u"";  // display name
    const char16_t* accepted = u""; // more English names: singular and plural forms
    const char16_t* symbols = u"";
    const char16_t* refused = u"";
};

// A unit of a factor category: how many of the unit make one base unit. The same
// number serves when the unit is the source and when it is the target.
struct Unit {
    const char16_t* name;
    double factor;
    UnitNaming naming = {};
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
    UnitNaming naming = {};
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
    const char16_t* english = u""; // display name
    // More names it is known by, compared folded, '|' between them.
    const char16_t* accepted = u"";

    bool isTemperature() const { return !scales.empty(); }
    int unitCount() const {
        return static_cast<int>(isTemperature() ? scales.size() : units.size());
    }
    QStringView unitName(int row) const {
        return QStringView(isTemperature() ? scales[row].name : units[row].name);
    }
    const UnitNaming& unitNaming(int row) const {
        return isTemperature() ? scales[row].naming : units[row].naming;
    }
    // Row of the first unit whose name equals `name` exactly, or -1.
    int findUnit(QStringView name) const;
};

inline constexpr int kMaxUnitsPerCategory = 20;
inline constexpr int kCategoryCount = 12;

} // namespace uc::convert
