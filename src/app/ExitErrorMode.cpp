#include "app/modMain.h"

#include <sys/resource.h>

namespace uc::app {

void SetExitErrorMode() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_CORE, &limit) != 0) {
        limit.rlim_max = RLIM_INFINITY;
    }
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_CORE, &limit);
}

} // namespace uc::app
