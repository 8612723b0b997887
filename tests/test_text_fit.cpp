// Every text of the windows fits its widget, in the widget's own font, in each of the
// program's languages: nothing is cut at the widget's edge, at its parent's edge or
// under the next control of its row. A pseudo-translation built at run time from the
// English catalogue's list of texts, each text a third longer than the design's,
// shows which widgets a longer language would cut: those are reported, not failed.

#include "controls/hyperlink/Settings.h"
#include "language/Language.h"
#include "support/MainWindowFixture.h"
#include "ui/about/frmAbout.h"
#include "ui/main/CategoryMenu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>

using namespace uc;

namespace {

enum class Surface { MainWindow, About, HyperlinkSettings };

struct Row {
    Surface surface;
    const char* objectName;
};

// Each widget that shows a text of the window's own (units and categories are walked
// through every category below).
constexpr Row kWidgets[] = {
    {Surface::MainWindow, "lblMenuCaption"},
    {Surface::MainWindow, "lblVersion"},
    {Surface::MainWindow, "cmdConvert"},
    {Surface::MainWindow, "FrameMain"},
    {Surface::MainWindow, "FrameConvertFrom"},
    {Surface::MainWindow, "FrameConvertTo"},
    {Surface::MainWindow, "FrameSettings"},
    {Surface::MainWindow, "FrameSettingsGeneral"},
    {Surface::MainWindow, "FrameSettingsRound"},
    {Surface::MainWindow, "chkTopMost"},
    {Surface::MainWindow, "chkSavePositionOnScreen"},
    {Surface::MainWindow, "chkRunManyCopies"},
    {Surface::MainWindow, "chkRoundResult"},
    {Surface::MainWindow, "cmdOk"},
    {Surface::MainWindow, "cmdCancel"},
    {Surface::About, "lblVersion"},
    {Surface::About, "lblCopyright"},
    {Surface::About, "Label3"},
    {Surface::About, "Label4"},
    {Surface::About, "Label1"},
    {Surface::About, "cmdOk"},
    {Surface::HyperlinkSettings, "lblHyperLink"},
    {Surface::HyperlinkSettings, "lblCaption"},
    {Surface::HyperlinkSettings, "chkAutoSize"},
    {Surface::HyperlinkSettings, "chkAutoToolTip"},
    {Surface::HyperlinkSettings, "chkMOUnderline"},
    {Surface::HyperlinkSettings, "chkMOPointer"},
    {Surface::HyperlinkSettings, "chkEnabled"},
};

// The room a widget's text has: its own width, cut by its parent's right edge and by
// the nearest sibling that starts to its right on the same row.
int Room(const QWidget* widget) {
    int right = widget->x() + widget->width();
    if (const QWidget* parent = widget->parentWidget()) {
        right = std::min(right, parent->width());
        for (const QObject* object : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (sibling == nullptr || sibling == widget || sibling->isHidden() ||
                sibling->x() <= widget->x()) {
                continue;
            }
            // Rows of the layout touch by a pixel or two; a row is shared where the two
            // overlap by half the lower one's height.
            const int overlap =
                std::min(widget->y() + widget->height(), sibling->y() + sibling->height()) -
                std::max(widget->y(), sibling->y());
            const bool sameRow = overlap * 2 >= std::min(widget->height(), sibling->height());
            if (sameRow) {
                right = std::min(right, sibling->x());
            }
        }
    }
    return right - widget->x();
}

// What does not fit, as "name: needed > room", or an empty text.
QString Clipped(const QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    const int room = Room(widget);
    int needed = 0;
    QString text;
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        text = frame->title();
        // The caption stands on the top line, a few pixels in, with a little padding.
        needed = 6 + metrics.horizontalAdvance(text) + 2 * 2;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
        needed = widget->sizeHint().width();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        const QMargins margins = label->contentsMargins();
        const int inner = room - margins.left() - margins.right() - 2 * label->margin();
        if (label->wordWrap()) {
            const int height = label->heightForWidth(room);
            if (height > label->height()) {
                return u"%1: %2 px high > %3"_qs.arg(widget->objectName())
                    .arg(height)
                    .arg(label->height());
            }
            return {};
        }
        int width = 0;
        for (const QString& line : text.split(u'\n')) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        needed = width + (room - inner);
    }
    if (text.isEmpty() || needed <= room) {
        return {};
    }
    return u"%1 \"%2\": %3 > %4 px"_qs.arg(widget->objectName(), text).arg(needed).arg(room);
}

