/*
 * Applies a light or dark rendition to a window. ApplyTone sets the window's palette, then walks
 * every descendant. Widgets flagged with the surface property get the surface colour for Window
 * and Button. Labels given an accent through SetAccentColour get it as their text colour, and in
 * the dark rendition it must reach 4.5:1 contrast against the colour behind it. PaletteWatcher
 * watches application events and emits changed when the palette or theme changes. TellWindows
 * sends a palette change to each top-level window.
 */
#include "ui/main/Rendition.h"

#include "platform/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace uc::ui {

namespace {

// These properties remember the accent on the widget, so every later ApplyTone can work out the
// label's colour again.
constexpr char kAccentProperty[] = "ucAccent";
constexpr char kAccentBehindProperty[] = "ucAccentBehind";
constexpr double kLeastTextContrast = 4.5;

// The dark surface is the one the artwork's dark pictures are drawn on.
const QColor kDarkSurface(0x1e, 0x21, 0x24);
// The text colour when the palette's own does not stand out from the dark surface.
const QColor kDarkText(0xe8, 0xe8, 0xe8);

void SetSurface(QWidget* widget, const QColor& surface) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, surface);
    palette.setColor(QPalette::Button, surface);
    widget->setPalette(palette);
}

void SetText(QWidget* widget, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

} // namespace

// The filter sits on the application object, and eventFilter returns false, so each event still
// reaches its target.
PaletteWatcher::PaletteWatcher(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void PaletteWatcher::TellWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

bool PaletteWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        (event->type() == QEvent::ApplicationPaletteChange ||
         event->type() == QEvent::ThemeChange)) {
        emit changed();
    }
    return false;
}

Tone ToneOf(const QPalette& palette) {
    return platform::IsDarkPalette(palette) ? Tone::Dark : Tone::Light;
}

QColor SurfaceColour(Tone tone) {
    return tone == Tone::Dark ? kDarkSurface : QColor(Qt::white);
}

// An invalid darkBehind leaves any earlier behind colour as it was; with none set, the surface is
// used.
void SetAccentColour(QWidget* label, const QColor& accent, const QColor& darkBehind) {
    label->setProperty(kAccentProperty, accent);
    if (darkBehind.isValid()) {
        label->setProperty(kAccentBehindProperty, darkBehind);
    }
    // The accent is shown at once, before any ApplyTone runs.
    SetText(label, accent);
}

void ApplyTone(QWidget* window, Tone tone, const QPalette& palette) {
    const QColor surface = SurfaceColour(tone);
    const bool dark = tone == Tone::Dark;
    // The palette's active text colour is checked against the surface, with kDarkText as the
    // alternative.
    const QColor text = platform::ReadableOn(palette.color(QPalette::Active, QPalette::WindowText),
                                             surface, kLeastTextContrast, kDarkText);
    // In the light rendition the window takes the palette as it comes, as it always has.
    if (dark) {
        QPalette own;
        own.setColor(QPalette::Window, surface);
        own.setColor(QPalette::WindowText, text);
        own.setColor(QPalette::ButtonText, text);
        window->setPalette(own);
    } else {
        // A default palette returns the window to the application's palette.
        window->setPalette(QPalette());
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->property(kSurfaceProperty).toBool()) {
            SetSurface(widget, surface);
        }
        const QVariant accent = widget->property(kAccentProperty);
        if (accent.isValid()) {
            const QColor colour = accent.value<QColor>();
            const QVariant behind = widget->property(kAccentBehindProperty);
            // A label standing on a band, rather than on the surface, is checked against that
            // band's colour.
            const QColor background = behind.isValid() ? behind.value<QColor>() : surface;
            SetText(widget, dark
                                ? platform::ReadableOn(colour, background, kLeastTextContrast, text)
                                : colour);
        }
    }
}

} // namespace uc::ui
