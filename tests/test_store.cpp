// The store routines and the store file, against a temporary config folder.

#include "prefs/Registry.h"
#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"
#include "support/StoreWriter.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace uc;
using namespace uc::prefs;

namespace {

QByteArray Utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

const QString kKey = QStringLiteral("Software\\Quillmore Ostrand\\Unit Converter 3.5\\Preferences");

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

class StoreTest : public QObject {
    Q_OBJECT

private slots:
    void missingValuesReadAsNothingAndCreateNothing();
    void textAndNumberTypes();
    void emptyTextIsNotNoValue();
    void nulRules();
    void firstWriteCreatesEveryKey();
    void rewriteReplacesDataAndType();
    void namesAndTextsRoundTrip_data();
    void namesAndTextsRoundTrip();
    void namesAreCaseInsensitive();
    void controlCharactersInKeyPathsAreRefused();
    void keyPathLimits_data();
    void keyPathLimits();
    void overDeepKeyLineIsNotExpanded();
    void deleteRoutines();
    void garbageFileIsKeptAside();
    void badLinesAreSkipped_data();
    void badLinesAreSkipped();
    void handEditsKeepABackup_data();
    void handEditsKeepABackup();
    void encodingChangeKeepsABackup();
    void codePageTextThatLooksLikeUtf8();
    void deepKeyGrowsLittle();
    void fileIsPrivate();
    void readsWindowsExports();
    void deletionsInAFile();
    void encodings_data();
    void encodings();
    void quotedEscapes();
    void formsAreKept_data();
    void formsAreKept();
    void seesChangesMadeByOthers();
    void keptDocumentSeesEveryChange_data();
    void keptDocumentSeesEveryChange();
    void symlinkedStoreKeepsItsLink();
    void documentRoundTrip();
};

void StoreTest::missingValuesReadAsNothingAndCreateNothing() {
    test::TemporaryStore store;
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), std::nullopt);
    QCOMPARE(ReadNumberValue(HKEY_CURRENT_USER, u"No\\Such\\Key"_qs, u"X"_qs), 0);
    QVERIFY(!QFileInfo::exists(store.filePath()));
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Other"_qs), std::nullopt);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey + u"\\Sub"_qs, u"TopMost"_qs), std::nullopt);
}

void StoreTest::textAndNumberTypes() {
    test::TemporaryStore store;
    WriteNumberValue(HKEY_CURRENT_USER, kKey, u"Number"_qs, -123456);
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"Text"_qs, u"42"_qs);
    QCOMPARE(ReadNumberValue(HKEY_CURRENT_USER, kKey, u"Number"_qs), -123456);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Number"_qs), std::nullopt);
    QCOMPARE(ReadNumberValue(HKEY_CURRENT_USER, kKey, u"Text"_qs), 0);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Text"_qs), u"42"_qs);
    QVERIFY(test::ReadFile(store.filePath()).contains("\"Number\"=dword:fffe1dc0\n"));
}

void StoreTest::emptyTextIsNotNoValue() {
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"Empty"_qs, QString());
    const std::optional<QString> value = ReadTextValue(HKEY_CURRENT_USER, kKey, u"Empty"_qs);
    QVERIFY(value.has_value());
    QVERIFY(value->isEmpty());
}

void StoreTest::nulRules() {
    test::TemporaryStore store;
    // A NUL in the middle: the text reads back up to it.
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"Mid"_qs,
                   QString(reinterpret_cast<const QChar*>(u"ab\0cd"), 5));
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Mid"_qs), u"ab"_qs);
    // Names are C strings to the store: they end at their first NUL.
    WriteTextValue(HKEY_CURRENT_USER, kKey, QString(reinterpret_cast<const QChar*>(u"Na\0me"), 5),
                   u"v"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey,
                           QString(reinterpret_cast<const QChar*>(u"Na\0me"), 5)),
             u"v"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Na"_qs), u"v"_qs);
    // With and without a terminating NUL, the same text.
    WriteFile(store.filePath(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n"
                                "\"Terminated\"=hex(1):61,62,00\n\"Plain\"=\"ab\"\n");
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Terminated"_qs), u"ab"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Plain"_qs), u"ab"_qs);
}

void StoreTest::firstWriteCreatesEveryKey() {
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"1"_qs);
    const RegistryDocument document = RegistryFile(store.filePath()).Read();
    for (const QString& path :
         {u"HKEY_CURRENT_USER\\Software"_qs, u"HKEY_CURRENT_USER\\Software\\Quillmore Ostrand"_qs,
          u"HKEY_CURRENT_USER\\Software\\Quillmore Ostrand\\Unit Converter 3.5"_qs,
          u"HKEY_CURRENT_USER\\"_qs + kKey}) {
        QVERIFY2(document.FindKey(path) != nullptr, qPrintable(path));
    }
    // As regedit exports it: the parents of a key are implied by its line.
    QCOMPARE(test::ReadFile(store.filePath()),
             QByteArray("REGEDIT4\n\n"
                        "[HKEY_CURRENT_USER\\Software\\Quillmore Ostrand\\Unit Converter "
                        "3.5\\Preferences]\n\"TopMost\"=\"1\"\n"));
}

