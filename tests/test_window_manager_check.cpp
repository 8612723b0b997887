// A window manager counts only while the window it names in _NET_SUPPORTING_WM_CHECK
// exists: the features it left on the root window outlive it when it dies, and nobody
// would answer a request for the frame's extents. Runs on a bare X server (xvfb-run),
// with the root window's properties written as a dead manager leaves them.

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

class WindowManagerCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr) {
            QSKIP("needs an X server");
        }
        connection_ = x11->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    void cleanup() {
        xcb_delete_property(connection_, root_, Atom(connection_, "_NET_SUPPORTED"));
        xcb_delete_property(connection_, root_, Atom(connection_, "_NET_SUPPORTING_WM_CHECK"));
        xcb_flush(connection_);
    }

    void deadManagerIsNotAwaited_data() {
        QTest::addColumn<bool>("namesAWindow");
        QTest::newRow("no check window named") << false;
        QTest::newRow("the check window is gone") << true;
    }

    void deadManagerIsNotAwaited() {
        QFETCH(bool, namesAWindow);
        const xcb_atom_t request = Atom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_,
                            Atom(connection_, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &request);
        if (namesAWindow) {
            const xcb_window_t gone = xcb_generate_id(connection_);
            xcb_create_window(connection_, XCB_COPY_FROM_PARENT, gone, root_, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_destroy_window(connection_, gone);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_,
                                Atom(connection_, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32,
                                1, &gone);
        }
        xcb_flush(connection_);

        QWidget window;
        window.winId();
        // A wait far beyond any answer: only a manager taken for alive would use it up.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(uc::platform::FrameMarginsBeforeShow(&window, std::chrono::seconds(20)),
                 std::nullopt);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

QTEST_MAIN(WindowManagerCheckTest)
#include "test_window_manager_check.moc"
