#include "ui/main/CategoryMenu.h"

#include "ui/main/Artwork.h"
#include "ui/main/FontFamilies.h"
#include "ui/main/ImageArea.h"
#include "ui/main/MenuLabel.h"
#include "ui/main/Twips.h"

#include "convert/Catalog.h"
#include "convert/Names.h"

#include <QFont>
#include <QPalette>

namespace uc::ui {

namespace {

constexpr int kMarkerLeft = 330;
constexpr int kLabelLeft = 480;
constexpr int kFirstLabelTop = 1320;
constexpr int kFirstMarkerTop = 1260;
constexpr int kPitch = 360;

QFont MenuFont() {
    QFont font(FontFamily(kMenuFontFamily));
    // 9.75 points at 96 dots per inch, in pixels like the layout.
    font.setPixelSize(13);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

ImageArea* AddMarker(QWidget* window, const char* name, const QString& artwork, int top) {
    auto* marker = new ImageArea(window);
    marker->setObjectName(QLatin1String(name));
    marker->setGeometry(TwipsRect(kMarkerLeft, top, 2115, 375));
    marker->setPicture(LoadArtwork(artwork, window->devicePixelRatioF()));
    marker->hide();
    return marker;
}

} // namespace

CategoryMenu::CategoryMenu(QWidget* window) : QObject(window) {
    // Made back to front: the selected marker covers the hover marker, and every label
    // stands in front of both so that its caption stays readable on either.
    imgMenuItemHover_ = AddMarker(window, "imgMenuItemHover", QStringLiteral("marker-hover"), 240);
    imgMenuItemSelect_ =
        AddMarker(window, "imgMenuItemSelect", QStringLiteral("marker-select"), 120);

    const QFont font = MenuFont();
    auto* heading = new QLabel(tr("Область величин:"), window);
    heading_ = heading;
    heading->setObjectName(QStringLiteral("lblMenuCaption"));
    heading->setGeometry(TwipsRect(360, 900, 2055, 255));
    heading->setFont(font);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    heading->setPalette(palette);

    const auto& categories = convert::MenuOrder();
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        auto* label = new MenuLabel(convert::DisplayName(*categories[row]), window);
        label->setObjectName(QStringLiteral("lblMenu%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        label->setGeometry(TwipsRect(kLabelLeft, kFirstLabelTop + kPitch * row, 1815, 255));
        label->setFont(font);
        connect(label, &MenuLabel::mouseMoved, this, [this, row] { LabelMouseMove(row); });
        connect(label, &MenuLabel::mousePressed, this, [this, row] {
            LabelMouseMove(row);
            MarkSelected(row);
        });
        connect(label, &MenuLabel::clicked, this,
                [this, row] { emit categoryClicked(CategoryId(row)); });
        labels_[row] = label;
    }
}

int CategoryMenu::MarkerTop(int row) {
    return kFirstMarkerTop + kPitch * row;
}

QString CategoryMenu::CategoryId(int row) const {
    return QString::fromUtf16(convert::MenuOrder()[row]->id);
}

int CategoryMenu::RowOf(const QString& categoryId) const {
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        if (CategoryId(row) == categoryId) {
            return row;
        }
    }
    return -1;
}

void CategoryMenu::Choose(int row) {
    MarkSelected(row);
    emit categoryClicked(CategoryId(row));
}

void CategoryMenu::HideHoverMarker() {
    imgMenuItemHover_->hide();
}

void CategoryMenu::FollowPointer(QPoint point) {
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        if (labels_[row]->geometry().contains(point)) {
            LabelMouseMove(row);
            return;
        }
    }
    HideHoverMarker();
}

void CategoryMenu::MarkSelected(int row) {
    imgMenuItemSelect_->show();
    imgMenuItemSelect_->move(Px(kMarkerLeft), Px(MarkerTop(row)));
}

void CategoryMenu::LabelMouseMove(int row) {
    imgMenuItemHover_->show();
    imgMenuItemHover_->move(Px(kMarkerLeft), Px(MarkerTop(row)));
}

} // namespace uc::ui
