/*
 * Writes a whole byte buffer to a POSIX file descriptor.
 */
#include "prefs/FileIo.h"

#include <cerrno>
#include <unistd.h>

namespace uc::prefs {

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            // A signal interrupted the call, so it is retried. Any other error returns false with
            // part of the buffer possibly written.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may accept fewer bytes than asked, so the rest goes in the next pass.
        p += n;
        left -= n;
    }
    return true;
}

} // namespace uc::prefs