void StoreTest::rewriteReplacesDataAndType() {
    test::TemporaryStore store;
    WriteNumberValue(HKEY_CURRENT_USER, kKey, u"V"_qs, 7);
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"V"_qs, u"seven"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"V"_qs), u"seven"_qs);
    QCOMPARE(ReadNumberValue(HKEY_CURRENT_USER, kKey, u"V"_qs), 0);
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"V"_qs, u"eight"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"V"_qs), u"eight"_qs);
    QCOMPARE(RegistryFile(store.filePath())
                 .Read()
                 .FindKey(u"HKEY_CURRENT_USER\\"_qs + kKey)
                 ->values.size(),
             size_t(1));
}

void StoreTest::namesAndTextsRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << "say \"hi\""
                            << "\"quoted\" \"\"";
    QTest::newRow("backslashes") << "a\\b\\"
                                 << "C:\\path\\ends\\";
    QTest::newRow("brackets") << "[HKEY_CURRENT_USER\\Evil]"
                              << "]\n[HKEY_CURRENT_USER\\Evil]\n\"x\"=\"y\"";
    QTest::newRow("newlines") << "line\nbreak\r\n"
                              << "one\ntwo\r\nthree\r";
    QTest::newRow("equals and at") << "@"
                                   << "=\"=\"";
    QTest::newRow("escape lookalikes") << "\\x41"
                                       << "\\x0a\\\\x";
    QTest::newRow("control characters") << "tab\there" << QString("\x01\x1f\x7f");
    QTest::newRow("semicolon comment") << ";not a comment"
                                       << ";";
    QTest::newRow("cyrillic") << "Имя"
                              << "Текст";
    QTest::newRow("hex lookalike") << "h"
                                   << "hex(1):00,\\";
    QTest::newRow("spaces") << " padded "
                            << "  ";
    QTest::newRow("leading U+FEFF") << u"\uFEFFname"_qs << u"\uFEFFtext"_qs;
}

void StoreTest::namesAndTextsRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"Before"_qs, u"1"_qs);
    WriteTextValue(HKEY_CURRENT_USER, kKey, name, text);
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"After"_qs, u"2"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, name), text);
    // The file's structure is untouched: still exactly the five keys and three values.
    const QByteArray bytes = test::ReadFile(store.filePath());
    const std::optional<RegistryDocument> document = RegistryDocument::Parse(bytes);
    QVERIFY(document.has_value());
    QCOMPARE(document->keys().size(), size_t(5));
    QCOMPARE(document->keys().back().values.size(), size_t(3));
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Before"_qs), u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"After"_qs), u"2"_qs);
}

void StoreTest::namesAreCaseInsensitive() {
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"RoundResult"_qs, u"0"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey.toUpper(), u"roundresult"_qs), u"0"_qs);
    WriteTextValue(HKEY_CURRENT_USER, kKey.toLower(), u"ROUNDRESULT"_qs, u"1"_qs);
    const QByteArray bytes = test::ReadFile(store.filePath());
    QVERIFY(bytes.contains("\"RoundResult\"=\"1\"")); // keeps the case it was created with
    QVERIFY(bytes.contains("Quillmore Ostrand"));
    QCOMPARE(bytes.count("\n["), 1); // one key, written once: its parents are implied
}

void StoreTest::controlCharactersInKeyPathsAreRefused() {
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"Keep"_qs, u"1"_qs);
    const QByteArray before = test::ReadFile(store.filePath());
    for (const QString& bad :
         {u"Soft\nware"_qs, u"Soft\rware"_qs, u"A\\\\B"_qs, u"\\A"_qs, u"A\\"_qs}) {
        WriteTextValue(HKEY_CURRENT_USER, bad, u"X"_qs, u"y"_qs);
        EnsureKeyExists(HKEY_CURRENT_USER, bad);
        QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, bad, u"X"_qs), std::nullopt);
    }
    QCOMPARE(test::ReadFile(store.filePath()), before);
    // Key paths name keys, never files: nothing appears beside the store.
    WriteTextValue(HKEY_CURRENT_USER, u"..\\..\\etc"_qs, u"X"_qs, u"y"_qs);
    WriteTextValue(HKEY_CURRENT_USER, u"../../tmp/x"_qs, u"X"_qs, u"y"_qs);
    QCOMPARE(QDir(QFileInfo(store.filePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"registry.reg"_qs});
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"../../tmp/x"_qs, u"X"_qs), u"y"_qs);
}

