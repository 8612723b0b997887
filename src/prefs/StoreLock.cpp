// The store's write lock: a lock on the folder of the store's target, waited for on a
// helper thread within the wait budget of the thread that writes.
#include "StoreLock_p.h"

#include "StoreOwnership_p.h"
#include "prefs/RegistryFile.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace uc::prefs {

namespace {

// The end of the innermost wait budget on this thread, if any.
thread_local std::optional<std::chrono::steady_clock::time_point> t_waitDeadline;

} // namespace

// Takes the folder's write lock. Waiting writers queue in the kernel, which wakes them
// as the lock comes free, so a busy store never starves one of them. The wait runs on
// a helper thread and is given up after a while, so that a copy of the program stopped
// while it holds the lock can never hang this one: the write is then dropped, and if
// the helper gets the lock later it lets go of it at once.
//
// A file system that refuses locks (NFS without a lock manager) drops every write: the
// first one says so, rather than drop them unseen.
bool LockDirectory(int fd, const std::string& folder) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno != EWOULDBLOCK) {
        const int error = errno;
        if (error != EINTR) {
            SayOnce(folder + "\nlock",
                    QStringLiteral("the settings store's folder %1 refuses its write lock (%2): "
                                   "settings are not written there")
                        .arg(QFile::decodeName(folder.c_str()),
                             QString::fromLocal8Bit(std::strerror(error))));
        }
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + kStoreLockWait;
    if (t_waitDeadline && *t_waitDeadline < deadline) {
        deadline = *t_waitDeadline;
    }
    if (deadline <= std::chrono::steady_clock::now()) {
        return false; // the budget is spent
    }
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool locked = false;
        bool abandoned = false;
    };
    auto wait = std::make_shared<Wait>();
    // The duplicate shares the open file description, and with it the lock.
    const int waitFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waitFd < 0) {
        return false;
    }
    try {
        std::thread([wait, waitFd] {
            int result;
            do {
                result = ::flock(waitFd, LOCK_EX);
            } while (result != 0 && errno == EINTR);
            std::lock_guard<std::mutex> guard(wait->mutex);
            if (result == 0 && wait->abandoned) {
                ::flock(waitFd, LOCK_UN);
            }
            wait->finished = true;
            wait->locked = result == 0 && !wait->abandoned;
            ::close(waitFd);
            wait->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to wait on, at the system's limit: the write is dropped, as after a
        // wait that ran out.
        ::close(waitFd);
        return false;
    }
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (!wait->done.wait_until(guard, deadline, [&] { return wait->finished; })) {
        wait->abandoned = true;
        return false;
    }
    return wait->locked;
}

StoreWaitBudget::StoreWaitBudget(std::chrono::milliseconds budget) : previous_(t_waitDeadline) {
    const auto end = std::chrono::steady_clock::now() + budget;
    if (!t_waitDeadline || end < *t_waitDeadline) {
        t_waitDeadline = end;
    }
}

StoreWaitBudget::~StoreWaitBudget() {
    t_waitDeadline = previous_;
}

} // namespace uc::prefs
