// The desktop's opener itself, not the recorder that stands in for it elsewhere: a
// stand-in xdg-open first on PATH writes down the arguments it was started with, and
// each address must reach it byte for byte as the program names it.

#include "controls/hyperlink/Hyperlink.h"
#include "platform/ShellOpen.h"
#include "support/RecordingMessageBoxes.h"
#include "support/TemporaryStore.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

using namespace uc;
using hyperlink::Hyperlink;

namespace {

// Puts `folder` in front of PATH while it lives.
class PathInFront {
public:
    explicit PathInFront(const QString& folder, bool keepTheRest = true)
        : previous_(qgetenv("PATH")) {
        QByteArray path = QFile::encodeName(folder);
        if (keepTheRest) {
            path += ':' + previous_;
        }
        qputenv("PATH", path);
    }
    ~PathInFront() { qputenv("PATH", previous_); }
    PathInFront(const PathInFront&) = delete;
    PathInFront& operator=(const PathInFront&) = delete;

private:
    QByteArray previous_;
};

// An xdg-open that writes its argument count and arguments, each ended by a NUL byte,
// to a log file instead of opening anything.
class FakeXdgOpen {
public:
    FakeXdgOpen() : log_(dir_.filePath(QStringLiteral("arguments"))) {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the stand-in xdg-open");
        }
        script.write("#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > '" + QFile::encodeName(log_) +
                     ".part'\nmv '" + QFile::encodeName(log_) + ".part' '" +
                     QFile::encodeName(log_) + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString folder() const { return dir_.path(); }
    QByteArray logged() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QString log_;
};

// Takes the addresses QDesktopServices would hand to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class TestShellOpen : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::SetShellOpener(nullptr); }

    // `source` is a menu command of the main window, or "link" for a click on a link
    // that holds the address.
    void addressReachesXdgOpenUnchanged_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("address");
        QTest::newRow("mail command")
            << u"mnuSendAuthorEmail"_qs
            << u"mailto:author@example.org?subject=Quillmore Unit Converter 3.5.0"_qs;
        QTest::newRow("home page") << u"mnuVisitHomePage"_qs << u"https://www.example.org/"_qs;
        QTest::newRow("link to a file with a space") << u"link"_qs << u"file:///tmp/My File.txt"_qs;
        QTest::newRow("link with a %-escape")
            << u"link"_qs << u"http://www.example.org/%41b?q=%41&r=a%20b"_qs;
        QTest::newRow("link to a Cyrillic host") << u"link"_qs << u"http://пример.рф/страница"_qs;
    }
    void addressReachesXdgOpenUnchanged() {
        QFETCH(QString, source);
        QFETCH(QString, address);
        const FakeXdgOpen xdgOpen;
        const PathInFront path(xdgOpen.folder());

        if (source == u"link") {
            QWidget form;
            auto* link = new Hyperlink(&form);
            link->SetHyperLink(address);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::mouseClick(link->findChild<QLabel*>(u"lblHyperLink"_qs), Qt::LeftButton);
        } else {
            const test::TemporaryStore store;
            test::RecordingMessageBoxes boxes;
            ui::frmMain window(boxes, [] {});
            QCOMPARE(window.Load(), std::nullopt);
            auto* command = window.findChild<QAction*>(source);
            QVERIFY(command != nullptr);
            command->trigger();
            QCOMPARE(boxes.boxes.size(), 0);
        }
        QTRY_COMPARE(xdgOpen.logged(), QByteArray("1\0", 2) + address.toUtf8() + '\0');
    }

    // Without xdg-open the desktop services take the address.
    void withoutXdgOpenTheDesktopServicesOpen() {
        const QTemporaryDir empty;
        const PathInFront path(empty.path(), false);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(u"http"_qs, &catcher, "open");
        const bool opened = platform::ShellOpen(u"http://www.example.org/a"_qs);
        QDesktopServices::unsetUrlHandler(u"http"_qs);
        QVERIFY(opened);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(u"http://www.example.org/a"_qs)});
    }
};

QTEST_MAIN(TestShellOpen)
#include "test_shell_open.moc"
