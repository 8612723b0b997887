/*
 * Keeps the errno of the first failed write to standard output until ClearStdoutError is called.
 * Print encodes text as UTF-8 and writes it through PrintBytes.
 */
#include "Output_p.h"

#include <QByteArray>

#include <cerrno>

namespace uc::cli {

namespace {
// The first error met writing standard output, 0 while there is none.
int stdoutError = 0;
} // namespace

void NoteStdoutError(int error) {
    if (stdoutError == 0) {
        stdoutError = error;
    }
}

int StdoutError() {
    return stdoutError;
}

void ClearStdoutError() {
    stdoutError = 0;
}

void PrintBytes(std::FILE* stream, std::string_view bytes) {
    // Only a short write to stdout is noted, and errno is read right after fwrite returns.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() && stream == stdout) {
        NoteStdoutError(errno);
    }
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    PrintBytes(stream, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

} // namespace uc::cli
