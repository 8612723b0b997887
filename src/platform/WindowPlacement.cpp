#include "platform/WindowPlacement.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#if UC_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace uc::platform {

bool PlatformPlacesWindows(QStringView platformName) {
    // "wayland", "wayland-egl", "wayland-brcm" ... are one family.
    return !platformName.startsWith(u"wayland", Qt::CaseInsensitive);
}

bool WindowPlacementWorks() {
    return PlatformPlacesWindows(QGuiApplication::platformName());
}

#if UC_HAVE_XCB && QT_CONFIG(xcb)

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// The CARDINAL or ATOM values of a property, empty when it is not set.
template <typename T>
std::vector<T> PropertyValues(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                              xcb_atom_t type) {
    // A window that is gone answers with an error, taken here so that it is not
    // reported as the program's own.
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), &error));
    std::free(error);
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const T*>(xcb_get_property_value(reply.get()));
    return std::vector<T>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

std::optional<QMargins> FrameMarginsBeforeShow(QWidget* window, std::chrono::milliseconds wait) {
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = window->windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || handle == nullptr || handle->handle() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* const connection = x11->connection();
    const xcb_window_t client = xcb_window_t(handle->winId());

    static constexpr std::array<const char*, 4> kNames = {
        "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
        "_NET_SUPPORTING_WM_CHECK"};
    std::array<xcb_intern_atom_cookie_t, kNames.size()> cookies{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(kNames[i]), kNames[i]);
    }
    std::array<xcb_atom_t, kNames.size()> atoms{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!reply) {
            return std::nullopt;
        }
        atoms[i] = reply->atom;
    }
    const auto [supported, request, extents, check] = atoms;

    // Without a window manager that says it answers, nobody would. What a manager wrote
    // on the root window outlives it; it is alive while the window it names there
    // exists and names itself the same way.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<xcb_window_t> named =
        PropertyValues<xcb_window_t>(connection, root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 ||
        PropertyValues<xcb_window_t>(connection, named.front(), check, XCB_ATOM_WINDOW) != named) {
        return std::nullopt;
    }
    const std::vector<xcb_atom_t> features =
        PropertyValues<xcb_atom_t>(connection, root, supported, XCB_ATOM_ATOM);
    if (std::find(features.begin(), features.end(), request) == features.end()) {
        return std::nullopt;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = client;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is a property on the window. Qt's own thread reads the connection's
    // events, so the property is looked at rather than its change awaited.
    const QDeadlineTimer deadline(wait);
    while (true) {
        const std::vector<quint32> margins =
            PropertyValues<quint32>(connection, client, extents, XCB_ATOM_CARDINAL);
        if (margins.size() == 4) {
            // Left, right, top, bottom.
            return QMargins(int(margins[0]), int(margins[2]), int(margins[1]), int(margins[3]));
        }
        if (deadline.hasExpired()) {
            return std::nullopt;
        }
        QThread::usleep(200);
    }
}

#else

std::optional<QMargins> FrameMarginsBeforeShow(QWidget*, std::chrono::milliseconds) {
    return std::nullopt;
}

#endif

} // namespace uc::platform