void StoreTest::keyPathLimits_data() {
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<bool>("storable");
    const auto levels = [](int count) { return QStringList(count, u"k"_qs).join(u'\\'); };
    QTest::newRow("512 levels") << levels(512) << true;
    QTest::newRow("513 levels") << levels(513) << false;
    QTest::newRow("name of 255 characters") << u"Software\\"_qs + QString(255, u'n') << true;
    QTest::newRow("name of 256 characters") << u"Software\\"_qs + QString(256, u'n') << false;
}

// As in the registry: a key name of at most 255 characters, at most 512 levels deep.
void StoreTest::keyPathLimits() {
    QFETCH(QString, keyPath);
    QFETCH(bool, storable);
    test::TemporaryStore store;
    QCOMPARE(IsStorableKeyPath(keyPath), storable);
    WriteTextValue(HKEY_CURRENT_USER, keyPath, u"V"_qs, u"1"_qs);
    EnsureKeyExists(HKEY_CURRENT_USER, keyPath + u"\\Sub"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, keyPath, u"V"_qs),
             storable ? std::optional<QString>(u"1"_qs) : std::nullopt);
    if (!storable) {
        QVERIFY(!QFileInfo::exists(store.filePath()));
    }
}

// A key line the registry would refuse (2,041 levels in 4 KB, as a hand edit may leave
// it) is not spread into a key per level, megabytes in all, by the next write.
void StoreTest::overDeepKeyLineIsNotExpanded() {
    test::TemporaryStore store;
    const QByteArray deep = "[HKEY_CURRENT_USER\\" + QByteArrayList(2041, "a").join('\\') + "]\n";
    const QByteArray original = "REGEDIT4\n\n" + deep + "\"X\"=\"1\"\n";
    WriteFile(store.filePath(), original);
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), u"1"_qs);
    QVERIFY2(QFileInfo(store.filePath()).size() < 2 * original.size(),
             qPrintable(QString::number(QFileInfo(store.filePath()).size())));
    const QDir dir(QFileInfo(store.filePath()).absolutePath());
    const QStringList backups = dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(test::ReadFile(dir.filePath(backups[0])), original);
}

void StoreTest::deleteRoutines() {
    test::TemporaryStore store;
    EnsureKeyExists(HKEY_CURRENT_USER, u"A\\B\\C"_qs);
    RegistryDocument document = RegistryFile(store.filePath()).Read();
    QVERIFY(document.FindKey(u"HKEY_CURRENT_USER\\A\\B\\C") != nullptr);

    WriteTextValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"V"_qs, u"1"_qs);
    WriteTextValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"W"_qs, u"2"_qs);
    DeleteNamedValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"v"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"V"_qs), std::nullopt);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"W"_qs), u"2"_qs);

    DeleteKeyPath(HKEY_CURRENT_USER, u"A\\B"_qs); // has a subkey: stays
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"W"_qs), u"2"_qs);
    DeleteKeyPath(HKEY_CURRENT_USER, u"A\\B\\C"_qs);
    DeleteKeyPath(HKEY_CURRENT_USER, u"A\\B"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"A\\B"_qs, u"W"_qs), std::nullopt);
    document = RegistryFile(store.filePath()).Read();
    QVERIFY(document.FindKey(u"HKEY_CURRENT_USER\\A") != nullptr);
    QVERIFY(document.FindKey(u"HKEY_CURRENT_USER\\A\\B") == nullptr);
    DeleteKeyPath(HKEY_CURRENT_USER, QString()); // the root stays
    QVERIFY(RegistryFile(store.filePath()).Read().FindKey(u"HKEY_CURRENT_USER") != nullptr);
}

void StoreTest::garbageFileIsKeptAside() {
    test::TemporaryStore store;
    const QByteArray garbage("\x00\xff not a store file [[[\n\"=", 26);
    WriteFile(store.filePath(), garbage);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), std::nullopt);
    QCOMPARE(test::ReadFile(store.filePath()), garbage); // reading changes nothing

    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), u"1"_qs);
    const QDir dir(QFileInfo(store.filePath()).absolutePath());
    const QStringList backups = dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(test::ReadFile(dir.filePath(backups[0])), garbage);
    QCOMPARE(Mode(dir.filePath(backups[0])), 0600);
    // A file that parses is not backed up again.
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"0"_qs);
    QCOMPARE(dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files).size(), 1);
}

