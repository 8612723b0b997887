#include "platform/DialogPlacement.h"

#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace uc::platform {

namespace {

// As long as the main window waits for the same answer.
constexpr std::chrono::milliseconds kFrameAnswerWait{200};

class FirstShowPlacement final : public QObject {
public:
    explicit FirstShowPlacement(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != dialog_ || event->type() != QEvent::Show || event->spontaneous()) {
            return false;
        }
        dialog_->removeEventFilter(this);
        // The dialog's own show handler may still size it (a message box fits itself to
        // its text there): it runs first, here, and the place is set after it, still
        // before the window is mapped. Handed to the dialog directly, the event is not
        // seen twice by the application's filters.
        static_cast<QObject*>(dialog_)->event(event);
        // Asked after the handler: a frame depends on the size hints set there (a fixed
        // size has no resize grip).
        frame_ = FrameMarginsBeforeShow(dialog_, kFrameAnswerWait).value_or(QMargins());
        Place();
        deleteLater();
        return true;
    }

private:
    void Place() const {
        if (!WindowPlacementWorks()) {
            return;
        }
        const QWidget* owner = dialog_->parentWidget();
        QRect area;
        if (owner != nullptr && owner->window()->isVisible()) {
            area = owner->window()->frameGeometry();
        } else if (const QScreen* screen = dialog_->screen(); screen != nullptr) {
            area = screen->geometry();
        } else {
            return;
        }
        const QSize outer = dialog_->size().grownBy(*frame_);
        const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
        // Placed by the window's own corner: Qt cannot yet tell a frame's corner from
        // the window's.
        dialog_->setGeometry(
            QRect(corner + QPoint(frame_->left(), frame_->top()), dialog_->size()));
    }

    std::optional<QMargins> frame_;
    QWidget* dialog_;
};

} // namespace

void CentreFrameAtFirstShow(QWidget* dialog) {
    dialog->installEventFilter(new FirstShowPlacement(dialog));
}

} // namespace uc::platform
