#pragma once

#include <QString>

namespace uc::platform {

// Hands a web or mail address to the desktop, which opens it with the user's browser
// or mail program. The only way the program opens addresses, so that tests can put a
// recorder in its place.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // True when the desktop accepted the address.
    virtual bool Open(const QString& address) = 0;
};

// Opens `address` through the current opener. The desktop's opener starts xdg-open
// with the address byte for byte as given, without a shell in between, and does not
// wait for it; on Windows it is the shell's open verb.
bool ShellOpen(const QString& address);

// Replaces the opener (tests); null puts the desktop's opener back.
void SetShellOpener(ShellOpener* opener);

} // namespace uc::platform
