#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace uc::app {

// Makes SIGTERM, SIGHUP and SIGINT (a logout without a session manager, kill, Ctrl+C in
// a terminal) close the window as its close button does, so that its closing steps
// run and the program then ends normally. The signal handler only writes a byte to a
// pipe, which is all it may safely do; the event loop reads it and closes the window.
// While it lives it owns the three signals; afterwards they end the process again.
class CloseOnTerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit CloseOnTerminationSignals(QWidget& window);
    ~CloseOnTerminationSignals() override;
    CloseOnTerminationSignals(const CloseOnTerminationSignals&) = delete;
    CloseOnTerminationSignals& operator=(const CloseOnTerminationSignals&) = delete;

private:
    void SignalArrived();

    QWidget& window_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace uc::app
