#include "controls/hyperlink/Settings.h"

#include "controls/hyperlink/Hyperlink.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace uc::hyperlink {

namespace {

// The page is laid out in twips.
QRect Twips(int left, int top, int width, int height) {
    return platform::TwipsRect(left, top, width, height);
}

QFont PageFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

QFont CaptionFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& place, const QFont& font) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(font);
    widget->setGeometry(place);
    return widget;
}

// The places are measured for narrower fonts than the ones fontconfig gives for the
// page's; a check box grows to the right rather than cut its caption.
QCheckBox* WideEnough(QCheckBox* box) {
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    return box;
}

} // namespace

Settings::Settings(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(QCoreApplication::translate("uc::hyperlink::Settings", "Settings"));
    setFont(PageFont());
    setFixedSize(Twips(0, 0, 6375, 3375).size());
    // One background under the page and the check box that covers the frame's edge,
    // whatever the hosting dialog paints around it.
    setAutoFillBackground(true);

    // The frame's caption would lie under chkEnabled_ and never show; Qt's styles draw
    // it further left than the check box reaches, so the frame goes without one.
    linkFrame_ = Place(new QGroupBox(this), "Frame1", Twips(120, 240, 6135, 3015), CaptionFont());
    // The frame's font would pass to its children; these show the page's font.
    lblHyperLink_ = Place(
        new QLabel(QCoreApplication::translate("uc::hyperlink::Settings", "Адрес:"), linkFrame_),
        "lblHyperLink", Twips(240, 360, 2700, 240), CaptionFont());
    txtHyperLink_ =
        Place(new QLineEdit(linkFrame_), "txtHyperLink", Twips(240, 615, 5655, 300), PageFont());
    lblCaption_ =
        Place(new QLabel(QCoreApplication::translate("uc::hyperlink::Settings", "Заголовок:"),
                         linkFrame_),
              "lblCaption", Twips(240, 1020, 2700, 240), CaptionFont());
    txtCaption_ =
        Place(new QLineEdit(linkFrame_), "txtCaption", Twips(240, 1260, 5655, 315), PageFont());
    chkAutoSize_ =
        WideEnough(Place(new QCheckBox(QCoreApplication::translate("uc::hyperlink::Settings",
                                                                   "АвтоРазмер заголовка"),
                                       linkFrame_),
                         "chkAutoSize", Twips(240, 1680, 2130, 285), PageFont()));
    chkAutoToolTip_ = WideEnough(
        Place(new QCheckBox(QCoreApplication::translate("uc::hyperlink::Settings", "АвтоПодсказка"),
                            linkFrame_),
              "chkAutoToolTip", Twips(3360, 1680, 1500, 285), PageFont()));
    chkMOUnderline_ =
        WideEnough(Place(new QCheckBox(QCoreApplication::translate("uc::hyperlink::Settings",
                                                                   "Подчеркивать при MouseOver"),
                                       linkFrame_),
                         "chkMOUnderline", Twips(240, 2040, 2655, 255), PageFont()));
    chkMOPointer_ = WideEnough(Place(
        new QCheckBox(QCoreApplication::translate("uc::hyperlink::Settings",
                                                  "Показывать указатель \"Рука\" при MouseOver"),
                      linkFrame_),
        "chkMOPointer", Twips(240, 2400, 5055, 255), PageFont()));

    // The check box lies over the frame's own caption and stands as its title.
    chkEnabled_ = WideEnough(Place(
        new QCheckBox(QCoreApplication::translate("uc::hyperlink::Settings", "Активировать"), this),
        "chkEnabled", Twips(260, 200, 1410, 285), CaptionFont()));
    chkEnabled_->setAutoFillBackground(true);
    chkEnabled_->raise();

    for (QCheckBox* box :
         {chkEnabled_, chkAutoSize_, chkAutoToolTip_, chkMOUnderline_, chkMOPointer_}) {
        connect(box, &QCheckBox::toggled, this, &Settings::MarkChanged);
    }
    for (QLineEdit* text : {txtHyperLink_, txtCaption_}) {
        connect(text, &QLineEdit::textChanged, this, &Settings::MarkChanged);
    }
}

void Settings::SetChanged(bool changed) {
    if (changed == changed_) {
        return;
    }
    changed_ = changed;
    emit ChangedFlagChanged(changed);
}

Hyperlink* Settings::FirstControl() const {
    return selectedControls_.isEmpty() ? nullptr : selectedControls_.first().data();
}

void Settings::SelectionChanged(const QList<Hyperlink*>& selectedControls) {
    selectedControls_.clear();
    for (Hyperlink* control : selectedControls) {
        selectedControls_.append(control);
    }
    const Hyperlink* control = FirstControl();
    if (control == nullptr) {
        return;
    }
    chkMOUnderline_->setChecked(control->MOUnderline());
    chkMOPointer_->setChecked(control->MOPointer());
    chkAutoToolTip_->setChecked(control->AutoToolTip());
    chkAutoSize_->setChecked(control->AutoSize());
    txtCaption_->setText(control->Caption());
    txtHyperLink_->setText(control->HyperLink());
    chkEnabled_->setChecked(control->Enabled());
}

void Settings::ApplyChanges() {
    // The properties' WRITE functions are the control's setters.
    ApplyChanges([](Hyperlink& control, const char* name, const QVariant& value) {
        control.setProperty(name, value);
    });
}

void Settings::ApplyChanges(const PropertyWriter& write) {
    Hyperlink* control = FirstControl();
    if (control == nullptr) {
        return;
    }
    const std::pair<const char*, QVariant> values[] = {
        {"MOUnderline", chkMOUnderline_->isChecked()},
        {"MOPointer", chkMOPointer_->isChecked()},
        {"AutoToolTip", chkAutoToolTip_->isChecked()},
        {"AutoSize", chkAutoSize_->isChecked()},
        {"Caption", txtCaption_->text()},
        {"HyperLink", txtHyperLink_->text()},
        {"Enabled", chkEnabled_->isChecked()},
    };
    for (const auto& [name, value] : values) {
        write(*control, name, value);
    }
}

} // namespace uc::hyperlink
