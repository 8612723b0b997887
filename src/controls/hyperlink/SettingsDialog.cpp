/*
 * Shows the Settings page in a tab with OK, Cancel and Apply buttons for the selected controls.
 * Apply follows the page's changed flag and writes the page's values to the first selected
 * control, either through write_ or through the page's own property setter. While it writes, it
 * collects the names of the properties the control reports as changed, clears the page's flag and
 * emits Applied with them. OK applies only when something has changed.
 */
#include "controls/hyperlink/SettingsDialog.h"

#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/Settings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace uc::hyperlink {

SettingsDialog::SettingsDialog(const QList<Hyperlink*>& selectedControls, QWidget* parent)
    : QDialog(parent), selectedControls_(selectedControls), page_(new Settings),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::Apply)) {
    setWindowTitle(
        QCoreApplication::translate("uc::hyperlink::SettingsDialog", "Hyperlink Properties"));
    auto* tabs = new QTabWidget;
    tabs->addTab(page_, page_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons_);
    // The dialog takes the size of its contents and cannot be resized, following the page's fixed
    // size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QPushButton* apply = buttons_->button(QDialogButtonBox::Apply);
    connect(page_, &Settings::ChangedFlagChanged, apply, &QPushButton::setEnabled);
    connect(apply, &QPushButton::clicked, this, &SettingsDialog::Apply);
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (page_->Changed()) {
            Apply();
        }
        accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    page_->SelectionChanged(selectedControls_);
    // The button starts from the flag as it stands after the fill, since SetChanged emits
    // ChangedFlagChanged only when the flag flips.
    apply->setEnabled(page_->Changed());
}

void SettingsDialog::Apply() {
    Hyperlink* control = selectedControls_.isEmpty() ? nullptr : selectedControls_.first();
    QStringList names;
    QMetaObject::Connection recorder;
    if (control != nullptr) {
        // The lambda holds a reference to the local list, so it must be disconnected before this
        // method returns; with no control the connection stays unset and the disconnect below does
        // nothing.
        recorder = connect(control, &Hyperlink::PropertyChanged, this,
                           [&names](const QString& name) { names.append(name); });
    }
    if (write_) {
        page_->ApplyChanges(write_);
    } else {
        page_->ApplyChanges();
    }
    disconnect(recorder);
    // Clearing the flag disables the Apply button through the connection made in the constructor.
    page_->SetChanged(false);
    if (control != nullptr) {
        // The names arrive in the order the control reported them and may be empty when no
        // property changed.
        emit Applied(control, names);
    }
}

} // namespace uc::hyperlink
