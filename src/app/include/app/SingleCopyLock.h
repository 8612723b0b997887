#pragma once

#include <QString>

namespace uc::app {

// The running-copies lock, a file beside the store, so that copies sharing a config
// folder see each other whatever their runtime folders. Every running copy holds a
// read lock on it for its whole life; a starting copy that may run only alone first
// takes a write lock, which tests for the others and marks itself in one step. The
// kernel drops a copy's locks when it ends, however it ends, so a crash never blocks
// a start.
class SingleCopyLock {
public:
    // Opens (and creates) the lock file; holds nothing yet.
    SingleCopyLock();
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Asks without waiting whether another copy runs, or is starting and testing at the
    // same moment; of copies that ask at the same instant, exactly one hears no. After
    // a no, this copy counts as running. False when the lock file cannot be used: then
    // nothing can tell, and the copy may start.
    bool AnotherCopyRuns();
    // Holds the read lock from now on: turns the write lock into it at once, or waits
    // while a starting copy holds the write lock for its test, a moment.
    void HoldShared();

    // "running.lock" in the store's folder; on Windows the name of the mutex that every
    // running copy holds in the user's session, which the system drops with the process.
    static QString Path();

private:
#ifdef _WIN32
    void* mutex_ = nullptr;
    bool existed_ = false;
#else
    int fd_ = -1;
#endif
};

} // namespace uc::app
