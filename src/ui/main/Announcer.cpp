#include "ui/main/Announcer.h"

#include <QAccessible>
#include <QWidget>

namespace uc::ui {

Announcer::Announcer(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("Announcer"));
}

QWidget* Announcer::window() const {
    return static_cast<QWidget*>(parent());
}

void Announcer::Announce(const QString& text) {
    text_ = text;
    // The new name first, so that a tool that keeps names reads the new one at the show.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}

} // namespace uc::ui
