#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace uc::ui {

// A picture of the program's artwork (":/artwork/<name>.png"), taken from its double-size
// variant when the screen has more than one device pixel per pixel.
QPixmap LoadArtwork(const QString& name, qreal devicePixelRatio);

// The program icon in all its drawn sizes.
QIcon ProgramIcon();

} // namespace uc::ui
