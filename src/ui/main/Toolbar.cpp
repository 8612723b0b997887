#include "Toolbar.h"

#include "ImageArea.h"
#include "Twips.h"

namespace uc::ui {

namespace {

ImageArea* AddArea(QWidget* window, const char* name, QRect place, const QString& toolTip) {
    auto* area = new ImageArea(window);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(place);
    area->setToolTip(toolTip);
    return area;
}

} // namespace

Toolbar::Toolbar(QWidget* window) : QObject(window) {
    imgInternetResources_ = AddArea(window, "imgInternetResources", TwipsRect(3570, 0, 2415, 600),
                                    QStringLiteral("Показать дополнительное меню"));
    imgSettings_ = AddArea(window, "imgSettings", TwipsRect(5960, 0, 1575, 600),
                           QStringLiteral("Настройка параметров программы"));
    imgAbout_ = AddArea(window, "imgAbout", TwipsRect(7520, 0, 1740, 600),
                        QStringLiteral("Информация о программе"));
}

void Toolbar::ClearPictures() {
    imgSettings_->clearPicture();
    imgInternetResources_->clearPicture();
    imgAbout_->clearPicture();
}

} // namespace uc::ui
