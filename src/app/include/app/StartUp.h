#pragma once

#include "app/FontConfigWarmUp.h"
#include "app/PlatformChoice.h"

#include <functional>
#include <thread>

namespace uc::app {

// What the program does around making its application object:
//
//     StartUp startUp(argc, argv);
//     QApplication app(argc, argv);
//     startUp.ApplicationMade();
//
// It chooses the windowing platform and reads the font configuration on a thread of its
// own while the application object connects to the display. The platform choice goes
// into the environment before that thread starts and comes out only once the thread has
// ended: fontconfig reads the environment there, and no thread may change the
// environment while another reads it.
class StartUp {
public:
    // The work of the warm-up thread; tests hand in their own.
    using WarmUp = std::function<void()>;

    explicit StartUp(int argc, const char* const* argv);
    explicit StartUp(int argc, const char* const* argv, WarmUp warmUp);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Waits for the warm-up, puts the environment back as it was and hands the window
    // the font families found. Call it once the application object exists.
    void ApplicationMade();

private:
    void Join();

    // In this order: the platform choice is made before the thread starts.
    PlatformOverride platform_;
    FontStandIns fonts_;
    std::thread warmUp_;
};

} // namespace uc::app
