#pragma once

#include <QClipboard>
#include <QObject>

class QLineEdit;
class QMenu;

namespace uc::ui {

class QuantityKeyFilter;

// A paste into the quantity box (Shift+Insert, Ctrl+Shift+Insert, a middle click, the
// context menu's Paste) enters what typing the pasted characters one by one would enter
// through the key rule, as one undoable edit that keeps the earlier undo history. The
// context menu lists only the shortcuts that reach the box past the key rule.
class QuantityPaste : public QObject {
    Q_OBJECT

public:
    // Lives as long as the rule it types through.
    QuantityPaste(QuantityKeyFilter* rule, QLineEdit* box);

    void Paste(QClipboard::Mode mode);
    // The box's context menu, for the caller to show and delete.
    QMenu* ContextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndUndoStep();

    const QuantityKeyFilter& rule_;
    QLineEdit* box_;
};

} // namespace uc::ui