void StoreTest::badLinesAreSkipped_data() {
    QTest::addColumn<QByteArray>("file");
    // What RunManyCopies, on or near the bad line, reads; null for no value.
    QTest::addColumn<QString>("runManyCopies");
    // Whether a write drops something the file held, so that it is kept aside first.
    QTest::addColumn<bool>("keptAside");
    const QByteArray head = "REGEDIT4\n\n";
    const QByteArray key = "[HKEY_CURRENT_USER\\" + kKey.toUtf8() + "]\n";
    const QByteArray good = "\"TopMost\"=\"1\"\n\"RoundResult\"=\"0\"\n";
    const QByteArray file = head + key + good;
    QTest::newRow("comment after a value") << file + "\"RunManyCopies\"=\"0\" ; only one copy\n"
                                           << u"0"_qs << false;
    QTest::newRow("missing closing quote")
        << head + key + "\"TopMost\"=\"1\"\n\"RunManyCopies\"=\"0\n\"RoundResult\"=\"0\"\n"
        << QString() << true;
    QTest::newRow("line of NUL bytes")
        << head + key + "\"TopMost\"=\"1\"\n" + QByteArray(16, '\0') + "\n\"RoundResult\"=\"0\"\n"
        << QString() << false;
    QTest::newRow("64 zero bytes at the end") << file + QByteArray(64, '\0') << QString() << false;
    QTest::newRow("64 zero bytes after the last value")
        << file.chopped(1) + QByteArray(64, '\0') << QString() << false;
    QTest::newRow("CR-only line ends")
        << QByteArray(file).replace('\n', '\r') << QString() << false;
    QTest::newRow("lowercase header") << "regedit4\n\n" + key + good << QString() << false;
    QTest::newRow("value before any key")
        << head + "\"RunManyCopies\"=\"0\"\n" + key + good << QString() << true;
    // The values of a key line that cannot be read go nowhere, not to the key before.
    QTest::newRow("broken key line")
        << file + "[HKEY_CURRENT_USER\\Other\n\"RunManyCopies\"=\"0\"\n"
        << QString() << true;
    QTest::newRow("key line too deep")
        << file + "[HKEY_CURRENT_USER\\" + QByteArrayList(600, "a").join('\\') +
               "]\n\"RunManyCopies\"=\"0\"\n"
        << QString() << true;
    QTest::newRow("garbage line") << file + "this is not a value\n" << QString() << true;
}

// As regedit does, a line that cannot be read is passed over and the others are read.
void StoreTest::badLinesAreSkipped() {
    QFETCH(QByteArray, file);
    QFETCH(QString, runManyCopies);
    QFETCH(bool, keptAside);
    test::TemporaryStore store;
    WriteFile(store.filePath(), file);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"RoundResult"_qs), u"0"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"RunManyCopies"_qs),
             runManyCopies.isNull() ? std::nullopt : std::optional<QString>(runManyCopies));
    QCOMPARE(test::ReadFile(store.filePath()), file); // reading changes nothing

    WriteTextValue(HKEY_CURRENT_USER, kKey, u"SavePositionOnScreen"_qs, u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"SavePositionOnScreen"_qs), u"1"_qs);
    const QDir dir(QFileInfo(store.filePath()).absolutePath());
    const QStringList backups = dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files);
    QCOMPARE(backups.size(), keptAside ? 1 : 0);
    if (keptAside) {
        QCOMPARE(test::ReadFile(dir.filePath(backups[0])), file);
    }
    // The rewritten file has nothing left to drop.
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"SavePositionOnScreen"_qs, u"0"_qs);
    QCOMPARE(dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files).size(), backups.size());
}

void StoreTest::handEditsKeepABackup_data() {
    QTest::addColumn<QByteArray>("file");
    // A value that reads the same before and after a write: key, name and text.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const QByteArray head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n";
    // One bad byte in a UTF-8 file makes that line bad, not the whole file Windows-1251.
    QTest::newRow("one bad byte in a UTF-8 file")
        << head + "\"RoundResult\"=\"1\xa0\"\n[HKEY_CURRENT_USER\\Software\\Другая]\n"
                  "\"Единица\"=\"Метр\"\n"
        << u"Software\\Другая"_qs << u"Единица"_qs << u"Метр"_qs;
    QTest::newRow("comment line") << head + "; заметка\n\"B\"=\"2\"\n"
                                  << u"K"_qs << u"B"_qs << u"2"_qs;
    QTest::newRow("key deletion and its values")
        << head + "[-HKEY_CURRENT_USER\\Old]\n\"Gone\"=\"1\"\n[HKEY_CURRENT_USER\\K]\n\"B\"=\"2\"\n"
        << u"K"_qs << u"B"_qs << u"2"_qs;
    // Read as Wine reads it, \n is a line break: the hand-typed path is not kept as typed.
    QTest::newRow("hand-typed path with \\n") << head + "\"Path\"=\"C:\\new\\readme.txt\"\n"
                                              << u"K"_qs << u"A"_qs << u"1"_qs;
    // The key line after a hex line that ends in a backslash is a key line of its own.
    QTest::newRow("hex continuation before a key line")
        << head + "\"Bin\"=hex:01,02,\\\n[HKEY_CURRENT_USER\\Other]\n\"X\"=\"3\"\n"
        << u"Other"_qs << u"X"_qs << u"3"_qs;
}

