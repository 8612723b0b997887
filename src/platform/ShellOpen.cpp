#include "ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace uc::platform {

namespace {

class DesktopShellOpener final : public ShellOpener {
public:
    bool Open(const QString& address) override {
        return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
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
