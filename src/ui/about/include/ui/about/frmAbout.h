#pragma once

#include <vector>

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

namespace uc::hyperlink {
class Hyperlink;
}

namespace uc::ui {

// "Version 3.5.1 build 205 for Microsoft Windows." for version 3.5.x.205: the third
// number shown is always 1, whatever the version's third field holds.
QString AboutVersionLine(int major, int minor, int revision);

// The About window: picture, version line, copyright, the author's e-mail and home-page
// links and the request for support. Closed by its OK button, Enter, Ctrl+W or the
// close box; Esc does nothing, as there is no cancel button.
class frmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Load();
    // Under a dark palette, gives each link a shade of its saved colours that stands out
    // from its background; under a light one, the saved colours themselves.
    void KeepLinksReadable();

    QLabel* picture_;
    QGroupBox* aboutFrame_;
    QLabel* version_;
    QLabel* copyright_;
    QLabel* questionsCaption_;
    hyperlink::Hyperlink* mailLink_;
    QLabel* updatesCaption_;
    hyperlink::Hyperlink* homePageLink_;
    QGroupBox* supportFrame_;
    QLabel* supportText_;
    QPushButton* okButton_;
    // Each link's fore and hover colours as its saved properties give them.
    struct LinkColours {
        hyperlink::Hyperlink* link;
        quint32 fore;
        quint32 hover;
    };
    std::vector<LinkColours> savedColours_;
};

// Opens a new About window over `owner` and returns once the user has closed it.
void ShowAboutWindow(QWidget* owner);

// The folder whose `<link name>.properties` files give the links their saved-property
// sets: the program's resources, unless tests put a folder of their own in their place.
// Empty puts the resources back.
void SetSavedLinksFolder(const QString& folder);

} // namespace uc::ui
