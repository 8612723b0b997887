#include "platform/FixedBorder.h"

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

// The X connection, or null where the program does not run on X11.
xcb_connection_t* Connection() {
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

constexpr char kHintsName[] = "_MOTIF_WM_HINTS";

// The hints' atom, asked for when the window is made and taken when it is shown, so
// that the start never waits for the server's answer.
class HintsAtom {
public:
    HintsAtom() : connection_(Connection()) {
        if (connection_ != nullptr) {
            cookie_ = xcb_intern_atom(connection_, 0, std::strlen(kHintsName), kHintsName);
            xcb_flush(connection_);
        }
    }
    ~HintsAtom() {
        if (connection_ != nullptr && !taken_) {
            xcb_discard_reply(connection_, cookie_.sequence);
        }
    }
    HintsAtom(const HintsAtom&) = delete;
    HintsAtom& operator=(const HintsAtom&) = delete;

    xcb_connection_t* connection() const { return connection_; }

    // XCB_ATOM_NONE when there is no connection or no answer.
    xcb_atom_t Take() {
        if (connection_ != nullptr && !taken_) {
            taken_ = true;
            if (xcb_intern_atom_reply_t* reply =
                    xcb_intern_atom_reply(connection_, cookie_, nullptr)) {
                atom_ = reply->atom;
                free(reply);
            }
        }
        return atom_;
    }

private:
    xcb_connection_t* connection_;
    xcb_intern_atom_cookie_t cookie_{};
    bool taken_ = false;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

void WriteHints(QWidget* window, HintsAtom& atom) {
    const QWindow* handle = window->windowHandle();
    if (atom.connection() == nullptr || atom.connection() != Connection() || handle == nullptr ||
        handle->handle() == nullptr) {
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

    const xcb_atom_t name = atom.Take();
    if (name == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(atom.connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()),
                        name, name, 32, hints.size(), hints.data());
    xcb_flush(atom.connection());
}
#else
class HintsAtom {};
void WriteHints(QWidget*, HintsAtom&) {}
#endif

class FixedBorderKeeper final : public QObject {
public:
    explicit FixedBorderKeeper(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt writes its hints when it makes the native window; the show that follows
        // comes before the window is mapped.
        if (event->type() == QEvent::Show && watched == parent()) {
            WriteHints(static_cast<QWidget*>(watched), atom_);
        }
        return false;
    }

private:
    HintsAtom atom_;
};

} // namespace

void KeepFixedBorder(QWidget* window) {
    window->installEventFilter(new FixedBorderKeeper(window));
}

} // namespace uc::platform
