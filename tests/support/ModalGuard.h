#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace uc::test {

// Keeps a GUI test from hanging on a modal dialog: polls for one while the test runs
// and closes it. Every message of the program goes through a recorder, so a dialog that
// the test did not ask for is a fault, noted by its title in `seen`. A test that opens
// one on purpose calls ExpectModals(); from then on each is noted by its object name in
// `shown`, and its owner in `owner`. A test that works a dialog before it closes hands
// the work to HandleNextModal(): it runs on the next modal dialog, whenever that comes
// up, and the guard closes the dialog if the work left it open. Unlike a one-shot timer,
// this cannot fire before the dialog is there and leave its event loop running for ever.
class ModalGuard {
public:
    ModalGuard() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    void ExpectModals() { expecting_ = true; }

    // Runs `handle` on the next modal dialog (once), then closes it if still open.
    // Expecting modals is implied.
    void HandleNextModal(std::function<void(QWidget*)> handle) {
        expecting_ = true;
        handler_ = std::move(handle);
    }

    QStringList seen;
    QStringList shown;
    QWidget* owner = nullptr; // of the last one in `shown`

private:
    void Poll() {
        // A handler that spins an event loop must not see the same dialog again.
        if (busy_) {
            return;
        }
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (!expecting_) {
            seen.append(modal->windowTitle());
            modal->close();
            return;
        }
        shown.append(modal->objectName());
        owner = modal->parentWidget();
        if (handler_) {
            busy_ = true;
            std::exchange(handler_, nullptr)(modal);
            busy_ = false;
        }
        if (modal != nullptr && modal->isVisible()) {
            modal->close();
        }
    }

    QTimer timer_;
    bool expecting_ = false;
    bool busy_ = false;
    std::function<void(QWidget*)> handler_;
};

} // namespace uc::test
