/*
 * While a RefusedThreads object lives, its flag makes this pthread_create return EAGAIN at once;
 * otherwise each call passes to the next pthread_create the dynamic linker finds.
 */
#include "support/RefusedThreads.h"

#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> g_refuseThreads{false};

} // namespace

namespace uc::test {

RefusedThreads::RefusedThreads() {
    g_refuseThreads = true;
}

RefusedThreads::~RefusedThreads() {
    g_refuseThreads = false;
}

} // namespace uc::test

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) noexcept {
    if (g_refuseThreads) {
        return EAGAIN;
    }
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // Looked up once, on the first call let through.
    static const auto next = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    return next(thread, attributes, start, argument);
}