// A write that would drop a line of a hand-edited file, or read it differently from how
// it was typed, keeps the file aside first; the values around it stay readable.
void StoreTest::handEditsKeepABackup() {
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, text);
    test::TemporaryStore store;
    WriteFile(store.filePath(), file);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, key, name), text);
    WriteTextValue(HKEY_CURRENT_USER, u"K"_qs, u"New"_qs, u"x"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, key, name), text);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs), u"1"_qs);
    const QDir dir(QFileInfo(store.filePath()).absolutePath());
    const QStringList backups = dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(test::ReadFile(dir.filePath(backups[0])), file);
    // Text that was UTF-8 stays UTF-8.
    const QByteArray written = test::ReadFile(store.filePath());
    QVERIFY2(written.startsWith("REGEDIT4\n") && written.isValidUtf8(), written.constData());
}

// A Windows-1251 file that has to take a character outside its code page becomes a
// UTF-16LE version 5 file, which regedit imports, and the file as it was is kept aside.
void StoreTest::encodingChangeKeepsABackup() {
    test::TemporaryStore store;
    const QByteArray file("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"A\"=\"\xcf\xf0\xe8\"\r\n");
    WriteFile(store.filePath(), file);
    WriteTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Han"_qs, u"漢字"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Han"_qs), u"漢字"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs), u"При"_qs);
    const QByteArray written = test::ReadFile(store.filePath());
    QVERIFY2(written.startsWith("\xff\xfe" + Utf16(u"Windows Registry Editor Version 5.00\r\n"_qs)),
             written.toHex(' ').constData());
    const QDir dir(QFileInfo(store.filePath()).absolutePath());
    const QStringList backups = dir.entryList({u"registry.reg.broken-*"_qs}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(test::ReadFile(dir.filePath(backups[0])), file);
}

// Windows-1251 text can happen to form valid UTF-8 ("п»ї" is EF BB BF): where that
// would make the rewritten file read as UTF-8, it is written as UTF-16LE version 5, so
// that every name and text reads back as it was.
void StoreTest::codePageTextThatLooksLikeUtf8() {
    test::TemporaryStore store;
    WriteFile(store.filePath(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"A\"=\"\xcf\"\r\n");
    WriteTextValue(HKEY_CURRENT_USER, u"K"_qs, u"B"_qs, u"п»їп»ї"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs), u"П"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"B"_qs), u"п»їп»ї"_qs);
    const QByteArray written = test::ReadFile(store.filePath());
    QVERIFY2(written.startsWith("\xff\xfe"), written.toHex(' ').constData());
}

// A key at the deepest level the store keeps is written once, not once per level: its
// parents are implied, as in regedit's exports.
void StoreTest::deepKeyGrowsLittle() {
    test::TemporaryStore store;
    const QByteArray deep =
        "[HKEY_CURRENT_USER\\" + QByteArrayList(kMaxKeyDepth, "abcdefg").join('\\') + "]\n";
    const QByteArray original = "REGEDIT4\n\n" + deep + "\"X\"=\"1\"\n";
    WriteFile(store.filePath(), original);
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), u"1"_qs);
    const qint64 size = QFileInfo(store.filePath()).size();
    QVERIFY2(size < original.size() + 4096, qPrintable(QString::number(size)));
    const RegistryDocument document = RegistryFile(store.filePath()).Read();
    QVERIFY(document.FindKey(u"HKEY_CURRENT_USER\\abcdefg\\abcdefg") != nullptr);
    QCOMPARE(document.FindKey(QString::fromUtf8(deep.sliced(1, deep.size() - 3)))->values.size(),
             size_t(1));
}

void StoreTest::fileIsPrivate() {
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs, u"1"_qs);
    QCOMPARE(Mode(store.filePath()), 0600);
    QCOMPARE(Mode(QFileInfo(store.filePath()).absolutePath()), 0700);
}

