#pragma once

#include <QGroupBox>

namespace uc::ui {

// A frame: a thin border whose caption sits on its top line, so that controls placed
// from the frame's top edge down clear the caption the way the layout expects. White
// inside, like every frame of the main window.
class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    FrameBox(const QString& name, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace uc::ui
