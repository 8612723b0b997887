/*
 * Builds the category menu on the main window: a caption, one clickable label per category in the
 * catalog's menu order, and two hidden marker pictures for the hovered and the selected row.
 * Positions are given in twips and converted with TwipsRect and Px. Labels stand kPitch apart, and
 * a marker's top is worked out from the row so that it lines up with that row's label. Label mouse
 * signals move the hover marker, a press also moves the selection marker, and a completed click
 * emits categoryClicked with the category's id. SetTone reloads both marker pictures for a new
 * rendition.
 */
#include "ui/main/CategoryMenu.h"

#include "ui/main/Artwork.h"
#include "ui/main/FontFamilies.h"
#include "ui/main/ImageArea.h"
#include "ui/main/MenuLabel.h"
#include "ui/main/Rendition.h"
#include "ui/main/Twips.h"

#include "convert/Catalog.h"
#include "convert/Names.h"

#include <QFont>
#include <QPalette>

namespace uc::ui {

namespace {

// Geometry in twips. Each marker starts 60 twips above its label: for row 2 the label's top is
// 1320 + 720 = 2040 and the marker's top is 1980.
constexpr int kMarkerLeft = 330;
constexpr int kLabelLeft = 480;
constexpr int kFirstLabelTop = 1320;
constexpr int kFirstMarkerTop = 1260;
constexpr int kPitch = 360;

QFont MenuFont() {
    QFont font(FontFamily(kMenuFontFamily));
    // 9.75 points at 96 dots per inch, in pixels like the layout.
    font.setPixelSize(13);
    // The style hint steers Qt's choice of a substitute when the named family is not available.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

const QString kHoverMarker = QStringLiteral("marker-hover");
const QString kSelectMarker = QStringLiteral("marker-select");

// The marker stays hidden until a row is hovered or selected and the marker is moved onto it, so
// the top given here is only a starting place.
ImageArea* AddMarker(QWidget* window, const char* name, const QString& artwork, int top,
                     Tone tone) {
    auto* marker = new ImageArea(window);
    marker->setObjectName(QLatin1String(name));
    marker->setGeometry(TwipsRect(kMarkerLeft, top, 2115, 375));
    marker->setPicture(LoadArtwork(artwork, window->devicePixelRatioF(), tone));
    marker->hide();
    return marker;
}

} // namespace

CategoryMenu::CategoryMenu(QWidget* window, Tone tone) : QObject(window), window_(window) {
    // Made back to front: the selected marker covers the hover marker, and every label
    // stands in front of both so that its caption stays readable on either.
    imgMenuItemHover_ = AddMarker(window, "imgMenuItemHover", kHoverMarker, 240, tone);
    imgMenuItemSelect_ = AddMarker(window, "imgMenuItemSelect", kSelectMarker, 120, tone);

    const QFont font = MenuFont();
    auto* heading = new QLabel(tr("Область величин:"), window);
    heading_ = heading;
    heading->setObjectName(QStringLiteral("lblMenuCaption"));
    heading->setGeometry(TwipsRect(360, 900, 2055, 255));
    heading->setFont(font);
    // In the dark rendition the heading stands on the menu's header band, whose lightest
    // colour is its top.
    SetAccentColour(heading, QColor(0x40, 0x40, 0x40), QColor(0x2c, 0x36, 0x42));

    // Row numbers index both the menu order and labels_, and CategoryId and RowOf rely on that
    // same order.
    const auto& categories = convert::MenuOrder();
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        auto* label = new MenuLabel(convert::DisplayName(*categories[row]), window);
        // Names count from 1 and are padded to two digits: row 0 is "lblMenu01" and row 11 is
        // "lblMenu12".
        label->setObjectName(QStringLiteral("lblMenu%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        label->setGeometry(TwipsRect(kLabelLeft, kFirstLabelTop + kPitch * row, 1815, 255));
        label->setFont(font);
        connect(label, &MenuLabel::mouseMoved, this, [this, row] { LabelMouseMove(row); });
        // A press puts both markers on the row at once. categoryClicked waits for clicked, which
        // the label emits only when its click tracker accepts the release.
        connect(label, &MenuLabel::mousePressed, this, [this, row] {
            LabelMouseMove(row);
            MarkSelected(row);
        });
        connect(label, &MenuLabel::clicked, this,
                [this, row] { emit categoryClicked(CategoryId(row)); });
        labels_[row] = label;
    }
}

void CategoryMenu::SetTone(Tone tone) {
    const qreal ratio = window_->devicePixelRatioF();
    imgMenuItemHover_->setPicture(LoadArtwork(kHoverMarker, ratio, tone));
    imgMenuItemSelect_->setPicture(LoadArtwork(kSelectMarker, ratio, tone));
}

// Example: row 3 gives 1260 + 360 * 3 = 2340 twips.
int CategoryMenu::MarkerTop(int row) {
    return kFirstMarkerTop + kPitch * row;
}

QString CategoryMenu::CategoryId(int row) const {
    return QString::fromUtf16(convert::MenuOrder()[row]->id);
}

// A linear search in menu order. An unknown id gives -1, which callers must handle.
int CategoryMenu::RowOf(const QString& categoryId) const {
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        if (CategoryId(row) == categoryId) {
            return row;
        }
    }
    return -1;
}

// Selects without a click: the selection marker moves and categoryClicked is emitted, and the
// hover marker is left as it is.
void CategoryMenu::Choose(int row) {
    MarkSelected(row);
    emit categoryClicked(CategoryId(row));
}

void CategoryMenu::HideHoverMarker() {
    imgMenuItemHover_->hide();
}

// The point is in window coordinates, as the labels' geometry is. The first label containing it
// gets the hover marker, and a point outside every label hides the marker.
void CategoryMenu::FollowPointer(QPoint point) {
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        if (labels_[row]->geometry().contains(point)) {
            LabelMouseMove(row);
            return;
        }
    }
    HideHoverMarker();
}

// Only the marker's place records the selection; no row is stored.
void CategoryMenu::MarkSelected(int row) {
    imgMenuItemSelect_->show();
    imgMenuItemSelect_->move(Px(kMarkerLeft), Px(MarkerTop(row)));
}

void CategoryMenu::LabelMouseMove(int row) {
    imgMenuItemHover_->show();
    imgMenuItemHover_->move(Px(kMarkerLeft), Px(MarkerTop(row)));
}

} // namespace uc::ui
