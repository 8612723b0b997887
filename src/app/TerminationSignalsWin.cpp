// Windows sends a window no termination signals: a logoff closes it through its own
// window messages, so there is nothing to listen for.
#include "app/TerminationSignals.h"

#include <QWidget>

namespace uc::app {

CloseOnTerminationSignals::CloseOnTerminationSignals(QWidget& window) : window_(window) {}

CloseOnTerminationSignals::~CloseOnTerminationSignals() = default;

void CloseOnTerminationSignals::SignalArrived() {
    window_.close();
}

} // namespace uc::app
