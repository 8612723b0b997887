#pragma once

#include "platform/ShellOpen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include <optional>

namespace uc::test {

// Stands in for the desktop while it lives: remembers each address instead of opening
// it, with the application-wide pointer shape at that moment, and can be told to refuse.
class RecordingShellOpener final : public platform::ShellOpener {
public:
    enum class Outcome { Opens, Refuses };

    RecordingShellOpener() { platform::SetShellOpener(this); }
    ~RecordingShellOpener() override { platform::SetShellOpener(nullptr); }
    RecordingShellOpener(const RecordingShellOpener&) = delete;
    RecordingShellOpener& operator=(const RecordingShellOpener&) = delete;

    bool Open(const QString& address) override {
        addresses.append(address);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        pointerDuringOpen =
            cursor != nullptr ? std::optional<Qt::CursorShape>(cursor->shape()) : std::nullopt;
        return outcome == Outcome::Opens;
    }

    Outcome outcome = Outcome::Opens;
    QList<QString> addresses;
    std::optional<Qt::CursorShape> pointerDuringOpen;
};

} // namespace uc::test