void StoreTest::readsWindowsExports() {
    test::TemporaryStore store;
    // A regedit export: UTF-16 with a byte-order mark, CRLF, comments, a wrapped hex
    // value (text in UTF-16LE, as such an export holds it), a default value and a
    // deleted key.
    const QString text = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "; exported\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quillmore Ostrand\\Unit Converter 3.5\\Preferences]\r\n"
        "\"TopMost\"=\"1\"\r\n"
        "@=\"default\"\r\n"
        "\"Path\"=\"C:\\\\Program Files\\\\\"\r\n"
        "\"Count\"=dword:0000002a\r\n"
        "\"Wrapped\"=hex(1):6c,00,6f,00,6e,00,67,00,20,00,74,00,65,00,78,00,74,00,20,00,74,\\\r\n"
        "  00,68,00,61,00,74,00,20,00,77,00,72,00,61,00,70,00,73,00,20,00,6f,00,6e,00,\\\r\n"
        "  00,00\r\n"
        "\r\n[-HKEY_CURRENT_USER\\Software\\Gone]\r\n\"X\"=\"y\"\r\n");
    QByteArray bytes("\xff\xfe");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    WriteFile(store.filePath(), bytes);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"TopMost"_qs), u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, QString()), u"default"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Path"_qs), u"C:\\Program Files\\"_qs);
    QCOMPARE(ReadNumberValue(HKEY_CURRENT_USER, kKey, u"Count"_qs), 42);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"Wrapped"_qs), u"long text that wraps on"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"Software\\Gone"_qs, u"X"_qs), std::nullopt);

    // A REGEDIT4 file with CRLF line ends reads the same way.
    WriteFile(store.filePath(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"A\"=\"b\"\r\n");
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"k"_qs, u"a"_qs), u"b"_qs);
}

// "Name"=- deletes a value read before it, also when its key comes back later; the
// values left keep their order, and a value set again after its deletion comes last.
void StoreTest::deletionsInAFile() {
    const std::optional<RegistryDocument> document =
        RegistryDocument::Parse("REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n"
                                "\"A\"=\"1\"\n\"B\"=\"2\"\n\"C\"=\"3\"\n\"b\"=-\n"
                                "[HKEY_CURRENT_USER\\Other]\n\"A\"=\"other\"\n"
                                "[HKEY_CURRENT_USER\\K]\n\"A\"=-\n\"Missing\"=-\n"
                                "\"A\"=\"again\"\n\"c\"=\"3b\"\n");
    QVERIFY(document.has_value());
    QCOMPARE(document->skippedLines(), size_t(0));
    const RegistryKey* key = document->FindKey(u"HKEY_CURRENT_USER\\K");
    QVERIFY(key != nullptr);
    QStringList values;
    for (const RegistryValue& value : key->values) {
        values << value.name + u'=' + QString::fromUtf8(value.data);
    }
    QCOMPARE(values, (QStringList{u"C=3b"_qs, u"A=again"_qs}));
    const RegistryKey* other = document->FindKey(u"HKEY_CURRENT_USER\\other");
    QVERIFY(other != nullptr);
    QCOMPARE(other->values.size(), size_t(1));
}

void StoreTest::encodings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    const QByteArray v4 = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n";
    const QByteArray v5 = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n";
    // "Ширина"="1", "Высота"="2": two names of the same length, in Windows-1251.
    QTest::newRow("Windows-1251 names")
        << v4 + "\"\xd8\xe8\xf0\xe8\xed\xe0\"=\"1\"\r\n\"\xc2\xfb\xf1\xee\xf2\xe0\"=\"2\"\r\n"
        << QStringList{u"Ширина"_qs, u"Высота"_qs} << QStringList{u"1"_qs, u"2"_qs};
    QTest::newRow("Windows-1251 text") << v4 + "\"A\"=\"\xcf\xf0\xe8\xe2\xe5\xf2\"\r\n"
                                       << QStringList{u"A"_qs} << QStringList{u"Привет"_qs};
    QTest::newRow("UTF-8 stays UTF-8") << v4 + "\"Ширина\"=\"Привет\"\r\n"
                                       << QStringList{u"Ширина"_qs} << QStringList{u"Привет"_qs};
    QTest::newRow("hex(1) in a version 5 export is UTF-16LE")
        << v5 + "\"MainLeft\"=hex(1):34,00,35,00,33,00,30,00,00,00\r\n"
        << QStringList{u"MainLeft"_qs} << QStringList{u"4530"_qs};
    QTest::newRow("hex(1) in a REGEDIT4 file is bytes")
        << v4 + "\"MainLeft\"=hex(1):34,35,33,30,00\r\n"
        << QStringList{u"MainLeft"_qs} << QStringList{u"4530"_qs};
    // U+FEFF is a character like any other once the file's own mark is behind us.
    QTest::newRow("hex(1) text that starts with U+FEFF")
        << v5 + "\"Mark\"=hex(1):ff,fe,61,00,00,00\r\n"
        << QStringList{u"Mark"_qs} << QStringList{u"\uFEFFa"_qs};
    QTest::newRow("UTF-16 file whose text starts with U+FEFF")
        << QByteArray("\xff\xfe") + Utf16(u"Windows Registry Editor Version 5.00\r\n\r\n"
                                          u"[HKEY_CURRENT_USER\\K]\r\n\"Mark\"=\"\uFEFFa\"\r\n"_qs)
        << QStringList{u"Mark"_qs} << QStringList{u"\uFEFFa"_qs};
}

