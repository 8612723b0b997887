#pragma once

#include "convert/MessageBoxes.h"

#include <QList>
#include <QString>

namespace uc::test {

// Stands in for the real message boxes: remembers every box instead of showing it.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        MessageIcon icon;
        QString text;
    };

    void Show(MessageIcon icon, const QString& text) override { boxes.append({icon, text}); }

    QList<Box> boxes;
};

} // namespace uc::test
