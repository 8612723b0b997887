// Windows hands a program its arguments in the ANSI code page as well, where a name in
// another script turns into question marks; the command line itself is UTF-16.
#include "cli/ProgramArguments.h"

#include <QString>

#include <windows.h>

#include <shellapi.h>

namespace uc::cli {

QStringList ProgramArguments(int, const char* const*) {
    QStringList arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments << QString::fromWCharArray(wide[i]);
    }
    LocalFree(wide);
    return arguments;
}

} // namespace uc::cli
