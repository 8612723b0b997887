// A stand-in for a starting copy of the program, for the single-copy test: it makes the
// program's single-copy check and says what came of it, at a moment the test chooses.
//   single_copy_probe FIFO
// Prints "ready", waits until something is written into FIFO (so that several probes
// start their check at the same instant), then makes the check as the program does
// when it allows only one copy, prints "runs" or "refused", and when it runs holds the
// lock until its standard input closes.

#include "app/modMain.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: single_copy_probe FIFO\n");
        return 2;
    }
    // Opened without waiting for a writer; poll() then waits for the first byte.
    const int barrier = ::open(argv[1], O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (barrier < 0) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    pollfd wait{barrier, POLLIN, 0};
    while (::poll(&wait, 1, -1) < 0) {
    }

    uc::app::SingleCopyLock lock;
    if (lock.AnotherCopyRuns()) {
        std::printf("refused\n");
        return 0;
    }
    lock.HoldShared();
    std::printf("runs\n");
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}
