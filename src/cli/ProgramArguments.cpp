/*
 * Decodes each argument after the program name from the locale's 8-bit encoding into a list.
 */
#include "cli/ProgramArguments.h"

#include <QString>

namespace uc::cli {

QStringList ProgramArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace uc::cli
