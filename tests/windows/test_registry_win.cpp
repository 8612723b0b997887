// The store routines on the real registry (Wine's, in the cross build's tests), under a
// temporary key that stands in for HKEY_CURRENT_USER.
#include "prefs/Registry.h"
#include "support/TemporaryStore.h"

#include <QTest>

#include <windows.h>

using namespace uc;
using namespace uc::prefs;

namespace {

// The routines' name for the root; windows.h takes HKEY_CURRENT_USER for its own.
constexpr RootKey kUser = RootKey::CurrentUser;
// The path handed to the routines and to the raw helpers below. While the store lives,
// HKEY_CURRENT_USER points at its temporary key, so KeyExists and SetRaw reach this path below
// that key, never the user's real values.
const QString kKey = QStringLiteral("Software\\Quillmore Ostrand\\Unit Converter 3.5\\Preferences");

// QString holds UTF-16 and wchar_t is 16 bits on Windows, so the buffer passes as a wide string;
// the pointer is good only while the QString lives.
const wchar_t* Wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// Asks for read access only to learn whether the key is there, and closes the handle at once.
bool KeyExists(const QString& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(path), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// Stores raw bytes under a value, as another program might have written them.
void SetRaw(const QString& name, DWORD type, const QByteArray& data) {
    HKEY key = nullptr;
    // Makes any missing keys on the path. On failure QCOMPARE returns from this helper and marks
    // the running test failed.
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, Wide(kKey), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                             &key, nullptr),
             LONG(ERROR_SUCCESS));
    // The byte count is exactly data.size(), and no terminator is added, so each data row decides
    // whether the reader meets a NUL at all.
    QCOMPARE(RegSetValueExW(key, Wide(name), 0, type,
                            reinterpret_cast<const BYTE*>(data.constData()), DWORD(data.size())),
             LONG(ERROR_SUCCESS));
    RegCloseKey(key);
}

// Two bytes per UTF-16 unit and no terminator: "12,5" gives 8 bytes.
QByteArray Utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The four bytes are copied in memory order, low byte first on Windows, so Dword(0x0102).left(2)
// is the bytes 02 01.
QByteArray Dword(quint32 number) {
    return QByteArray(reinterpret_cast<const char*>(&number), 4);
}

} // namespace

class RegistryWinTest : public QObject {
    Q_OBJECT

private slots:
    // A new temporary key for each test function and each data row, so none sees another's values;
    // that is why a test can begin by checking that kKey is absent.
    void init() { store_.emplace(); }
    void cleanup() { store_.reset(); }

    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void missingKeyReadsNothingAndCreatesNothing();
    void storedBytesRead_data();
    void storedBytesRead();
    void numbersAndTextsKeepTheirType();
    void writeReplacesAnotherType();
    void severalValuesAtOnce();
    void deletes();
    void refusedPaths_data();
    void refusedPaths();

private:
    // Kept in an optional so init and cleanup can build and drop the non-copyable store around
    // each test.
    std::optional<test::TemporaryStore> store_;
};

void RegistryWinTest::writtenTextReadsBack_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << u"4530"_qs;
    QTest::newRow("negative, comma") << u"-1500,5"_qs;
    // A null QString: it must still read back as a present value, not as nullopt.
    QTest::newRow("empty") << QString();
    QTest::newRow("Cyrillic") << u"Метр"_qs;
}

void RegistryWinTest::writtenTextReadsBack() {
    QFETCH(QString, text);
    QVERIFY(!KeyExists(kKey));
    // The first write makes every key on the path.
    WriteTextValue(kUser, kKey, u"MainLeft"_qs, text);
    QVERIFY(KeyExists(kKey));
    const std::optional<QString> read = ReadTextValue(kUser, kKey, u"MainLeft"_qs);
    QVERIFY(read.has_value()); // the empty text too: it is no missing value
    QCOMPARE(*read, text);
    // Names are the registry's: case does not matter.
    QCOMPARE(ReadTextValue(kUser, kKey.toUpper(), u"mainleft"_qs), read);
}

void RegistryWinTest::missingKeyReadsNothingAndCreatesNothing() {
    QCOMPARE(ReadTextValue(kUser, kKey, u"TopMost"_qs), std::nullopt);
    // A missing number reads as 0, the same as a stored zero.
    QCOMPARE(ReadNumberValue(kUser, kKey, u"TopMost"_qs), 0);
    // Even the first key below Software must not have been made by the reads.
    QVERIFY(!KeyExists(u"Software\\Quillmore Ostrand"_qs));
    WriteTextValue(kUser, kKey, u"TopMost"_qs, u"1"_qs);
    // The key exists now, but this value does not: still nullopt.
    QCOMPARE(ReadTextValue(kUser, kKey, u"RoundResult"_qs), std::nullopt);
}

void RegistryWinTest::storedBytesRead_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("without terminator") << Utf16(u"12,5"_qs) << u"12,5"_qs;
    QTest::newRow("with terminator") << Utf16(u"12,5"_qs).append(2, '\0') << u"12,5"_qs;
    // The text ends at the first NUL: bytes of "12", two zero bytes, then "34" read as "12".
    QTest::newRow("NUL in the middle")
        << Utf16(u"12"_qs).append(2, '\0').append(Utf16(u"34"_qs)) << u"12"_qs;
    // No bytes at all give an empty text that is still present.
    QTest::newRow("size 0") << QByteArray() << QString();
    // Another program's odd byte count: the whole characters are the text.
    QTest::newRow("odd size") << Utf16(u"ab"_qs).append('c') << u"ab"_qs;
}

