#pragma once

#include "platform/Twips.h"

// The window's pieces name the twips helpers without their namespace.
namespace uc::ui {
using platform::kTwipsPerPixel;
using platform::Px;
using platform::Twips;
using platform::TwipsRect;
} // namespace uc::ui
