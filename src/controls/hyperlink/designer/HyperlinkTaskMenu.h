/*
 * Declares a form designer's task-menu extension for Hyperlink and the factory that creates it.
 * The factory answers only requests for the task-menu interface on a Hyperlink. Each menu offers
 * one action, also its preferred edit action, which opens the settings dialog.
 */
#pragma once

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class QAction;

namespace uc::hyperlink {

class Hyperlink;

// The "Settings..." entry of a Hyperlink's context menu on a form.
class HyperlinkTaskMenu final : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    HyperlinkTaskMenu(Hyperlink* control, QObject* parent);

    QAction* preferredEditAction() const override;
    QList<QAction*> taskActions() const override;

private:
    void ShowSettings();

    // The control the menu was created for; the dialog lists it ahead of the rest of the
    // selection.
    Hyperlink* control_;
    QAction* settingsAction_;
};

class HyperlinkTaskMenuFactory final : public QExtensionFactory {
    Q_OBJECT

public:
    explicit HyperlinkTaskMenuFactory(QExtensionManager* parent);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

} // namespace uc::hyperlink
