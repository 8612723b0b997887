#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace uc::test {

// Fails a GUI test that would hang on a modal dialog: polls for one while the test
// runs, remembers its title and closes it. Every message of the program goes through
// a recorder, so any dialog seen here is a fault.
class ModalGuard {
public:
    ModalGuard() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen.append(modal->windowTitle());
                modal->close();
            }
        });
        timer_.start();
    }

    QStringList seen;

private:
    QTimer timer_;
};

} // namespace uc::test
