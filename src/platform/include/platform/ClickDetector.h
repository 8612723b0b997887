#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace uc::platform {

// The one rule for a click on the program's own mouse-reporting widgets (the category
// labels, the toolbar areas, the Hyperlink's label), as on a push button: the primary
// button pressed on the widget and released over it. Other buttons press and release
// but never click, and a release away from the widget clicks nothing.
class ClickDetector {
public:
    // A press arms a click only with the primary button.
    void Press(const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton) {
            armed_ = true;
        }
    }
    // A press that must not lead to a click, such as the second press of a double-click
    // that opened something already.
    void Disarm() { armed_ = false; }
    // True when this release completes a click on `widget`. Any release of the primary
    // button ends the press, clicked or not.
    bool Release(const QMouseEvent& event, const QWidget& widget) {
        if (event.button() != Qt::LeftButton) {
            return false;
        }
        const bool click = armed_ && widget.rect().contains(event.position().toPoint());
        armed_ = false;
        return click;
    }

private:
    bool armed_ = false;
};

} // namespace uc::platform
