#include "BatchRun_p.h"

#include "Output_p.h"
#include "Text_p.h"

#include "cli/BatchConverter.h"
#include "cli/CommandLine.h"
#include "convert/NumberText.h"
#include "prefs/FileIo.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace uc::cli {

int RunBatch(const convert::RoundingPreference& rounding) {
    // A line longer than this is answered "error usage" without being kept, so memory
    // stays bounded whatever arrives.
    constexpr std::size_t kMaxLine = 64 * 1024;
    // Input is read, and output written, in blocks this large.
    constexpr std::size_t kBlock = 256 * 1024;
    BatchConverter converter(rounding, SystemDecimalSeparator());
    bool anyFailed = false;
    bool anyUsage = false;
    auto note = [&](BatchConverter::Status status) {
        anyFailed = anyFailed || status == BatchConverter::Status::Failed;
        anyUsage = anyUsage || status == BatchConverter::Status::Usage;
    };

    // The start of a line whose end has not arrived yet stays at the front of `in`,
    // and the next block is read after it.
    std::vector<char> in(kMaxLine + kBlock);
    std::size_t kept = 0;
    bool discarding = false; // within a line already answered as too long
    std::vector<char> out(kBlock + BatchConverter::kMaxAnswer);
    char* put = out.data();
    auto flush = [&] {
        const bool written =
            prefs::WriteAll(STDOUT_FILENO, QByteArray::fromRawData(out.data(), put - out.data()));
        if (!written) {
            NoteStdoutError(errno);
        }
        put = out.data();
        return written;
    };
    auto tooLong = [&] {
        note(BatchConverter::Status::Usage);
        put = std::copy_n("error usage\n", 12, put);
    };

    // A byte order mark that starts the input (as some editors save UTF-8) is no part
    // of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    bool atStart = true;

    while (true) {
        const ssize_t n = ::read(STDIN_FILENO, in.data() + kept, in.size() - kept);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Not the end of the input: what was answered stays answered, the rest
            // is unknown, and the caller must not take the batch for complete.
            const int readError = errno;
            if (!flush()) {
                return kExitWriteFailed;
            }
            Print(stderr, Text::tr("Ошибка чтения стандартного ввода: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(readError))) +
                              QLatin1Char('\n'));
            return kExitReadFailed;
        }
        if (n == 0) {
            break;
        }
        const char* line = in.data();
        const char* const end = in.data() + kept + n;
        if (atStart) {
            const std::string_view start(in.data(), static_cast<std::size_t>(end - line));
            if (start.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(start)) {
                kept = start.size(); // the mark may yet be completed
                continue;
            }
            atStart = false;
            if (start.starts_with(kByteOrderMark)) {
                line += kByteOrderMark.size();
            }
        }
        while (const void* found = std::memchr(line, '\n', static_cast<std::size_t>(end - line))) {
            const char* newline = static_cast<const char*>(found);
            const auto length = static_cast<std::size_t>(newline - line);
            if (discarding) {
                discarding = false;
            } else if (length > kMaxLine) {
                tooLong();
            } else {
                note(converter.ConvertLine(std::string_view(line, length), put));
            }
            line = newline + 1;
            if (put - out.data() >= static_cast<std::ptrdiff_t>(kBlock) && !flush()) {
                return kExitWriteFailed;
            }
        }
        kept = discarding ? 0 : static_cast<std::size_t>(end - line);
        if (kept > kMaxLine) {
            tooLong();
            discarding = true;
            kept = 0;
        }
        std::memmove(in.data(), line, kept);
        // Everything that has arrived is answered before waiting for more input.
        if (!flush()) {
            return kExitWriteFailed;
        }
    }
    if (kept > 0) {
        note(converter.ConvertLine(std::string_view(in.data(), kept), put));
    }
    if (!flush()) {
        return kExitWriteFailed;
    }
    return anyUsage ? kExitUsage : anyFailed ? kExitConversionFailed : kExitOk;
}

} // namespace uc::cli
