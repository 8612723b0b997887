#include "app/StartUp.h"

#include "ui/main/FontFamilies.h"

#include <system_error>

namespace uc::app {

StartUp::StartUp(int argc, const char* const* argv)
    : StartUp(argc, argv, [this] { fonts_ = ReadFontConfiguration(); }) {}

StartUp::StartUp(int argc, const char* const* argv, WarmUp warmUp)
    : platform_(ChoosePlatform(PlatformEnvironment::Current(argc, argv))) {
    try {
        warmUp_ = std::thread(warmUp);
    } catch (const std::system_error&) {
        // At the limit of threads the program still starts: the fonts are read here
        // instead, before the application object rather than beside it.
        warmUp();
    }
}

StartUp::~StartUp() {
    Join();
}

void StartUp::Join() {
    if (warmUp_.joinable()) {
        warmUp_.join();
    }
}

void StartUp::ApplicationMade() {
    Join();
    platform_.Restore();
    ui::UseInstalledFamily(ui::kWindowFontFamily, fonts_.window);
    ui::UseInstalledFamily(ui::kMenuFontFamily, fonts_.menu);
}

} // namespace uc::app
