#pragma once

#include "platform/ClickDetector.h"

#include <QLabel>

namespace uc::ui {

// A caption that reports the mouse: every move over it, every press on it (any button),
// and a click (ClickDetector's rule). The pointer's arrival counts as a move: after a
// pop-up or a modal box closes over the label, that arrival is all the label sees.
class MenuLabel : public QLabel {
    Q_OBJECT

public:
    MenuLabel(const QString& caption, QWidget* parent);

signals:
    void mouseMoved();
    void mousePressed();
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    platform::ClickDetector clicks_;
};

} // namespace uc::ui