// A catalogue made from the English one's list of texts: each word of each source text
// a third longer, so that every text grows by about 30 %.
std::unique_ptr<QTranslator> PseudoCatalogue(const QString& folder, QString* error) {
    QFile english(QStringLiteral(UC_ENGLISH_CATALOGUE));
    if (!english.open(QIODevice::ReadOnly)) {
        *error = english.errorString();
        return nullptr;
    }
    QString ts = QString::fromUtf8(english.readAll());
    static const QRegularExpression message(
        u"(<source>(.*?)</source>\\s*(?:<comment>.*?</comment>\\s*)?)<translation[^>]*>.*?</translation>"_qs,
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(u"[^\\s%]+"_qs);
    QString pseudo;
    qsizetype last = 0;
    for (auto match = message.globalMatch(ts); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QString text = found.captured(2);
        QString longer;
        qsizetype from = 0;
        for (auto words = word.globalMatch(text); words.hasNext();) {
            const QRegularExpressionMatch w = words.next();
            longer += text.mid(from, w.capturedEnd() - from);
            // Entities (&quot;) count as one letter.
            const qsizetype letters = w.captured().count(u'&') ? 1 : w.capturedLength();
            longer += QString(qsizetype(std::ceil(letters * 0.3)), QChar(u'ж'));
            from = w.capturedEnd();
        }
        longer += text.mid(from);
        pseudo += ts.mid(last, found.capturedStart() - last);
        pseudo += found.captured(1) + u"<translation>"_qs + longer + u"</translation>"_qs;
        last = found.capturedEnd();
    }
    pseudo += ts.mid(last);
    pseudo.replace(u"language=\"en\""_qs, u"language=\"eo\""_qs);

    const QString tsPath = folder + u"/unitconverter_pseudo.ts"_qs;
    const QString qmPath = folder + u"/unitconverter_pseudo.qm"_qs;
    QFile out(tsPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(pseudo.toUtf8()) < 0) {
        *error = out.errorString();
        return nullptr;
    }
    out.close();
    QProcess lrelease;
    lrelease.start(qEnvironmentVariable("UC_LRELEASE"), {u"-silent"_qs, tsPath, u"-qm"_qs, qmPath});
    if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0) {
        *error = u"lrelease: "_qs + QString::fromLocal8Bit(lrelease.readAllStandardError());
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath)) {
        *error = u"the pseudo catalogue does not load"_qs;
        return nullptr;
    }
    return translator;
}

} // namespace

class TextFitTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fits_data();
    void fits();

private:
    QStringList clippedIn(Surface surface);
    QStringList clippedUnitsAndCategories();

    QTemporaryDir folder_;
    std::unique_ptr<QTranslator> pseudo_;
};

void TextFitTest::initTestCase() {
    QVERIFY(folder_.isValid());
    QString error;
    pseudo_ = PseudoCatalogue(folder_.path(), &error);
    QVERIFY2(pseudo_, qPrintable(error));
}

void TextFitTest::cleanupTestCase() {
    language::Install(language::Language::Russian);
}

void TextFitTest::fits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("surface");
    for (const char* language : {"Russian", "English", "pseudo"}) {
        QTest::addRow("%s, main window", language)
            << QString::fromLatin1(language) << int(Surface::MainWindow);
        QTest::addRow("%s, About", language)
            << QString::fromLatin1(language) << int(Surface::About);
        QTest::addRow("%s, Hyperlink settings", language)
            << QString::fromLatin1(language) << int(Surface::HyperlinkSettings);
    }
}

QStringList TextFitTest::clippedIn(Surface surface) {
    std::unique_ptr<QWidget> owner;
    QWidget* top = nullptr;
    switch (surface) {
    case Surface::MainWindow:
        top = window_.get();
        break;
    case Surface::About:
        owner = std::make_unique<ui::frmAbout>(window_.get());
        top = owner.get();
        break;
    case Surface::HyperlinkSettings:
        owner = std::make_unique<hyperlink::Settings>(nullptr);
        top = owner.get();
        break;
    }
    QStringList clipped;
    for (const Row& row : kWidgets) {
        if (row.surface != surface) {
            continue;
        }
        const QString name = QString::fromLatin1(row.objectName);
        auto* widget = top->findChild<QWidget*>(name);
        if (widget == nullptr) {
            clipped.append(name + u": not found"_qs);
            continue;
        }
        if (const QString fault = Clipped(widget); !fault.isEmpty()) {
            clipped.append(fault);
        }
    }
    return clipped;
}

// The twelve category labels, and the unit options of every category.
QStringList TextFitTest::clippedUnitsAndCategories() {
    QStringList clipped;
    auto* menu = window_->findChild<ui::CategoryMenu*>();
    for (int row = 0; row < 12; ++row) {
        const QString label = u"lblMenu%1"_qs.arg(row + 1, 2, 10, QLatin1Char('0'));
        if (const QString fault = Clipped(window_->findChild<QWidget*>(label)); !fault.isEmpty()) {
            clipped.append(fault);
        }
        menu->Choose(row);
        for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
            if (!option->isHidden()) {
                if (const QString fault = Clipped(option); !fault.isEmpty()) {
                    clipped.append(fault);
                }
            }
        }
    }
    clipped.removeDuplicates();
    return clipped;
}

void TextFitTest::fits() {
    QFETCH(QString, language);
    QFETCH(int, surface);
    const bool pseudo = language == u"pseudo";
    QVERIFY(language::Install(language == u"English" ? language::Language::English
                                                     : language::Language::Russian));
    if (pseudo) {
        QCoreApplication::installTranslator(pseudo_.get());
    }
    openFixture();
    QStringList clipped = clippedIn(Surface(surface));
    if (Surface(surface) == Surface::MainWindow) {
        clipped += clippedUnitsAndCategories();
    }
    closeFixture(true);
    if (pseudo) {
        QCoreApplication::removeTranslator(pseudo_.get());
        // A language a third longer: what its translators would have to shorten.
        for (const QString& fault : clipped) {
            qInfo("would clip: %s", qPrintable(fault));
        }
        return;
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"\n")));
}

QTEST_MAIN(TextFitTest)
#include "test_text_fit.moc"
