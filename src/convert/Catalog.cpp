/*
 * Finds units within a category and categories by id. Two fixed category orders are kept: the
 * menu's, listed here, and the dispatch order, built from each category's own dispatchIndex.
 */
#include "convert/Catalog.h"

#include "categories/Categories.h"

#include <cstddef>

namespace uc::convert {

using namespace categories;

// Exact comparison, letter case included; -1 when no row matches, which the conversion takes as a
// name that picks no unit.
int Category::findUnit(QStringView name) const {
    const int count = unitCount();
    for (int row = 0; row < count; ++row) {
        if (unitName(row) == name) {
            return row;
        }
    }
    return -1;
}

const std::array<const Category*, kCategoryCount>& MenuOrder() {
    static constexpr std::array<const Category*, kCategoryCount> order = {
        &kLength,      &kWeight, &kVolume,       &kArea,        &kPressure, &kRadioActivity,
        &kTemperature, &kSpeed,  &kAcceleration, &kInformation, &kTime,     &kAngles,
    };
    return order;
}

const std::array<const Category*, kCategoryCount>& DispatchOrder() {
    // Each category names its own place (Dispatch); the order follows from them.
    static const std::array<const Category*, kCategoryCount> order = [] {
        // Built once, on the first call. Each dispatchIndex must lie from 0 to kCategoryCount - 1;
        // the slot it names receives that category.
        std::array<const Category*, kCategoryCount> places{};
        for (const Category* category : MenuOrder()) {
            places[static_cast<std::size_t>(category->dispatchIndex)] = category;
        }
        return places;
    }();
    return order;
}

// Exact match on the id; null when no category carries it.
const Category* FindCategory(QStringView id) {
    for (const Category* category : DispatchOrder()) {
        if (QStringView(category->id) == id) {
            return category;
        }
    }
    return nullptr;
}

} // namespace uc::convert
