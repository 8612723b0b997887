#pragma once

class QWidget;

namespace uc::ui {

// Paints the widget's own background white, the colour of every panel, frame and
// button of the main window, and marks it as one of the window's surfaces, which the
// dark rendition paints dark instead (ApplyTone).
void MakeWhite(QWidget* widget);

} // namespace uc::ui
