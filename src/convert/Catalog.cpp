#include "convert/Catalog.h"

#include "categories/Categories.h"

namespace uc::convert {

using namespace categories;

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
    static constexpr std::array<const Category*, kCategoryCount> order = {
        &kArea,         &kInformation, &kLength, &kPressure, &kRadioActivity, &kSpeed,
        &kAcceleration, &kTemperature, &kVolume, &kWeight,   &kTime,          &kAngles,
    };
    return order;
}

const Category* FindCategory(QStringView id) {
    for (const Category* category : DispatchOrder()) {
        if (QStringView(category->id) == id) {
            return category;
        }
    }
    return nullptr;
}

} // namespace uc::convert
