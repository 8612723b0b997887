#pragma once

#include "controls/hyperlink/Settings.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <utility>

class QDialogButtonBox;

namespace uc::hyperlink {

class Hyperlink;

// Hosts the Settings page the way a form designer's property-pages dialog does: OK
// applies a changed page and closes, Apply (enabled while the page is changed)
// applies and clears the flag, Cancel closes without applying.
class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const QList<Hyperlink*>& selectedControls, QWidget* parent = nullptr);

    Settings* Page() const { return page_; }
    // Routes the page's writes through `write` (a form designer's undoable edits)
    // instead of the control's setters.
    void SetPropertyWriter(Settings::PropertyWriter write) { write_ = std::move(write); }
    QDialogButtonBox* Buttons() const { return buttons_; }

signals:
    // After an apply: the control written and the properties it reported, in order.
    void Applied(Hyperlink* control, const QStringList& propertyNames);

private:
    void Apply();

    QList<Hyperlink*> selectedControls_;
    Settings* page_;
    QDialogButtonBox* buttons_;
    Settings::PropertyWriter write_;
};

} // namespace uc::hyperlink
