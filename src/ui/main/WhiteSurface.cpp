/*
 * Gives a widget white window and button colours, fills its background, and sets kSurfaceProperty
 * on it.
 */
#include "ui/main/WhiteSurface.h"

#include "ui/main/Rendition.h"

#include <QWidget>

namespace uc::ui {

void MakeWhite(QWidget* widget) {
    widget->setProperty(kSurfaceProperty, true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace uc::ui
