/*
 * Registers, once per process, an accessibility factory that gives each Hyperlink a link
 * interface. The interface has no children, is named by the caption, is described by the address,
 * has the linked state set and offers a single press action.
 */
#include "HyperlinkAccessible_p.h"

#include "controls/hyperlink/Hyperlink.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace uc::hyperlink {

namespace {

// A Hyperlink: a link named by its text and described by its address; "press" opens
// it as a click does, once the assistive tool's call has returned.
class HyperlinkAccessible final : public QAccessibleWidget {
public:
    explicit HyperlinkAccessible(Hyperlink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // No children are reported, so the label inside the link is not exposed as a separate element.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return Link()->Caption();
        case QAccessible::Description:
            return Link()->HyperLink();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Any other action name is ignored. The queued call runs activate, which does nothing while
    // the link is disabled.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Hyperlink* link = Link();
            QMetaObject::invokeMethod(
                link, [link] { link->activate(); }, Qt::QueuedConnection);
        }
    }

private:
    Hyperlink* Link() const { return static_cast<Hyperlink*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Any other class gets nullptr, so other factories and Qt's default interfaces handle it.
    if (className == QLatin1String(Hyperlink::staticMetaObject.className())) {
        return new HyperlinkAccessible(static_cast<Hyperlink*>(object));
    }
    return nullptr;
}

} // namespace

void InstallHyperlinkAccessible() {
    // The function-local static makes the install happen on the first call only, even with
    // threads; every later Hyperlink reuses the same factory.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace uc::hyperlink
