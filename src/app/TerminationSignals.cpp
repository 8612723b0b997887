#include "app/TerminationSignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace uc::app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, for the handler; -1 while no window listens.
volatile sig_atomic_t g_wakeFd = -1;

extern "C" void OnTerminationSignal(int) {
    const int saved = errno;
    const int fd = g_wakeFd;
    if (fd >= 0) {
        const char byte = 1;
        // The pipe does not block: when it is full, a close is pending anyway.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

CloseOnTerminationSignals::CloseOnTerminationSignals(QWidget& window) : window_(window) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return; // the signals keep ending the process at once
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this,
            &CloseOnTerminationSignals::SignalArrived);
    g_wakeFd = pipe_[1];
    SetHandler(&OnTerminationSignal);
}

CloseOnTerminationSignals::~CloseOnTerminationSignals() {
    if (pipe_[1] < 0) {
        return;
    }
    SetHandler(SIG_DFL);
    g_wakeFd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void CloseOnTerminationSignals::SignalArrived() {
    char buffer[64];
    while (::read(pipe_[0], buffer, sizeof buffer) > 0) {
    }
    window_.close();
}

} // namespace uc::app
