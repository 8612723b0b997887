#pragma once

#include <QMargins>
#include <QStringView>

#include <chrono>
#include <optional>

class QWidget;

namespace uc::platform {

// Whether windows on the named Qt platform can learn and set their own place on the
// screen. Wayland keeps that to the compositor: there a window reads its place as 0, 0
// and cannot stay above the others.
bool PlatformPlacesWindows(QStringView platformName);

// The same for the platform this program runs on.
bool WindowPlacementWorks();

// The margins that the window manager's frame will add round `window`, a top-level
// window made but not yet mapped, asked of the window manager before the window is
// shown, so that the window can be placed by its outer size from the start. On X11
// with a window manager that answers such a request (_NET_REQUEST_FRAME_EXTENTS); the
// answer is awaited for at most `wait`. Nothing where no frame can be known beforehand:
// another platform, no window manager, no answer in time.
std::optional<QMargins> FrameMarginsBeforeShow(QWidget* window, std::chrono::milliseconds wait);

} // namespace uc::platform
