#pragma once

#include <QColor>
#include <QPalette>

namespace uc::test {

// qt6ct's "darker" scheme, the colours the window's renditions look at: a dark palette
// as a desktop hands it over.
inline QPalette DarkerPalette() {
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    return dark;
}

} // namespace uc::test
