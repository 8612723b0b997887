#include "FixedBorder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if UC_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstring>
#endif

namespace uc::platform {

namespace {

#if UC_HAVE_XCB && QT_CONFIG(xcb)
// The Motif window manager hints, as window managers still read them.
constexpr quint32 kHintsFunctions = 1U << 0;
constexpr quint32 kHintsDecorations = 1U << 1;
constexpr quint32 kFunctionMove = 1U << 2;
constexpr quint32 kFunctionMinimize = 1U << 3;
constexpr quint32 kFunctionClose = 1U << 5;
constexpr quint32 kDecorBorder = 1U << 1;
constexpr quint32 kDecorTitle = 1U << 3;
constexpr quint32 kDecorMenu = 1U << 4;
constexpr quint32 kDecorMinimize = 1U << 5;

void WriteHints(QWidget* window) {
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = window->windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || handle == nullptr || handle->handle() == nullptr) {
        return;
    }
    const Qt::WindowFlags flags = window->windowFlags();
    quint32 functions = kFunctionMove;
    quint32 decorations = kDecorBorder | kDecorTitle;
    if (flags.testFlag(Qt::WindowSystemMenuHint)) {
        decorations |= kDecorMenu;
    }
    if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
        functions |= kFunctionMinimize;
        decorations |= kDecorMinimize;
    }
    if (flags.testFlag(Qt::WindowCloseButtonHint)) {
        functions |= kFunctionClose;
    }
    // flags, functions, decorations, input mode, status.
    const std::array<quint32, 5> hints{kHintsFunctions | kHintsDecorations, functions, decorations,
                                       0, 0};

    xcb_connection_t* const connection = x11->connection();
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
    if (atom == nullptr) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()),
                        atom->atom, atom->atom, 32, hints.size(), hints.data());
    xcb_flush(connection);
    free(atom);
}
#else
void WriteHints(QWidget*) {}
#endif

class FixedBorderKeeper final : public QObject {
public:
    explicit FixedBorderKeeper(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt writes its hints when it makes the native window; the show that follows
        // comes before the window is mapped.
        if (event->type() == QEvent::Show && watched == parent()) {
            WriteHints(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void KeepFixedBorder(QWidget* window) {
    window->installEventFilter(new FixedBorderKeeper(window));
}

} // namespace uc::platform
