#include "HyperlinkTaskMenu.h"

#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/SettingsDialog.h"

#include <QAction>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

namespace uc::hyperlink {

HyperlinkTaskMenu::HyperlinkTaskMenu(Hyperlink* control, QObject* parent)
    : QObject(parent), control_(control),
      settingsAction_(new QAction(QStringLiteral("Settings..."), this)) {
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
    // Writing through Designer's cursor marks the form modified, goes on its undo
    // stack and refreshes the property editor.
    connect(&dialog, &SettingsDialog::Applied, &dialog,
            [form](Hyperlink* control, const QStringList& names) {
                if (form == nullptr) {
                    return;
                }
                for (const QString& name : names) {
                    form->cursor()->setWidgetProperty(control, name,
                                                      control->property(name.toLatin1()));
                }
            });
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
