#pragma once

#include <QStringList>

namespace uc::cli {

// Exit statuses of the command-line converter.
inline constexpr int kExitOk = 0;
inline constexpr int kExitConversionFailed = 1;
inline constexpr int kExitUsage = 2;
// Standard output could not be written, as coreutils' programs report it.
inline constexpr int kExitWriteFailed = 1;
// Standard input could not be read (--batch): the input's end is unknown.
inline constexpr int kExitReadFailed = 1;

// Runs the command-line converter with `arguments` (without the program name), reading
// standard input for --batch and writing to standard output and error. Returns the
// exit status. Output that cannot be written is reported on standard error and ends in
// kExitWriteFailed, except to a reader that went away (EPIPE), which goes unreported.
int RunCommandLine(const QStringList& arguments);

} // namespace uc::cli
