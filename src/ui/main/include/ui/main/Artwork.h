#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QString>

#include "language/Language.h"

#include <vector>

class QPainter;

namespace uc::ui {

// The rendition the window is drawn in: its own light look, or the dark one for a dark
// desktop palette.
enum class Tone { Light, Dark };

// The name of the picture `name` in a rendition and a language: "background-dark-en"
// for the dark English background, the language's code naming its captions. Pictures
// without captions have no language, the program icon no dark rendition either; a
// language whose captions were never drawn gets the Russian ones.
QString ArtworkName(const QString& name, Tone tone, language::Language language);

// A picture of the program's artwork (`<name>.png` of resources/artwork.qrc, built in as
// raw pixels), taken from its double-size variant when the screen has more than one
// device pixel per pixel. Where a build has the PNGs themselves under ":/artwork/" and
// no raw pixels for a picture, the PNG is decoded.
QPixmap LoadArtwork(const QString& name, qreal devicePixelRatio, Tone tone = Tone::Light,
                    language::Language language = language::Language::Russian);

// A picture of the artwork without transparency, kept without its white parts, for a
// surface already filled with white: the same look in far less memory. The dark
// rendition's pictures have no white parts and are kept whole.
class Backdrop {
public:
    // Paints the picture's top left corner at the painter's origin.
    void Paint(QPainter& painter) const;

private:
    friend Backdrop LoadBackdrop(const QString& name, qreal devicePixelRatio, Tone tone,
                                 language::Language language);

    struct Piece {
        QPointF place;
        QPixmap pixels;
    };
    std::vector<Piece> pieces_;
};

// The picture `<name>.png` as a backdrop, as LoadArtwork chooses its size.
Backdrop LoadBackdrop(const QString& name, qreal devicePixelRatio, Tone tone = Tone::Light,
                      language::Language language = language::Language::Russian);

// The program icon in all its drawn sizes.
QIcon ProgramIcon();

} // namespace uc::ui
