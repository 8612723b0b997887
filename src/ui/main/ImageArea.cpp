#include "ui/main/ImageArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace uc::ui {

ImageArea::ImageArea(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The window behind shows through wherever there is no picture.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageArea::setPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) {
        return;
    }
    picture_ = picture;
    update();
}

void ImageArea::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void ImageArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void ImageArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clicks_.Press(*event);
    emit mousePressed();
}

void ImageArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Any button's release is reported, before the click it may complete.
    const bool click = clicks_.Release(*event, *this);
    emit mouseReleased();
    if (click) {
        emit clicked();
    }
}

} // namespace uc::ui
