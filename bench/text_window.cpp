// The floor that bench_startup measures the program against: a window of the main
// window's size that shows, as plain labels in the same fonts, the sixty captions the main
// window shows when it opens. It builds nothing else, loads no pictures and reads no
// store, so what it costs to start is what any window that draws this text costs.
//   bench_text_window        (started by bench_startup, in turns with the program)

#include "convert/Catalog.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <array>

namespace {

// The menu's heading and twelve categories in the menu's font, and in the window's font
// the twenty length units of both lists (in its condensed face, as there), three frame
// captions, the button, the version line and the quantity.
void AddCaptions(QWidget& window) {
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    QFont menuFont(QStringLiteral("Courier New"));
    menuFont.setPixelSize(13);
    menuFont.setStyleHint(QFont::TypeWriter);
    QFont unitFont = windowFont;
    unitFont.setStretch(QFont::Condensed);
    std::array<int, 4> tops{}; // of the next label in each of four columns
    auto add = [&](const QString& text, const QFont* font, int column) {
        auto* label = new QLabel(text, &window);
        if (font != nullptr) {
            label->setFont(*font);
        }
        label->setGeometry(150 * column, tops[column], 150, 16);
        tops[column] += 20;
    };
    add(QStringLiteral("Область величин:"), &menuFont, 0);
    for (const uc::convert::Category* category : uc::convert::MenuOrder()) {
        add(QString::fromUtf16(category->menuCaption), &menuFont, 0);
    }
    const uc::convert::Category& length = *uc::convert::MenuOrder().front();
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < length.unitCount(); ++row) {
            add(length.unitName(row).toString(), &unitFont, 1 + side);
        }
    }
    for (const char16_t* text :
         {u"Количество величин:", u"Из:", u"В:", u"Конвертировать", u"v.3.5.1 build 205.", u"1"}) {
        add(QString::fromUtf16(text), nullptr, 3);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    window.setFixedSize(617, 457);
    AddCaptions(window);
    window.show();
    return app.exec();
}
