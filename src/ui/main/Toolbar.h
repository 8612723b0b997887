#pragma once

#include <QObject>

class QWidget;

namespace uc::ui {

class ImageArea;

// The toolbar's three mouse-catching areas over the buttons drawn in the window's
// background. Without a picture of their own they let the background's normal look
// of the buttons show through.
class Toolbar : public QObject {
    Q_OBJECT

public:
    explicit Toolbar(QWidget* window);

    // Returns the three buttons to their normal look: settings, then Internet
    // resources, then About.
    void ClearPictures();

    ImageArea* internetResources() const { return imgInternetResources_; }
    ImageArea* settings() const { return imgSettings_; }
    ImageArea* about() const { return imgAbout_; }

private:
    ImageArea* imgInternetResources_;
    ImageArea* imgSettings_;
    ImageArea* imgAbout_;
};

} // namespace uc::ui
