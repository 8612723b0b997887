#pragma once

#include "convert/Category.h"

#include <array>

namespace uc::convert {

// The twelve categories as the menu lists them, first label first.
const std::array<const Category*, kCategoryCount>& MenuOrder();

// The twelve categories in the order the dispatcher tests their ids.
const std::array<const Category*, kCategoryCount>& DispatchOrder();

// The category whose id equals `id` exactly (case-sensitive, whole text), or null.
const Category* FindCategory(QStringView id);

} // namespace uc::convert
