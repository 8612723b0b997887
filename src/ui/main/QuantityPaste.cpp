#include "ui/main/QuantityPaste.h"

#include "ui/main/QuantityKeyFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <array>

namespace uc::ui {

namespace {

// The shortcuts of the standard editing actions that the key rule lets through (it
// drops every Ctrl+letter); actions not named here show none. An action is known by
// its text, as Qt's own menu names it in the user's language.
struct MenuShortcut {
    const char* text; // the untranslated text of QLineEdit's action
    QKeyCombination keys;
};
constexpr std::array kWorkingShortcuts{
    MenuShortcut{"Cu&t", QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)},
    MenuShortcut{"&Copy", QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)},
    MenuShortcut{"&Paste", QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)},
};
constexpr const char* kPasteText = "&Paste";

QString ActionText(const char* text) {
    return QCoreApplication::translate("QLineEdit", text);
}

} // namespace

QuantityPaste::QuantityPaste(QuantityKeyFilter* rule, QLineEdit* box)
    : QObject(rule), rule_(*rule), box_(box) {}

void QuantityPaste::Paste(QClipboard::Mode mode) {
    if (box_->isReadOnly()) {
        return;
    }
    const QString typed = rule_.Pasted(QGuiApplication::clipboard()->text(mode));
    if (typed.isEmpty()) {
        return; // typing only dropped characters changes nothing, a selection included
    }
    EndUndoStep();
    box_->insert(typed);
    EndUndoStep();
}

void QuantityPaste::EndUndoStep() {
    // QLineEdit joins consecutive insertions into one undo step and has no call that
    // ends a step; a cursor move ends it, so the cursor steps aside and back. Removing a
    // selection ends the step by itself, and an empty box has nothing to join.
    if (box_->hasSelectedText() || box_->text().isEmpty()) {
        return;
    }
    const int at = box_->cursorPosition();
    box_->setCursorPosition(at > 0 ? at - 1 : at + 1);
    box_->setCursorPosition(at);
}

QMenu* QuantityPaste::ContextMenu() {
    QMenu* menu = box_->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString text = action->text().section(u'\t', 0, 0);
        QString shown = text;
        for (const MenuShortcut& shortcut : kWorkingShortcuts) {
            if (text == ActionText(shortcut.text)) {
                shown += u'\t' + QKeySequence(shortcut.keys).toString(QKeySequence::NativeText);
            }
        }
        action->setText(shown);
        if (text == ActionText(kPasteText)) {
            action->disconnect(box_);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    return menu;
}

bool QuantityPaste::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+V matches too, but the key rule drops it as the control character it types.
        if (key->matches(QKeySequence::Paste) &&
            rule_.Classify(*key) == QuantityKeyFilter::Action::Accept) {
            const bool selection = key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            box_->deselect();
            Paste(QClipboard::Selection);
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = ContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }
    default:
        return false;
    }
}

} // namespace uc::ui
