#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace uc::hyperlink {

class Hyperlink;

// The Hyperlink control's own property page: seven of its properties on one panel. A
// form designer hands it the selected controls; it shows and changes only the first.
// Any change of a field, including one made while loading, marks the page changed.
class Settings final : public QWidget {
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr);

    // Takes the controls to edit and fills the fields from the first one.
    void SelectionChanged(const QList<Hyperlink*>& selectedControls);
    // Writes one property of a control.
    using PropertyWriter =
        std::function<void(Hyperlink& control, const char* name, const QVariant& value)>;

    // Writes the fields into the first selected control through its setters.
    void ApplyChanges();
    // The same, each property handed to `write` in turn, in the order the page writes
    // them; a form designer records each change as it makes it.
    void ApplyChanges(const PropertyWriter& write);

    bool Changed() const { return changed_; }
    void SetChanged(bool changed);

signals:
    void ChangedFlagChanged(bool changed);

private:
    void MarkChanged() { SetChanged(true); }
    Hyperlink* FirstControl() const;

    QList<QPointer<Hyperlink>> selectedControls_;
    bool changed_ = false;

    QCheckBox* chkEnabled_;
    QGroupBox* linkFrame_;
    QLabel* lblHyperLink_;
    QLineEdit* txtHyperLink_;
    QLabel* lblCaption_;
    QLineEdit* txtCaption_;
    QCheckBox* chkAutoSize_;
    QCheckBox* chkAutoToolTip_;
    QCheckBox* chkMOUnderline_;
    QCheckBox* chkMOPointer_;
};

} // namespace uc::hyperlink