void StoreTest::encodings() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    test::TemporaryStore store;
    WriteFile(store.filePath(), file);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, names[i]), texts[i]);
    }
    // A write keeps every value, and every value line as it was, in the file's encoding.
    WriteTextValue(HKEY_CURRENT_USER, u"K"_qs, u"New"_qs, u"x"_qs);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, names[i]), texts[i]);
    }
    const QByteArray written = test::ReadFile(store.filePath());
    for (const QByteArray& line : file.split('\n')) {
        QVERIFY2(written.contains(line), line.constData());
    }
}

namespace {

// Names and texts written through the store into a file of each form.
const QList<std::pair<QString, QString>> kFormTable = {
    {u"Ширина"_qs, u"Привет"_qs},
    {u"Tab"_qs, u"a\tb"_qs},
    {u"Lines"_qs, u"one\ntwo\r\n"_qs},
    {u"Quoted"_qs, u"say \"hi\" to C:\\dir\\"_qs},
    {u"Control"_qs, QString::fromLatin1("\x01\x1f\x7f")},
    {u"Empty"_qs, QString()},
    {u"Name\twith a tab"_qs, u"1"_qs},
};

} // namespace

// \n and \r as Wine's regedit writes them, and \xHH for a control character, are read
// back as what they stand for; any other backslash stands for itself.
void StoreTest::quotedEscapes() {
    test::TemporaryStore store;
    WriteFile(store.filePath(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n"
                                "\"Wine\"=\"one\\ntwo\\r\"\n"
                                "\"Line\\nName\"=\"1\"\n"
                                "\"Old\"=\"a\\x09b\\x7f\"\n"
                                "\"Literal\"=\"\\x41\\q\\\\\"\n");
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Wine"_qs), u"one\ntwo\r"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Line\nName"_qs), u"1"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Old"_qs), u"a\tb\x7f"_qs);
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Literal"_qs), u"\\x41\\q\\"_qs);
}

void StoreTest::formsAreKept_data() {
    QTest::addColumn<QByteArray>("file");
    // What the rewritten file holds, in its own encoding: its first line, the Cyrillic
    // name and text, and the text with a tab, which only hex(1) carries for regedit.
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("cyrillic");
    QTest::addColumn<QByteArray>("tab");
    const QString v5 = u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n"_qs;
    QTest::newRow("UTF-16LE version 5")
        << "\xff\xfe" + Utf16(v5 + u"\"Old\"=\"1\"\r\n"_qs)
        << "\xff\xfe" + Utf16(u"Windows Registry Editor Version 5.00\r\n"_qs)
        << Utf16(u"\"Ширина\"=\"Привет\"\r\n"_qs)
        << Utf16(u"\"Tab\"=hex(1):61,00,09,00,62,00\r\n"_qs);
    QTest::newRow("Windows-1251 REGEDIT4")
        << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"Old\"=\"\xc8\xec\xff\"\r\n")
        << QByteArray("REGEDIT4\r\n")
        << QByteArray("\"\xd8\xe8\xf0\xe8\xed\xe0\"=\"\xcf\xf0\xe8\xe2\xe5\xf2\"\r\n")
        << QByteArray("\"Tab\"=hex(1):61,09,62\r\n");
    QTest::newRow("UTF-8 REGEDIT4")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"Old\"=\"1\"\n")
        << QByteArray("REGEDIT4\n") << u"\"Ширина\"=\"Привет\"\n"_qs.toUtf8()
        << QByteArray("\"Tab\"=hex(1):61,09,62\n");
    QTest::newRow("UTF-8 with a byte-order mark, version 5")
        << "\xef\xbb\xbf" + v5.toUtf8() + "\"Old\"=\"1\"\r\n"
        << QByteArray("\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n")
        << u"\"Ширина\"=\"Привет\"\r\n"_qs.toUtf8()
        << QByteArray("\"Tab\"=hex(1):61,00,09,00,62,00\r\n");
    QTest::newRow("new file") << QByteArray() << QByteArray("REGEDIT4\n")
                              << u"\"Ширина\"=\"Привет\"\n"_qs.toUtf8()
                              << QByteArray("\"Tab\"=hex(1):61,09,62\n");
}

// A rewrite keeps the header, encoding and line ends the file came in, so that regedit
// reads it as before; what the form cannot hold as a quoted text goes in hex(1), in the
// form's encoding.
void StoreTest::formsAreKept() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, cyrillic);
    QFETCH(QByteArray, tab);
    test::TemporaryStore store;
    if (!file.isEmpty()) {
        WriteFile(store.filePath(), file);
    }
    for (const auto& [name, text] : kFormTable) {
        WriteTextValue(HKEY_CURRENT_USER, u"K"_qs, name, text);
    }
    for (const auto& [name, text] : kFormTable) {
        QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, name), text);
    }
    const QByteArray written = test::ReadFile(store.filePath());
    QVERIFY2(written.startsWith(firstLine), written.toHex(' ').constData());
    QVERIFY2(written.contains(cyrillic), written.toHex(' ').constData());
    QVERIFY2(written.contains(tab), written.toHex(' ').constData());
    // No escape that regedit does not know.
    QVERIFY(!written.contains("\\x") && !written.contains(Utf16(u"\\x"_qs)));
    if (!file.isEmpty()) {
        QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"Old"_qs).has_value(), true);
    }
}

