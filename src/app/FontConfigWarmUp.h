#pragma once

#include <thread>

namespace uc::app {

// Reads the system's font configuration on a thread of its own. Started before the
// application object, it runs while that object connects to the display, most of which
// is waiting; without it the window's first measured caption would read it, on the
// main thread, before anything can be painted.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is read. Call it before the first font is used:
    // a font used earlier would read the configuration a second time, in parallel.
    void Wait();

private:
    std::thread thread_;
};

} // namespace uc::app
