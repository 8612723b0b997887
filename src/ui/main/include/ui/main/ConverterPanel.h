#pragma once

#include <QWidget>

class QLineEdit;

namespace uc::ui {

class UnitList;

// The converter panel (picConvert): the quantity and result boxes in their frame and the
// two unit lists. It only holds the controls; the window decides what they do.
class ConverterPanel : public QWidget {
    Q_OBJECT

public:
    explicit ConverterPanel(QWidget* parent);

    QLineEdit* quantityBox() const { return txtFrom_; }
    QLineEdit* resultBox() const { return txtTo_; }
    UnitList* fromList() const { return fromList_; }
    UnitList* toList() const { return toList_; }

private:
    QLineEdit* txtFrom_;
    QLineEdit* txtTo_;
    UnitList* fromList_;
    UnitList* toList_;
};

} // namespace uc::ui
