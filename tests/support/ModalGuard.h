#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace uc::test {

// Keeps a GUI test from hanging on a modal dialog: polls for one while the test runs
// and closes it. Every message of the program goes through a recorder, so a dialog that
// the test did not ask for is a fault, noted by its title in `seen`. A test that opens
// one on purpose calls ExpectModals(); from then on each is noted by its object name in
// `shown`, and its owner in `owner`.
class ModalGuard {
public:
    ModalGuard() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (expecting_) {
                    shown.append(modal->objectName());
                    owner = modal->parentWidget();
                } else {
                    seen.append(modal->windowTitle());
                }
                modal->close();
            }
        });
        timer_.start();
    }

    void ExpectModals() { expecting_ = true; }

    QStringList seen;
    QStringList shown;
    QWidget* owner = nullptr; // of the last one in `shown`

private:
    QTimer timer_;
    bool expecting_ = false;
};

} // namespace uc::test