void StoreTest::seesChangesMadeByOthers() {
    test::TemporaryStore store;
    WriteTextValue(HKEY_CURRENT_USER, kKey, u"RoundResult"_qs, u"1"_qs);
    QByteArray bytes = test::ReadFile(store.filePath());
    bytes.replace("\"RoundResult\"=\"1\"", "\"RoundResult\"=\"0\"");
    WriteFile(store.filePath(), bytes); // as a text editor would
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, kKey, u"RoundResult"_qs), u"0"_qs);
}

namespace {

enum class Change { Rename, RenameWithOldTime, InPlaceWithTimeRestored };

// Sets a file's modification time to `seconds` after the epoch.
bool SetTime(const QString& path, time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Change)

void StoreTest::keptDocumentSeesEveryChange_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("replaced by rename, same size") << Change::Rename;
    QTest::newRow("replaced by a file with the old time") << Change::RenameWithOldTime;
    QTest::newRow("rewritten in place, time put back") << Change::InPlaceWithTimeRestored;
}

// The parsed store is kept between reads, and given again while the file stays the
// same; a change of any kind, even one of the same size that keeps the time, is seen.
void StoreTest::keptDocumentSeesEveryChange() {
    QFETCH(Change, change);
    test::TemporaryStore store;
    const QString path = store.filePath();
    const auto text = [](int i) {
        return "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"" + QByteArray::number(i) + "\"\n";
    };
    WriteFile(path, text(0));
    QVERIFY(SetTime(path, 1000000000)); // long settled: the kept document is trusted
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs), u"0"_qs);
    const RegistryFile file(path);
    const std::shared_ptr<const RegistryDocument> first = file.Snapshot();
    QCOMPARE(file.Snapshot().get(), first.get()); // not parsed again
    for (int i = 1; i < 10; ++i) {
        switch (change) {
        case Change::Rename:
        case Change::RenameWithOldTime: {
            const QString next = path + u".next"_qs;
            WriteFile(next, text(i));
            if (change == Change::RenameWithOldTime) {
                QVERIFY(SetTime(next, 1000000000));
            }
            QVERIFY(::rename(QFile::encodeName(next).constData(),
                             QFile::encodeName(path).constData()) == 0);
            break;
        }
        case Change::InPlaceWithTimeRestored:
            WriteFile(path, text(i));
            QVERIFY(SetTime(path, 1000000000));
            break;
        }
        QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs), QString::number(i));
    }
}

void StoreTest::symlinkedStoreKeepsItsLink() {
    test::TemporaryStore store;
    const QString elsewhere = store.configHome() + u"/dotfiles/registry.reg"_qs;
    WriteFile(elsewhere, "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"old\"\n");
    QDir().mkpath(QFileInfo(store.filePath()).absolutePath());
    QVERIFY(QFile::link(u"../dotfiles/registry.reg"_qs, store.filePath()));
    WriteTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs, u"new"_qs);
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    QVERIFY(test::ReadFile(elsewhere).contains("\"A\"=\"new\""));
    QCOMPARE(ReadTextValue(HKEY_CURRENT_USER, u"K"_qs, u"A"_qs), u"new"_qs);
}

void StoreTest::documentRoundTrip() {
    RegistryDocument document;
    RegistryKey& key = document.CreateKey(u"HKEY_CURRENT_USER\\A]b\\[c");
    RegistryDocument::SetValue(key, u"bin"_qs, kTypeBinary, QByteArray(200, '\x5a'));
    RegistryDocument::SetValue(key, u"multi"_qs, 7, QByteArray("a\0b\0\0", 5));
    RegistryDocument::SetValue(key, u"short dword"_qs, kTypeNumber, QByteArray("\x01\x02", 2));
    RegistryDocument::SetValue(key, u"bad utf8"_qs, kTypeText, QByteArray("\xc3\x28", 2));
    RegistryDocument::SetValue(key, u"odd type"_qs, 0x12345, QByteArray());
    RegistryDocument::SetValue(key, QString(), kTypeText, QByteArray("default"));
    const std::optional<RegistryDocument> parsed = RegistryDocument::Parse(document.Serialize());
    QVERIFY(parsed.has_value());
    QVERIFY(*parsed == document);
    QCOMPARE(parsed->Serialize(), document.Serialize());
}

QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
