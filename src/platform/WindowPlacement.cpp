#include "WindowPlacement.h"

#include <QGuiApplication>

namespace uc::platform {

bool PlatformPlacesWindows(QStringView platformName) {
    // "wayland", "wayland-egl", "wayland-brcm" ... are one family.
    return !platformName.startsWith(u"wayland", Qt::CaseInsensitive);
}

bool WindowPlacementWorks() {
    return PlatformPlacesWindows(QGuiApplication::platformName());
}

} // namespace uc::platform
