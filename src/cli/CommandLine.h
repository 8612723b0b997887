#pragma once

#include <QStringList>

namespace uc::cli {

// Exit statuses of the command-line converter.
inline constexpr int kExitOk = 0;
inline constexpr int kExitConversionFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the command-line converter with `arguments` (without the program name), reading
// standard input for --batch and writing to standard output and error. Returns the
// exit status.
int RunCommandLine(const QStringList& arguments);

} // namespace uc::cli
