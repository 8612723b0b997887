#pragma once

#include "convert/ConversionEngine.h"

namespace uc::cli {

// Answers the lines of standard input on standard output, one line each, as they
// arrive (BatchConverter). Returns the exit status: a usage error on any line before a
// failed conversion, kExitReadFailed after a message when standard input cannot be
// read, kExitWriteFailed when standard output cannot be written (kept by
// NoteStdoutError).
int RunBatch(const convert::RoundingPreference& rounding);

} // namespace uc::cli
