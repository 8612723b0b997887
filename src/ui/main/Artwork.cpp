#include "Artwork.h"

#include <QtGlobal>

// The pictures are packed into this static library; nothing refers to them by symbol,
// so the linker would drop them without this.
static void InitArtworkResources() {
    Q_INIT_RESOURCE(artwork);
}

namespace uc::ui {

QPixmap LoadArtwork(const QString& name, qreal devicePixelRatio) {
    static const bool registered = (InitArtworkResources(), true);
    Q_UNUSED(registered);
    const QString base = QStringLiteral(":/artwork/") + name;
    if (devicePixelRatio > 1.0) {
        QPixmap large(base + QStringLiteral("@2x.png"));
        if (!large.isNull()) {
            large.setDevicePixelRatio(2.0);
            return large;
        }
    }
    return QPixmap(base + QStringLiteral(".png"));
}

} // namespace uc::ui
