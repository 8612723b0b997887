#include "HyperlinkDesignerPlugin.h"

#include "HyperlinkTaskMenu.h"
#include "controls/hyperlink/Hyperlink.h"
#include "language/Language.h"

#include <QIcon>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace uc::hyperlink {

HyperlinkDesignerPlugin::HyperlinkDesignerPlugin(QObject* parent) : QObject(parent) {}

QString HyperlinkDesignerPlugin::name() const {
    return QStringLiteral("uc::hyperlink::Hyperlink");
}

QString HyperlinkDesignerPlugin::group() const {
    return QStringLiteral("Quillmore Unit Converter");
}

QString HyperlinkDesignerPlugin::toolTip() const {
    return tr("A one-line link that opens a web or mail address");
}

QString HyperlinkDesignerPlugin::whatsThis() const {
    return toolTip();
}

QString HyperlinkDesignerPlugin::includeFile() const {
    return QStringLiteral("controls/hyperlink/Hyperlink.h");
}

QIcon HyperlinkDesignerPlugin::icon() const {
    return QIcon(QStringLiteral(":/hyperlink/hand.png"));
}

bool HyperlinkDesignerPlugin::isContainer() const {
    return false;
}

QWidget* HyperlinkDesignerPlugin::createWidget(QWidget* parent) {
    auto* link = new Hyperlink(parent);
    link->InitProperties();
    return link;
}

bool HyperlinkDesignerPlugin::isInitialized() const {
    return initialized_;
}

void HyperlinkDesignerPlugin::initialize(QDesignerFormEditorInterface* core) {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // The control's Settings page speaks the user's language inside Designer as it does
    // in the program; only the program's own texts are concerned.
    if (language::Current() == language::Language::Russian) {
        language::Install(language::Choose());
    }
    if (core == nullptr) {
        return;
    }
    QExtensionManager* manager = core->extensionManager();
    manager->registerExtensions(new HyperlinkTaskMenuFactory(manager),
                                Q_TYPEID(QDesignerTaskMenuExtension));
}

QString HyperlinkDesignerPlugin::domXml() const {
    // Designer keeps only the values it is given here; the rest of what a new instance
    // starts with would never reach the form file.
    Hyperlink probe;
    probe.InitProperties();
    return QStringLiteral(R"(<ui language="c++">
 <widget class="uc::hyperlink::Hyperlink" name="hyperlink">
  <property name="HyperLink"><string>%1</string></property>
  <property name="HoverColor"><UInt>%2</UInt></property>
  <property name="AutoToolTip"><bool>%3</bool></property>
 </widget>
</ui>
)")
        .arg(probe.HyperLink().toHtmlEscaped())
        .arg(probe.HoverColor())
        .arg(probe.AutoToolTip() ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace uc::hyperlink
