#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace uc::platform {

namespace {

// xdg-open gets the address as its one argument, exactly as given and with no shell in
// between: QUrl would encode a subject's spaces, decode %41 to "A", turn "My File.txt"
// into "My%20File.txt" and a Cyrillic host into punycode. QDesktopServices serves only
// a desktop without xdg-open.
class DesktopShellOpener final : public ShellOpener {
public:
    bool Open(const QString& address) override {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (program.isEmpty()) {
            return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
        }
        // Detached, so that the program never waits for the browser or mail program.
        return QProcess::startDetached(program, QStringList{address});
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
