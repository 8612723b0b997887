#include "ui/about/frmAbout.h"

#include "controls/hyperlink/ColorValue.h"
#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/PropertyBag.h"
#include "platform/Contrast.h"
#include "platform/DialogPlacement.h"
#include "platform/FixedBorder.h"
#include "platform/Twips.h"
#include "ucversion.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>

static void InitAboutResources() {
    Q_INIT_RESOURCE(about);
    Q_INIT_RESOURCE(aboutlinks);
}

namespace uc::ui {

namespace {

Q_LOGGING_CATEGORY(lcAbout, "quillmore.about")

// The window is laid out in twips.
QRect Twips(int left, int top, int width, int height) {
    return platform::TwipsRect(left, top, width, height);
}

const QString kCopyright = QStringLiteral("Copyright © 2006 Quillmore Ostrand");

// Translated when shown: the language is installed after the statics are made.
constexpr const char* kSupportText = QT_TRANSLATE_NOOP(
    "uc::ui::frmAbout",
    "Если Вам понравилась эта разработка и Вы хотите поддержать ее дальнейшее развитие - "
    "Вы можете перечислить некоторую сумму на один из электронных кошельков системы "
    "WebMoney.\n"
    "\n"
    "Номера кошельков: \n"
    "Z-кошелек: 000000000001\n"
    "U-кошелек: 000000000002\n"
    "R-кошелек: 000000000003\n"
    "E-кошелек: 000000000004");

QLabel* PlainLabel(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    // Text starts at the top of its box, so that labels and links on one row line up.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QRect& place) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    return frame;
}

QString& SavedLinksFolder() {
    static QString folder;
    return folder;
}

// The links keep their saved-property sets in the program's resources and restore
// themselves through their own reading routine, as a loaded form would. A value a link
// refuses is reported and dropped by the link itself.
hyperlink::Hyperlink* SavedLink(QWidget* parent, const char* name, const QRect& place) {
    auto* link = new hyperlink::Hyperlink(parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(place);
    const QString& folder = SavedLinksFolder();
    QFile file(
        QStringLiteral("%1/%2.properties")
            .arg(folder.isEmpty() ? QStringLiteral(":/about") : folder, QString::fromLatin1(name)));
    QString error;
    const auto bag = file.open(QIODevice::ReadOnly)
                         ? hyperlink::ParsePropertyBag(QString::fromUtf8(file.readAll()), &error)
                         : std::nullopt;
    if (bag) {
        link->ReadProperties(*bag);
    } else {
        qCWarning(lcAbout, "frmAbout: the saved properties of %s cannot be read: %s", name,
                  qPrintable(error.isEmpty() ? file.errorString() : error));
    }
    return link;
}

} // namespace

QString AboutVersionLine(int major, int minor, int revision) {
    return QCoreApplication::translate("uc::ui::frmAbout",
                                       "Version %1.%2.1 build %3 for Microsoft Windows.")
        .arg(major)
        .arg(minor)
        .arg(revision);
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    InitAboutResources();
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("О программе"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/about/icon16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/about/icon32.png"), QSize(32, 32));
    setWindowIcon(icon);
    // The places below are laid out for text in 8.25-point Liberation Sans, whatever
    // font the desktop prefers: the desktop's usual font is wider or larger and would
    // cut the labels and the support paragraph.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(Twips(0, 0, 7335, 4335).size());
    // Placed after the border's hints are set at the show: the frame depends on them.
    platform::CentreFrameAtFirstShow(this);
    platform::KeepFixedBorder(this);

    picture_ = PlainLabel(this, "ImageAbout", Twips(120, 240, 960, 960), QString());
    QIcon picture;
    picture.addFile(QStringLiteral(":/about/about.png"), QSize(64, 64));
    picture.addFile(QStringLiteral(":/about/about@2x.png"), QSize(128, 128));
    picture_->setPixmap(picture.pixmap(QSize(64, 64), devicePixelRatioF()));

    aboutFrame_ = Frame(this, "Frame19", Twips(1200, 120, 6015, 1335));
    version_ = PlainLabel(aboutFrame_, "lblVersion", Twips(240, 240, 4575, 255),
                          QStringLiteral("Version ..."));
    copyright_ = PlainLabel(aboutFrame_, "lblCopyright", Twips(240, 480, 4575, 255), kCopyright);
    questionsCaption_ =
        PlainLabel(aboutFrame_, "Label3", Twips(240, 720, 2055, 255), tr("Вопросы и комментарии:"));
    mailLink_ = SavedLink(aboutFrame_, "Hyperlink1", Twips(2280, 720, 1410, 195));
    updatesCaption_ =
        PlainLabel(aboutFrame_, "Label4", Twips(240, 960, 2055, 255), tr("Обновления программы:"));
    homePageLink_ = SavedLink(aboutFrame_, "Hyperlink2", Twips(2280, 960, 1950, 195));

    // A screen reader reads a dialog's texts as it opens, but passes over its links and
    // over labels of a word or two ("Обновления программы:"): each row reads as one
    // text, its label with its address. The links themselves stay out of the Tab order.
    questionsCaption_->setAccessibleName(questionsCaption_->text() + u' ' + mailLink_->Caption());
    updatesCaption_->setAccessibleName(updatesCaption_->text() + u' ' + homePageLink_->Caption());

    supportFrame_ = Frame(this, "Frame1", Twips(1200, 1560, 6015, 2175));
    supportText_ =
        PlainLabel(supportFrame_, "Label1", Twips(240, 240, 5535, 1815), tr(kSupportText));
    supportText_->setWordWrap(true);

    okButton_ = new QPushButton(tr("Ok"), this);
    okButton_->setObjectName(QStringLiteral("cmdOk"));
    okButton_->setGeometry(Twips(6000, 3840, 1215, 375));
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // The desktop's key for closing a window, as the close box does.
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    savedColours_ = {{mailLink_, mailLink_->ForeColor(), mailLink_->HoverColor()},
                     {homePageLink_, homePageLink_->ForeColor(), homePageLink_->HoverColor()}};
    KeepLinksReadable();

    Form_Load();
}

void frmAbout::KeepLinksReadable() {
    // The links' saved colours were chosen for a light window; on a dark one the dark
    // red of the addresses would all but vanish.
    constexpr double kLeastTextContrast = 4.5;
    const bool dark = platform::IsDarkPalette(palette());
    for (const LinkColours& saved : savedColours_) {
        hyperlink::Hyperlink* link = saved.link;
        // The window's palette: the links may not have been told of a new one yet.
        const QPalette& colours = palette();
        const QColor back = hyperlink::ToQColor(link->BackColor(), colours);
        const QColor text = colours.color(QPalette::WindowText);
        const auto shown = [&](quint32 value) -> quint32 {
            if (!dark) {
                return value;
            }
            const QColor wanted = hyperlink::ToQColor(value, colours);
            const QColor readable = platform::ReadableOn(wanted, back, kLeastTextContrast, text);
            return readable == wanted ? value : hyperlink::FromQColor(readable);
        };
        link->SetForeColor(shown(saved.fore));
        link->SetHoverColor(shown(saved.hover));
    }
}

bool frmAbout::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // A new application palette arrives here (the main window passes it on), not as a
    // change event.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        KeepLinksReadable();
    }
    return handled;
}

void frmAbout::Form_Load() {
    version_->setText(
        AboutVersionLine(uc::version::kMajor, uc::version::kMinor, uc::version::kRevision));
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Without a cancel button Esc has nothing to press.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowAboutWindow(QWidget* owner) {
    frmAbout window(owner);
    window.exec();
}

void SetSavedLinksFolder(const QString& folder) {
    SavedLinksFolder() = folder;
}

} // namespace uc::ui
