/*
 * Routes each open request to the test opener, if one is set, or else to the platform's
 * OpenOnDesktop.
 */
#include "platform/ShellOpen.h"

#include "DesktopOpen_p.h"

namespace uc::platform {

namespace {

// Never deleted here: whoever sets it keeps it alive until null is set.
ShellOpener* g_override = nullptr;

} // namespace

bool ShellOpen(const QString& address) {
    if (g_override != nullptr) {
        return g_override->Open(address);
    }
    return OpenOnDesktop(address);
}

void SetShellOpener(ShellOpener* opener) {
    g_override = opener;
}

} // namespace uc::platform
