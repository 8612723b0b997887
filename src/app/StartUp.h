#pragma once

#include "app/FontConfigWarmUp.h"
#include "app/PlatformChoice.h"

#include <functional>
#include <thread>

namespace uc::app {

// What the program does around making its application object, shared by everything that
// starts the program the way it starts itself:
//
//     StartUp startUp(argc, argv);
//     QApplication app(argc, argv);
//     startUp.ApplicationMade();
//
// The platform choice goes into the environment before the font warm-up thread starts
// and comes out only once that thread has ended: fontconfig reads the environment there,
// and POSIX lets no thread change the environment while another reads it.
class StartUp {
public:
    // The work of the warm-up thread; tests hand in their own.
    using WarmUp = std::function<void()>;

    StartUp(int argc, const char* const* argv);
    StartUp(int argc, const char* const* argv, WarmUp warmUp);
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
