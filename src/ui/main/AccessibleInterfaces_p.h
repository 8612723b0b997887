#pragma once

namespace uc::ui {

// Gives assistive tools the window's own view of its controls (the category list, the
// toolbar buttons, the unit slots in use, the announcer): installs the accessibility
// factory once for the process.
void InstallAccessibleInterfaces();

} // namespace uc::ui
