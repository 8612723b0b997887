// Windows: the system's own message box, owned by the window it speaks for, so that the
// window waits for it.
#include "platform/QtMessageBoxes.h"

#include "ucversion.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace uc::platform {

void QtMessageBoxes::Show(MessageIcon icon, const QString& text) {
    QWidget* parent = parent_ != nullptr ? parent_ : QApplication::activeWindow();
    const HWND owner =
        parent != nullptr ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    const UINT style = MB_OK | (icon == MessageIcon::Error ? MB_ICONERROR : MB_ICONINFORMATION) |
                       // Without an owner the box still keeps the program's windows from input.
                       (owner == nullptr ? MB_TASKMODAL : 0);
    const QString title = QString::fromUtf16(version::kProgramTitle);
    MessageBoxW(owner, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()), style);
}

} // namespace uc::platform
