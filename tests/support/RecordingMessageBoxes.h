#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QString>

namespace uc::test {

// Stands in for the real message boxes: remembers every box instead of showing it.
class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    struct Box {
        platform::MessageIcon icon;
        QString text;
    };

    void Show(platform::MessageIcon icon, const QString& text) override {
        boxes.append({icon, text});
    }

    QList<Box> boxes;
};

} // namespace uc::test
