#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace uc::ui {

// A picture of the program's artwork (":/artwork/<name>.png"), taken from its double-size
// variant when the screen has more than one device pixel per pixel.
QPixmap LoadArtwork(const QString& name, qreal devicePixelRatio);

// A picture of the artwork without transparency, kept without its white parts, for a
// surface already filled with white: the same look in far less memory.
class Backdrop {
public:
    // Paints the picture's top left corner at the painter's origin.
    void Paint(QPainter& painter) const;

private:
    friend Backdrop LoadBackdrop(const QString& name, qreal devicePixelRatio);

    struct Piece {
        QPointF place;
        QPixmap pixels;
    };
    std::vector<Piece> pieces_;
};

// The picture ":/artwork/<name>.png" as a backdrop, as LoadArtwork chooses its size.
Backdrop LoadBackdrop(const QString& name, qreal devicePixelRatio);

// The program icon in all its drawn sizes.
QIcon ProgramIcon();

} // namespace uc::ui
