// Windows: addresses go to the shell's open verb, which hands a web address to the
// default browser and a mailto: address to the mail program.
#include "DesktopOpen_p.h"

#include <windows.h>

#include <shellapi.h>

namespace uc::platform {

bool OpenOnDesktop(const QString& address) {
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(address.utf16()), nullptr,
                      nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success; the smaller ones are error codes.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace uc::platform
