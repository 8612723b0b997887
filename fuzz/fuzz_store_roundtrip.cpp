// Any key path, value name and text through the real store routines: the text reads
// back (up to its first NUL), a neighbouring value is untouched, and the file parses.
// The store lives in a folder in memory when /dev/shm is there.

#include "FuzzInput.h"

#include "prefs/Registry.h"
#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace uc::prefs;

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder(QDir("/dev/shm").exists()
                                    ? u"/dev/shm/uc-fuzz-XXXXXX"_qs
                                    : QDir::tempPath() + u"/uc-fuzz-XXXXXX"_qs);
    static const bool pointed = qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    (void)pointed;
    return folder;
}

QString UpToNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder();
    QByteArrayView rest(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString keyPath = QString::fromUtf8(NextPiece(rest));
    const QString name = QString::fromUtf8(NextPiece(rest));
    const QString text = QString::fromUtf8(rest);
    QFile::remove(StoreFilePath());

    const QString keep = u"Software\\Keep"_qs;
    WriteTextValue(HKEY_CURRENT_USER, keep, u"Keep"_qs, u"kept"_qs);
    WriteTextValue(HKEY_CURRENT_USER, keyPath, name, text);

    const std::optional<QString> read = ReadTextValue(HKEY_CURRENT_USER, keyPath, name);
    if (IsStorableKeyPath(keyPath)) {
        FUZZ_CHECK(read.has_value());
        FUZZ_CHECK(*read == UpToNul(text));
    } else {
        FUZZ_CHECK(!read.has_value());
    }
    const bool sameValue = IsStorableKeyPath(keyPath) &&
                           UpToNul(keyPath).compare(keep, Qt::CaseInsensitive) == 0 &&
                           UpToNul(name).compare(u"Keep"_qs, Qt::CaseInsensitive) == 0;
    if (!sameValue) {
        FUZZ_CHECK(ReadTextValue(HKEY_CURRENT_USER, keep, u"Keep"_qs) == u"kept"_qs);
    }
    QFile file(StoreFilePath());
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    FUZZ_CHECK(RegistryDocument::Parse(file.readAll()).has_value());
    return 0;
}
