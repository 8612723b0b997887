/*
 * Shows one modal QMessageBox per call, parented to the given window or to the active one, and
 * centred by its frame before it appears.
 */
#include "platform/QtMessageBoxes.h"

#include "platform/DialogPlacement.h"
#include "ucversion.h"

#include <QApplication>
#include <QMessageBox>

namespace uc::platform {

void QtMessageBoxes::Show(MessageIcon icon, const QString& text) {
    // The active window may be null as well; the box then centres on its screen.
    QWidget* parent = parent_ != nullptr ? parent_ : QApplication::activeWindow();
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromUtf16(version::kProgramTitle), text, QMessageBox::Ok, parent);
    CentreFrameAtFirstShow(&box);
    // exec blocks until OK is pressed.
    box.exec();
}

} // namespace uc::platform
