#pragma once

namespace uc::test {

// While one lives, every new thread of this program fails to start as at the system's
// limit of threads or processes (pthread_create gives EAGAIN, std::thread throws
// std::system_error). A test program that uses it links uctestthreads, whose
// pthread_create stands in front of the C library's.
class RefusedThreads {
public:
    RefusedThreads();
    ~RefusedThreads();
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;
};

} // namespace uc::test
