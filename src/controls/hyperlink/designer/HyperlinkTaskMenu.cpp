#include "HyperlinkTaskMenu.h"

#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/SettingsDialog.h"

#include <QAction>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

namespace uc::hyperlink {

HyperlinkTaskMenu::HyperlinkTaskMenu(Hyperlink* control, QObject* parent)
    : QObject(parent), control_(control), settingsAction_(new QAction(tr("Settings..."), this)) {
    connect(settingsAction_, &QAction::triggered, this, &HyperlinkTaskMenu::ShowSettings);
}

QAction* HyperlinkTaskMenu::preferredEditAction() const {
    return settingsAction_;
}

QList<QAction*> HyperlinkTaskMenu::taskActions() const {
    return {settingsAction_};
}

void HyperlinkTaskMenu::ShowSettings() {
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(control_);
    // The control the menu was opened on comes first, then the rest of the selection.
    QList<Hyperlink*> selected{control_};
    if (form != nullptr) {
        QDesignerFormWindowCursorInterface* cursor = form->cursor();
        for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
            auto* link = qobject_cast<Hyperlink*>(cursor->selectedWidget(i));
            if (link != nullptr && link != control_) {
                selected.append(link);
            }
        }
    }
    SettingsDialog dialog(selected, form != nullptr ? form : control_->window());
    if (form != nullptr) {
        // Each property goes through the form's cursor, which records the value still
        // on the control as the one to undo to and then writes the new one through
        // the control's setter: one undo step per change, marking the form modified
        // and refreshing the property editor. A value the control already holds
        // leaves no empty step behind.
        dialog.SetPropertyWriter(
            [form](Hyperlink& control, const char* name, const QVariant& value) {
                if (control.property(name) == value) {
                    return;
                }
                form->cursor()->setWidgetProperty(&control, QString::fromLatin1(name), value);
            });
    }
    dialog.exec();
}

HyperlinkTaskMenuFactory::HyperlinkTaskMenuFactory(QExtensionManager* parent)
    : QExtensionFactory(parent) {}

QObject* HyperlinkTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                                   QObject* parent) const {
    if (iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension))) {
        return nullptr;
    }
    if (auto* link = qobject_cast<Hyperlink*>(object)) {
        return new HyperlinkTaskMenu(link, parent);
    }
    return nullptr;
}

} // namespace uc::hyperlink
