/*
 * Shows a line edit's full text as a tooltip only when the text does not fit the box. Update
 * measures the text against the room inside the frame and margins and stores it, or stores an
 * empty string when it fits. The event filter answers each tooltip request from that stored text
 * and never measures, so Update must be called after the text or the box's size changes.
 */
#include "ui/main/OverflowTip.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

namespace uc::ui {

OverflowTip::OverflowTip(QLineEdit* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
}

void OverflowTip::Update() {
    // The text's room is the box less its frame, its text margins and QLineEdit's own
    // 2 pixels either side.
    const int frame = box_->hasFrame()
                          ? box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box_)
                          : 0;
    const QMargins margins = box_->textMargins();
    const int room =
        box_->contentsRect().width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
    const QString text = box_->text();
    // Example: with 100 pixels of room, a text 120 pixels wide is kept for the tooltip and a text
    // 90 pixels wide is cleared.
    text_ = box_->fontMetrics().horizontalAdvance(text) <= room ? QString() : text;
    if (text_.isEmpty() && QToolTip::isVisible()) {
        QToolTip::hideText();
    }
}

bool OverflowTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (text_.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), text_, box_);
        }
        // The event is consumed in both cases, so the box's own tooltip is never shown.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace uc::ui
