/*
 * Maps the font family names the code asks for to installed family names, kept in one process-wide
 * table. FontFamily falls back to the asked name when no family is registered for it, and
 * registering an empty name removes the entry.
 */
#include "ui/main/FontFamilies.h"

#include <QHash>

namespace uc::ui {

namespace {

QHash<QString, QString>& InstalledFamilies() {
    static QHash<QString, QString> families;
    return families;
}

} // namespace

QString FontFamily(const char16_t* named) {
    const QString name = QString::fromUtf16(named);
    return InstalledFamilies().value(name, name);
}

void UseInstalledFamily(const char16_t* named, const QString& installed) {
    if (installed.isEmpty()) {
        InstalledFamilies().remove(QString::fromUtf16(named));
    } else {
        InstalledFamilies().insert(QString::fromUtf16(named), installed);
    }
}

} // namespace uc::ui
