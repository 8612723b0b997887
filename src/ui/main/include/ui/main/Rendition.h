#pragma once

#include "ui/main/Artwork.h"

#include <QColor>
#include <QObject>

class QPalette;
class QWidget;

namespace uc::ui {

// The rendition a palette calls for: the window's own light look, or its dark one.
Tone ToneOf(const QPalette& palette);

// The colour of the window's surfaces, the one its artwork is drawn on.
QColor SurfaceColour(Tone tone);

// The property that marks a widget as one of the window's surfaces (MakeWhite).
inline constexpr char kSurfaceProperty[] = "ucSurface";

// Marks a label's text as drawn in an accent colour of its own rather than the palette's.
// `darkBehind` is what the label stands on in the dark rendition where that is not the
// surface (the lightest colour of the artwork there).
void SetAccentColour(QWidget* label, const QColor& accent, const QColor& darkBehind = QColor());

// Recolours `window` and everything in it for `tone` under the application palette
// `palette`. The light rendition is the window as first built; in the dark one the
// surfaces take the dark surface colour, the text the palette's own text colour where
// it stands out from them by 4.5:1 (a near-white otherwise), and an accent colour that
// would not stand out gives way to a lighter shade of itself.
void ApplyTone(QWidget* window, Tone tone, const QPalette& palette);

// Reports a change of the application's palette or of the desktop's theme. Qt tells the
// application object of a new palette, but not always the windows already open, which
// keep their old colours; `changed` is the moment to tell them (TellWindows).
class PaletteWatcher : public QObject {
    Q_OBJECT

public:
    explicit PaletteWatcher(QObject* parent);

    // Has every open window take the application palette again, as Qt does for a window
    // it does tell: each gets the application's palette change event.
    static void TellWindows();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace uc::ui
