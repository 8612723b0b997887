#include <QApplication>
#include <QWidget>

#include "convert/MessageBoxes.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf16(uc::kProgramTitle));
    window.setFixedSize(617, 457);
    window.show();
    return app.exec();
}
