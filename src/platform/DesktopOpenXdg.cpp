#include "DesktopOpen_p.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace uc::platform {

// xdg-open gets the address as its one argument, exactly as given and with no shell in
// between: QUrl would encode a subject's spaces, decode %41 to "A", turn "My File.txt"
// into "My%20File.txt" and a Cyrillic host into punycode. QDesktopServices serves only
// a desktop without xdg-open.
bool OpenOnDesktop(const QString& address) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    }
    // Detached, so that the program never waits for the browser or mail program.
    return QProcess::startDetached(program, QStringList{address});
}

} // namespace uc::platform
