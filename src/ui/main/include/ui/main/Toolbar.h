#pragma once

#include "ui/main/Artwork.h"

#include <QObject>
#include <QPixmap>

#include <array>

class QMenu;
class QWidget;

namespace uc::ui {

class ImageArea;

// The toolbar's three mouse-catching areas over the buttons drawn in the window's
// background. Without a picture of their own they let the background's normal look
// of the buttons show through; the one under the pointer shows its hover picture.
// Their clicks drop the Internet resources menu, ask the window for the settings panel
// and open the About window.
class Toolbar : public QObject {
    Q_OBJECT

public:
    // The hover pictures are drawn in `tone`, with captions in `language`.
    explicit Toolbar(QWidget* window, Tone tone = Tone::Light,
                     language::Language language = language::Language::Russian);

    // Shows the hover pictures drawn in `tone` and `language` from now on; every button
    // is back to its normal look.
    void SetRendition(Tone tone, language::Language language);

    // Returns the three buttons to their normal look: settings, then Internet
    // resources, then About.
    void ClearPictures();

    ImageArea* internetResources() const { return buttons_[kInternetResources].area; }
    ImageArea* settings() const { return buttons_[kSettings].area; }
    ImageArea* about() const { return buttons_[kAbout].area; }
    QMenu* resourcesMenu() const { return resourcesMenu_; }

signals:
    void settingsClicked();

private:
    enum ButtonIndex { kInternetResources, kSettings, kAbout, kButtonCount };

    struct Button {
        ImageArea* area = nullptr;
        QPixmap hover;
    };

    void BuildResourcesMenu();
    void Highlight(int index);
    void ShowResourcesMenu();
    void ShowAbout();

    QWidget* window_;
    std::array<Button, kButtonCount> buttons_;
    std::array<const char*, kButtonCount> hoverArtwork_{};
    QMenu* resourcesMenu_ = nullptr;
};

} // namespace uc::ui
