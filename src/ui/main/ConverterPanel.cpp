/*
 * Lays out the converter panel on a white surface at a fixed place in twips. At the top is a frame
 * holding the source and result quantity boxes, and below it two unit lists stand side by side.
 * The source box starts with "1" and the result box is read-only, so only the source is typed. No
 * signals are connected here.
 */
#include "ui/main/ConverterPanel.h"

#include "ui/main/FrameBox.h"
#include "ui/main/Twips.h"
#include "ui/main/UnitList.h"
#include "ui/main/WhiteSurface.h"

#include <QLineEdit>

namespace uc::ui {

ConverterPanel::ConverterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picConvert"));
    setGeometry(TwipsRect(2760, 720, 6375, 6015));
    MakeWhite(this);

    auto* frame = new FrameBox(QStringLiteral("FrameMain"), tr("Количество величин:"), this);
    frame->setGeometry(TwipsRect(0, 0, 6375, 735));

    txtFrom_ = new QLineEdit(QStringLiteral("1"), frame);
    txtFrom_->setObjectName(QStringLiteral("txtFrom"));
    txtFrom_->setGeometry(TwipsRect(120, 240, 1695, 285));

    txtTo_ = new QLineEdit(frame);
    txtTo_->setObjectName(QStringLiteral("txtTo"));
    txtTo_->setGeometry(TwipsRect(4560, 240, 1695, 285));
    txtTo_->setReadOnly(true);

    fromList_ = new UnitList(QStringLiteral("From"), tr("Из:"), this);
    fromList_->setGeometry(TwipsRect(0, 840, 3135, 5175));
    toList_ = new UnitList(QStringLiteral("To"), tr("В:"), this);
    toList_->setGeometry(TwipsRect(3240, 840, 3135, 5175));
}

} // namespace uc::ui
