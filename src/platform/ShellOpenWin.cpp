// Windows: addresses go to the shell's open verb, which hands a web address to the
// default browser and a mailto: address to the mail program.
#include "platform/ShellOpen.h"

#include <windows.h>

#include <shellapi.h>

namespace uc::platform {

namespace {

class DesktopShellOpener final : public ShellOpener {
public:
    bool Open(const QString& address) override {
        const HINSTANCE result =
            ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(address.utf16()),
                          nullptr, nullptr, SW_SHOWNORMAL);
        // Values above 32 mean success; the smaller ones are error codes.
        return reinterpret_cast<INT_PTR>(result) > 32;
    }
};

ShellOpener* g_override = nullptr;

} // namespace

bool ShellOpen(const QString& address) {
    if (g_override != nullptr) {
        return g_override->Open(address);
    }
    static DesktopShellOpener desktop;
    return desktop.Open(address);
}

void SetShellOpener(ShellOpener* opener) {
    g_override = opener;
}

} // namespace uc::platform
