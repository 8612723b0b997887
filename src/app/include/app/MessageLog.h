#pragma once

#include "platform/MessageBoxes.h"

#include <QString>

namespace uc::app {

// Writes each message to a file instead of showing it: one line per box, the icon's
// number, a tab and the text with its line breaks written as "\r" and "\n". Lets a
// test that starts the real program read what it would have shown without anything
// waiting for a click.
class MessageLog final : public platform::MessageBoxes {
public:
    explicit MessageLog(QString path) : path_(std::move(path)) {}
    void Show(platform::MessageIcon icon, const QString& text) override;

private:
    QString path_;
};

} // namespace uc::app
