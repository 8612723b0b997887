#pragma once

#include <QString>

namespace uc::app {

// The installed families that the system's font configuration puts in place of the
// window's two font families; empty where it tells nothing.
struct FontStandIns {
    QString window;
    QString menu;
};

// Reads the system's font configuration, which Qt then finds read, and asks it which
// installed families stand in for the window's fonts. Safe on a thread of its own while
// the application object is made, as long as no font is used meanwhile.
FontStandIns ReadFontConfiguration();

} // namespace uc::app
