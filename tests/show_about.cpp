// Shows the About window on a real display and saves a picture of it, for looking at
// the layout by eye: show_about <picture.png> [hover]. With "hover" the e-mail link is
// shown hovered.
#include "controls/hyperlink/Hyperlink.h"
#include "ui/about/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const bool hover = argc > 2 && qstrcmp(argv[2], "hover") == 0;
    QWidget owner;
    owner.resize(617, 457);
    owner.show();
    uc::ui::frmAbout window(&owner);
    window.show();
    QTimer::singleShot(500, &window, [&] {
        if (hover) {
            auto* label = window.findChild<uc::hyperlink::Hyperlink*>(QStringLiteral("Hyperlink1"))
                              ->findChild<QLabel*>(QStringLiteral("lblHyperLink"));
            QCursor::setPos(label->mapToGlobal(QPoint(4, 4)));
            QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), label->mapToGlobal(QPointF(4, 4)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
        }
    });
    QTimer::singleShot(800, &window, [&] {
        window.grab().save(output);
        app.quit();
    });
    return app.exec();
}
