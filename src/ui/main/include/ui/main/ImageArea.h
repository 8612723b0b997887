#pragma once

#include "platform/ClickDetector.h"

#include <QPixmap>
#include <QWidget>

namespace uc::ui {

// An image control: a rectangle that shows an optional picture (transparent without
// one) and reports the mouse: moves, presses and releases of any button, and clicks by
// ClickDetector's rule.
class ImageArea : public QWidget {
    Q_OBJECT

public:
    explicit ImageArea(QWidget* parent);

    void setPicture(const QPixmap& picture);
    void clearPicture() { setPicture(QPixmap()); }
    const QPixmap& picture() const { return picture_; }

    // Runs what a click runs, for the keyboard and assistive tools.
    void click() { emit clicked(); }

signals:
    void mouseMoved();
    void mousePressed();
    void mouseReleased();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    platform::ClickDetector clicks_;
};

} // namespace uc::ui
