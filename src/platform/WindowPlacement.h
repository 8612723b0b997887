#pragma once

#include <QStringView>

namespace uc::platform {

// Whether windows on the named Qt platform can learn and set their own place on the
// screen. Wayland keeps that to the compositor: there a window reads its place as 0, 0
// and cannot stay above the others.
bool PlatformPlacesWindows(QStringView platformName);

// The same for the platform this program runs on.
bool WindowPlacementWorks();

} // namespace uc::platform
