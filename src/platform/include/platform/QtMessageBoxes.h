#pragma once

#include "platform/MessageBoxes.h"

class QWidget;

namespace uc::platform {

// The real message boxes: modal, one OK button, the program title as caption. On
// Windows they are the system's own message boxes.
class QtMessageBoxes final : public MessageBoxes {
public:
    // Boxes are centred over `parent` when one is given, else over the active window.
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void Show(MessageIcon icon, const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace uc::platform
