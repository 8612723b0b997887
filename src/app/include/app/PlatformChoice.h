#pragma once

#include <QByteArray>

namespace uc::app {

// What decides which windowing platform the program runs on.
struct PlatformEnvironment {
    QByteArray waylandDisplay;     // WAYLAND_DISPLAY
    QByteArray display;            // DISPLAY
    QByteArray qpaPlatform;        // QT_QPA_PLATFORM
    bool platformArgument = false; // -platform or --platform on the command line

    static PlatformEnvironment Current(int argc, const char* const* argv);
};

// The platform to ask Qt for, or empty to leave the choice to Qt (and to the user).
// Under Wayland a window can neither place itself nor stay above the others, so where
// X11 is at hand too (XWayland) the program runs through it; "wayland" stays as a
// fallback for an X server that does not answer.
QByteArray ChoosePlatform(const PlatformEnvironment& environment);

// Sets QT_QPA_PLATFORM for the application object's start-up only: the programs the
// desktop starts for us (a browser, a mail program) must not inherit our choice.
class PlatformOverride {
public:
    explicit PlatformOverride(const QByteArray& platform);
    ~PlatformOverride() { Restore(); }
    PlatformOverride(const PlatformOverride&) = delete;
    PlatformOverride& operator=(const PlatformOverride&) = delete;

    // Puts QT_QPA_PLATFORM back as it was; call once the application object exists.
    void Restore();

private:
    bool active_ = false;
    bool wasSet_ = false;
    QByteArray previous_;
};

} // namespace uc::app
