/*
 * Reads the windowing variables and the command line, chooses a Qt platform list from them, and
 * sets QT_QPA_PLATFORM for a while, then puts it back as it was found.
 */
#include "app/PlatformChoice.h"

#include <QtGlobal>

#include <cstring>

namespace uc::app {

PlatformEnvironment PlatformEnvironment::Current(int argc, const char* const* argv) {
    PlatformEnvironment environment;
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.display = qgetenv("DISPLAY");
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    // Starts at 1, skipping the program's own name.
    for (int i = 1; i < argc; ++i) {
        // Qt takes the option with one dash or two.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            environment.platformArgument = true;
        }
    }
    return environment;
}

QByteArray ChoosePlatform(const PlatformEnvironment& environment) {
    // The user's own choice wins, whatever it is. Qt reads an empty variable as unset.
    if (!environment.qpaPlatform.isEmpty() || environment.platformArgument) {
        return {};
    }
    // With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 this gives "xcb;wayland"; with either one
    // empty, Qt decides.
    if (!environment.waylandDisplay.isEmpty() && !environment.display.isEmpty()) {
        return QByteArrayLiteral("xcb;wayland");
    }
    return {};
}

PlatformOverride::PlatformOverride(const QByteArray& platform) {
    if (!platform.isEmpty()) {
        // Separates an unset variable from an empty one, so Restore brings back whichever it was.
        wasSet_ = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        previous_ = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", platform);
        active_ = true;
    }
}

void PlatformOverride::Restore() {
    if (active_) {
        if (wasSet_) {
            qputenv("QT_QPA_PLATFORM", previous_);
        } else {
            qunsetenv("QT_QPA_PLATFORM");
        }
        // Cleared so that the destructor's later call does nothing.
        active_ = false;
    }
}

} // namespace uc::app
