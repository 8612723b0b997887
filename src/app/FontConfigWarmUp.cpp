#include "FontConfigWarmUp.h"

#ifdef UC_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace uc::app {

FontConfigWarmUp::FontConfigWarmUp() {
#ifdef UC_HAVE_FONTCONFIG
    // Qt reads the configuration through FcInit() too, and then finds it read.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
    Wait();
}

void FontConfigWarmUp::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace uc::app