void RegistryWinTest::storedBytesRead() {
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    SetRaw(u"Value"_qs, REG_SZ, data);
    const std::optional<QString> read = ReadTextValue(kUser, kKey, u"Value"_qs);
    QVERIFY(read.has_value());
    QCOMPARE(*read, expected);
}

void RegistryWinTest::numbersAndTextsKeepTheirType() {
    WriteNumberValue(kUser, kKey, u"Number"_qs, -7);
    WriteTextValue(kUser, kKey, u"Text"_qs, u"5"_qs);
    QCOMPARE(ReadNumberValue(kUser, kKey, u"Number"_qs), -7);
    // A DWORD is not turned into its digits when read as text.
    QCOMPARE(ReadTextValue(kUser, kKey, u"Number"_qs), std::nullopt);
    QCOMPARE(ReadNumberValue(kUser, kKey, u"Text"_qs), 0);
    // Eight bytes do not fit the four-byte buffer; two fill its low bytes.
    SetRaw(u"Long"_qs, REG_DWORD, Dword(5) + Dword(6));
    QCOMPARE(ReadNumberValue(kUser, kKey, u"Long"_qs), 0);
    SetRaw(u"Short"_qs, REG_DWORD, Dword(0x0102).left(2));
    // The bytes 02 01 fill the low half and the upper half stays zero, giving 0x0102, that is 258.
    QCOMPARE(ReadNumberValue(kUser, kKey, u"Short"_qs), 0x0102);
    SetRaw(u"Binary"_qs, REG_BINARY, Utf16(u"1"_qs));
    // REG_BINARY is not taken as text even when its bytes are UTF-16.
    QCOMPARE(ReadTextValue(kUser, kKey, u"Binary"_qs), std::nullopt);
}

void RegistryWinTest::writeReplacesAnotherType() {
    WriteNumberValue(kUser, kKey, u"TopMost"_qs, 1);
    WriteTextValue(kUser, kKey, u"TopMost"_qs, u"0"_qs);
    QCOMPARE(ReadTextValue(kUser, kKey, u"TopMost"_qs), u"0"_qs);
    // Reading 0 as a number shows the text write replaced the DWORD instead of sitting beside it.
    QCOMPARE(ReadNumberValue(kUser, kKey, u"TopMost"_qs), 0);
}

void RegistryWinTest::severalValuesAtOnce() {
    WriteTextValues(kUser, kKey, {{u"MainLeft"_qs, u"15"_qs}, {u"MainTop"_qs, u""_qs}});
    const std::vector<std::optional<QString>> read =
        ReadTextValues(kUser, kKey, {u"MainLeft"_qs, u"MainTop"_qs, u"TopMost"_qs});
    // One result per asked name, in the asked order, with missing names included.
    QCOMPARE(read.size(), std::size_t(3));
    QCOMPARE(read[0], u"15"_qs);
    QCOMPARE(read[1], QString());
    QVERIFY(read[1].has_value());
    QCOMPARE(read[2], std::nullopt);
}

void RegistryWinTest::deletes() {
    WriteTextValue(kUser, kKey, u"A"_qs, u"1"_qs);
    WriteTextValue(kUser, kKey, u"B"_qs, u"2"_qs);
    DeleteNamedValue(kUser, kKey, u"A"_qs);
    QCOMPARE(ReadTextValue(kUser, kKey, u"A"_qs), std::nullopt);
    QCOMPARE(ReadTextValue(kUser, kKey, u"B"_qs), u"2"_qs);
    // A key with subkeys stays; a key without goes with its values.
    DeleteKeyPath(kUser, u"Software\\Quillmore Ostrand"_qs);
    QCOMPARE(ReadTextValue(kUser, kKey, u"B"_qs), u"2"_qs);
    DeleteKeyPath(kUser, kKey);
    QVERIFY(!KeyExists(kKey));
    // Deleting kKey leaves its parent in place.
    QVERIFY(KeyExists(u"Software\\Quillmore Ostrand\\Unit Converter 3.5"_qs));
    // The root itself is never deleted.
    DeleteKeyPath(kUser, QString());
    QVERIFY(KeyExists(u"Software"_qs));
}

void RegistryWinTest::refusedPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("doubled backslash") << u"Software\\\\Quillmore"_qs;
    QTest::newRow("trailing backslash") << u"Software\\Quillmore\\"_qs;
    QTest::newRow("line break") << u"Software\\Quill\nmore"_qs;
    // 256 characters, one more than a registry key name may hold.
    QTest::newRow("name of 256") << (u"Software\\"_qs + QString(256, u'k'));
}

void RegistryWinTest::refusedPaths() {
    QFETCH(QString, path);
    QVERIFY(!IsStorableKeyPath(path));
    WriteTextValue(kUser, path, u"Value"_qs, u"1"_qs);
    QCOMPARE(ReadTextValue(kUser, path, u"Value"_qs), std::nullopt);
    // Not even the storable prefix was created, so a path is refused before any key on it is made.
    QVERIFY(!KeyExists(u"Software\\Quillmore"_qs));
}

// No widgets are used, so a core application suffices.
QTEST_GUILESS_MAIN(RegistryWinTest)
#include "test_registry_win.moc"
