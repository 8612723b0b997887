#include "ui/main/Toolbar.h"

#include "ui/main/Artwork.h"
#include "ui/main/ImageArea.h"
#include "ui/main/Twips.h"

#include "platform/ShellOpen.h"
#include "uccontacts.h"
#include "ucversion.h"
#include "ui/about/frmAbout.h"

#include <QAction>
#include <QMenu>

namespace uc::ui {

namespace {

struct ButtonRow {
    const char* name;
    QRect placeInTwips;
    const char* toolTip;
    const char* hoverArtwork;
    void (Toolbar::*click)();
};

// Where the menu's top-left corner goes, in the window's client area: just inside the
// lower left part of the Internet resources button.
constexpr int kMenuLeftTwips = 3600;
constexpr int kMenuTopTwips = 430;

constexpr const char16_t* kMailSubject = version::kProgramTitleWithPatch;

QString HomePageAddress() {
    return QString::fromUtf16(contacts::kHomePage);
}

QString AuthorMailAddress() {
    // The subject goes out with its spaces as they are.
    return QStringLiteral("mailto:") + QString::fromUtf16(contacts::kAuthorEmail) +
           QStringLiteral("?subject=") + QString::fromUtf16(kMailSubject);
}

} // namespace

Toolbar::Toolbar(QWidget* window, Tone tone, language::Language language)
    : QObject(window), window_(window) {
    // In creation order, so that where two areas overlap by a pixel the later one is on
    // top and catches the pointer alone.
    const ButtonRow rows[kButtonCount] = {
        {"imgInternetResources", QRect(3570, 0, 2415, 600),
         QT_TRANSLATE_NOOP("uc::ui::Toolbar", "Показать дополнительное меню"),
         "hover-internet-resources", &Toolbar::ShowResourcesMenu},
        {"imgSettings", QRect(5960, 0, 1575, 600),
         QT_TRANSLATE_NOOP("uc::ui::Toolbar", "Настройка параметров программы"), "hover-settings",
         &Toolbar::settingsClicked},
        {"imgAbout", QRect(7520, 0, 1740, 600),
         QT_TRANSLATE_NOOP("uc::ui::Toolbar", "Информация о программе"), "hover-about",
         &Toolbar::ShowAbout},
    };
    const qreal ratio = window->devicePixelRatioF();
    for (int index = 0; index < kButtonCount; ++index) {
        const ButtonRow& row = rows[index];
        const QRect& twips = row.placeInTwips;
        auto* area = new ImageArea(window);
        area->setObjectName(QLatin1String(row.name));
        area->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        area->setToolTip(tr(row.toolTip));
        buttons_[index] = {area,
                           LoadArtwork(QLatin1String(row.hoverArtwork), ratio, tone, language)};
        hoverArtwork_[index] = row.hoverArtwork;

        connect(area, &ImageArea::mouseMoved, this, [this, index] { Highlight(index); });
        // The release comes before the click: the button is back to normal when its
        // action starts.
        connect(area, &ImageArea::mouseReleased, area, &ImageArea::clearPicture);
        connect(area, &ImageArea::clicked, this, row.click);
    }
    BuildResourcesMenu();
}

void Toolbar::SetRendition(Tone tone, language::Language language) {
    const qreal ratio = window_->devicePixelRatioF();
    for (int index = 0; index < kButtonCount; ++index) {
        buttons_[index].hover =
            LoadArtwork(QLatin1String(hoverArtwork_[index]), ratio, tone, language);
    }
    ClearPictures();
}

void Toolbar::BuildResourcesMenu() {
    resourcesMenu_ = new QMenu(QStringLiteral("..."), window_);
    resourcesMenu_->setObjectName(QStringLiteral("mnuIRes"));
    QAction* visit = resourcesMenu_->addAction(tr("Посетить домашнюю страничку"));
    visit->setObjectName(QStringLiteral("mnuVisitHomePage"));
    QAction* mail = resourcesMenu_->addAction(tr("Написать письмо автору"));
    mail->setObjectName(QStringLiteral("mnuSendAuthorEmail"));
    // The desktop's answer is not looked at: with nothing to open an address, nothing
    // is said.
    connect(visit, &QAction::triggered, this, [] { platform::ShellOpen(HomePageAddress()); });
    connect(mail, &QAction::triggered, this, [] { platform::ShellOpen(AuthorMailAddress()); });
}

void Toolbar::Highlight(int index) {
    // Every move sets the picture again: nothing remembers which button is lit.
    buttons_[index].area->setPicture(buttons_[index].hover);
    for (int other = 0; other < kButtonCount; ++other) {
        if (other != index) {
            buttons_[other].area->clearPicture();
        }
    }
}

void Toolbar::ClearPictures() {
    for (int index : {kSettings, kInternetResources, kAbout}) {
        buttons_[index].area->clearPicture();
    }
}

void Toolbar::ShowResourcesMenu() {
    resourcesMenu_->popup(window_->mapToGlobal(QPoint(Px(kMenuLeftTwips), Px(kMenuTopTwips))));
}

void Toolbar::ShowAbout() {
    ShowAboutWindow(window_);
}

} // namespace uc::ui
