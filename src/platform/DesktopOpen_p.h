#pragma once

#include <QString>

namespace uc::platform {

// The desktop's own way to open an address, one per platform (DesktopOpenXdg.cpp,
// DesktopOpenWin.cpp); ShellOpen() calls it unless a test has put an opener in its place.
bool OpenOnDesktop(const QString& address);

} // namespace uc::platform
