// Shows the Settings page in its dialog on a real display and saves a picture of it,
// for looking at the layout by eye: show_settings <picture.png>.
#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/SettingsDialog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QWidget form;
    auto* link = new uc::hyperlink::Hyperlink(&form);
    link->InitProperties();
    link->SetCaption(QStringLiteral("author@example.org"));
    link->SetHyperLink(QStringLiteral("mailto:author@example.org"));
    form.show();
    uc::hyperlink::SettingsDialog dialog({link}, &form);
    dialog.show();
    QTimer::singleShot(800, &dialog, [&] {
        dialog.grab().save(output);
        app.quit();
    });
    return app.exec();
}
