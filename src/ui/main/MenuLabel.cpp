/*
 * A label that reports pointer movement, presses and completed clicks as signals. With mouse
 * tracking and the enter handler it reports movement with no button held and on entering. clicked
 * comes only when the click tracker accepts the release.
 */
#include "ui/main/MenuLabel.h"

#include <QMouseEvent>

namespace uc::ui {

MenuLabel::MenuLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setMouseTracking(true);
}

void MenuLabel::enterEvent(QEnterEvent* event) {
    // The base call keeps QLabel's own enter handling.
    QLabel::enterEvent(event);
    emit mouseMoved();
}

void MenuLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void MenuLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clicks_.Press(*event);
    emit mousePressed();
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (clicks_.Release(*event, *this)) {
        emit clicked();
    }
}

} // namespace uc::ui
