/*
 * Appends each message as one line, opening the file anew per call; if it cannot be opened, the
 * message is dropped.
 */
#include "app/MessageLog.h"

#include <QFile>

namespace uc::app {

void MessageLog::Show(platform::MessageIcon icon, const QString& text) {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return;
    }
    QString line = text;
    // Escaped breaks keep each message on one line.
    line.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    file.write(QByteArray::number(static_cast<int>(icon)) + '\t' + line.toUtf8() + '\n');
}

} // namespace uc::app
