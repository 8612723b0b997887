#include "app/modMain.h"

#include <windows.h>

namespace uc::app {

void SetExitErrorMode() {
    // No fault box for a crash while the program closes. The previous mode is of no use.
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
}

} // namespace uc::app
