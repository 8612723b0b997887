#pragma once

#include "convert/Category.h"
#include "ui/main/Artwork.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace uc::ui {

class ImageArea;
class MenuLabel;

// The category menu at the window's left: the heading, one label per category in menu
// order, and the two markers. The hover marker follows the label under the pointer;
// the selected marker moves to a label when it is pressed. A completed click on a
// label asks the window to load that label's category.
class CategoryMenu : public QObject {
    Q_OBJECT

public:
    // The markers are drawn in `tone`.
    explicit CategoryMenu(QWidget* window, Tone tone = Tone::Light);

    // Draws the markers in `tone` from now on.
    void SetTone(Tone tone);

    // Marker Top, in twips, of label `row` (0 for lblMenu01).
    static int MarkerTop(int row);

    void HideHoverMarker();
    // Puts the hover marker on the label under `point` (window coordinates), or hides
    // it when no label is there: for the moments the pointer may have moved unseen,
    // as while a pop-up or a modal box had it.
    void FollowPointer(QPoint point);
    // Shows the selected marker on label `row`. A press on a label does the same, and
    // brings the hover marker there too: the label need not have seen the pointer move
    // first, so the hover marker's place says nothing about it.
    void MarkSelected(int row);

    // The category id of label `row`, the same id the label's click hands on.
    QString CategoryId(int row) const;
    // The row of the label that hands on `categoryId`, -1 for none.
    int RowOf(const QString& categoryId) const;

    // Chooses label `row` as a click on it does, for the keyboard and assistive tools:
    // the selected marker moves onto it, then its category is asked for.
    void Choose(int row);

    MenuLabel* label(int row) const { return labels_[row]; }
    // "Область величин:", the menu's heading above the labels.
    QLabel* heading() const { return heading_; }

    ImageArea* hoverMarker() const { return imgMenuItemHover_; }
    ImageArea* selectedMarker() const { return imgMenuItemSelect_; }

signals:
    void categoryClicked(const QString& categoryId);

private:
    void LabelMouseMove(int row);

    QWidget* window_;

    QLabel* heading_;
    ImageArea* imgMenuItemHover_;
    ImageArea* imgMenuItemSelect_;
    std::array<MenuLabel*, convert::kCategoryCount> labels_{};
};

} // namespace uc::ui
