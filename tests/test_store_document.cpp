// The store's document on its own: how key lines and their parents are kept, found,
// deleted and written back, and what a file of deep keys costs in memory.

#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

using namespace uc::prefs;

namespace {

RegistryDocument Parsed(const QByteArray& text) {
    std::optional<RegistryDocument> document = RegistryDocument::Parse(text);
    return document ? std::move(*document) : RegistryDocument();
}

// The heap in use, as the C library counts it.
qint64 HeapInUse() {
    return qint64(mallinfo2().uordblks);
}

} // namespace

class StoreDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void keyLinesAreWrittenAsTyped_data();
    void keyLinesAreWrittenAsTyped();
    void deletingAKeyKeepsTheOthers();
    void deepKeysTakeMemoryOfTheFileSize();
    void bigFilesReadAsParsed();
};

// A key line may spell an existing parent in another case. The keys it adds keep the
// path as it was typed; the ones that already existed keep theirs, and every one is
// found whatever the case.
void StoreDocumentTest::keyLinesAreWrittenAsTyped_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("parent in another case")
        << QByteArray(
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\n[hkey_current_user\\a\\B]\n\"v\"=\"1\"\n")
        << QByteArray(
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\n[hkey_current_user\\a\\B]\n\"v\"=\"1\"\n")
        << QStringList{u"HKEY_CURRENT_USER\\A\\B"_qs, u"hkey_current_user\\a\\b"_qs};
    QTest::newRow("implied parents in another case")
        << QByteArray(
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\A\\B\\C]\n\n[HKEY_CURRENT_USER\\a\\b\\c\\D\\E]\n"
               "\n[HKEY_CURRENT_USER\\A\\b\\X\\Y]\n\"v\"=\"1\"\n")
        << QByteArray(
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\A\\B\\C]\n\n[HKEY_CURRENT_USER\\a\\b\\c\\D\\E]\n"
               "\n[HKEY_CURRENT_USER\\A\\b\\X\\Y]\n\"v\"=\"1\"\n")
        << QStringList{u"HKEY_CURRENT_USER\\A\\B\\C\\D"_qs, u"HKEY_CURRENT_USER\\a\\B\\x"_qs};
    QTest::newRow("Cyrillic in another case")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Ключ]\n\"a\"=\"1\"\n\n[HKEY_CURRENT_USER\\"
                      "КЛЮЧ\\Ёлка]\n\n[HKEY_CURRENT_USER\\ключ\\ЁЛКА\\Ель]\n")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Ключ]\n\"a\"=\"1\"\n\n[HKEY_CURRENT_USER\\"
                      "КЛЮЧ\\Ёлка]\n\n[HKEY_CURRENT_USER\\ключ\\ЁЛКА\\Ель]\n")
        << QStringList{u"HKEY_CURRENT_USER\\ключ\\ёлка\\ЕЛЬ"_qs};
    QTest::newRow("same case: parents implied")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\n[HKEY_CURRENT_USER\\A\\B]\n\n"
                      "[HKEY_CURRENT_USER\\A\\B\\C]\n\"v\"=\"1\"\n\n[HKEY_CURRENT_USER\\A\\D]\n")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\A\\B\\C]\n\"v\"=\"1\"\n\n"
                      "[HKEY_CURRENT_USER\\A\\D]\n")
        << QStringList{u"HKEY_CURRENT_USER\\a\\b"_qs, u"HKEY_CURRENT_USER\\a\\d"_qs};
    QTest::newRow("a key comes back later")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\A\\B]\n\n[HKEY_CURRENT_USER\\C]\n\n"
                      "[HKEY_CURRENT_USER\\a]\n\"v\"=\"1\"\n\n[HKEY_CURRENT_USER\\A\\b\\E]\n")
        << QByteArray(
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"1\"\n\n[HKEY_CURRENT_USER\\A\\B]\n\n"
               "[HKEY_CURRENT_USER\\C]\n\n[HKEY_CURRENT_USER\\A\\b\\E]\n")
        << QStringList{u"HKEY_CURRENT_USER\\A\\B\\e"_qs};
}

void StoreDocumentTest::keyLinesAreWrittenAsTyped() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, found);
    const RegistryDocument document = Parsed(file);
    QCOMPARE(document.Serialize(), written);
    QCOMPARE(Parsed(written), document);
    for (const QString& path : found) {
        QVERIFY2(document.FindKey(path) != nullptr, qPrintable(path));
    }
}

// Deleting a key moves the ones after it: each still finds its parent, and the file
// still names every key by its own path.
void StoreDocumentTest::deletingAKeyKeepsTheOthers() {
    RegistryDocument document;
    for (const QString& path :
         {u"R\\A"_qs, u"R\\A\\B"_qs, u"R\\C"_qs, u"R\\C\\D"_qs, u"R\\C\\D\\E"_qs, u"R\\F"_qs}) {
        RegistryDocument::SetValue(document.CreateKey(path), u"v"_qs, kTypeText, path.toUtf8());
    }
    QVERIFY(!document.DeleteKey(u"R\\C"_qs)); // it has subkeys
    QVERIFY(document.DeleteKey(u"r\\a\\b"_qs));
    QVERIFY(!document.DeleteKey(u"R\\A\\B"_qs));
    QVERIFY(!document.DeleteKey(u"R\\C\\D"_qs));
    QVERIFY(document.DeleteKey(u"R\\C\\D\\E"_qs));
    const RegistryKey* key = document.FindKey(u"R\\c\\d"_qs);
    QVERIFY(key != nullptr);
    QCOMPARE(document.PathOf(*key), u"R\\C\\D"_qs);
    RegistryDocument::SetValue(document.CreateKey(u"R\\C\\D\\G"_qs), u"v"_qs, kTypeText, "G");
    QCOMPARE(document.Serialize(), QByteArray("REGEDIT4\n\n[R\\A]\n\"v\"=\"R\\\\A\"\n\n"
                                              "[R\\C]\n\"v\"=\"R\\\\C\"\n\n"
                                              "[R\\C\\D]\n\"v\"=\"R\\\\C\\\\D\"\n\n"
                                              "[R\\F]\n\"v\"=\"R\\\\F\"\n\n"
                                              "[R\\C\\D\\G]\n\"v\"=\"G\"\n"));
    QVERIFY(document.DeleteKey(u"R\\C\\D\\G"_qs));
    QVERIFY(document.DeleteKey(u"R\\C\\D"_qs));
    QVERIFY(document.DeleteKey(u"R\\C"_qs));
    QCOMPARE(document.keys().size(), size_t(3));
    QVERIFY(document.FindKey(u"R\\F"_qs) != nullptr);
    QVERIFY(document.FindKey(u"R\\C"_qs) == nullptr);
}

// Every level of a deep key line is a key of its own. A key holds its own name, not its
// whole path, so that 100 lines 512 levels deep (400 KB) take a few megabytes, not the
// hundreds that their paths in full would.
void StoreDocumentTest::deepKeysTakeMemoryOfTheFileSize() {
    QByteArray file("REGEDIT4\n");
    for (int i = 0; i < 100; ++i) {
        file += "\n[HKEY_CURRENT_USER\\K" + QByteArray::number(i) + '\\' +
                QByteArrayList(kMaxKeyDepth - 1, "abcdefg").join('\\') + "]\n\"v\"=\"1\"\n";
    }
    const qint64 before = HeapInUse();
    const RegistryDocument document = Parsed(file);
    const qint64 used = HeapInUse() - before;
    QCOMPARE(document.keys().size(), size_t(1 + 100 * kMaxKeyDepth));
    QVERIFY2(used < 16 * file.size(),
             qPrintable(u"%1 bytes for a file of %2"_qs.arg(used).arg(file.size())));
    QCOMPARE(document.Serialize(), file);
}

// The store file gives its memory back while it is parsed, a megabyte at a time. Lines
// that straddle those steps, hex data over many lines and a key line that ends such
// data read as from the bytes kept whole, on a read and on a write.
void StoreDocumentTest::bigFilesReadAsParsed() {
    // Key lines longer than a page, each ending the hex data before it, so that the
    // line read ahead starts pages before where reading has come to.
    const QByteArray level(200, 'L');
    QByteArray file("REGEDIT4\r\n\r\n");
    for (int i = 0; file.size() < 5 * (1 << 20); ++i) {
        file += "[HKEY_CURRENT_USER\\K" + QByteArray::number(i) + '\\' +
                QByteArrayList(40, level).join('\\') + "]\r\n";
        if (i % 3 == 0) {
            file += "\"t\"=\"" + QByteArray(i % 5000, char('a' + i % 26)) + "\"\r\n";
        }
        file += "\"h\"=hex:" + QByteArray(2000 + i % 100, '\x5a').toHex(',') +
                ",\\\r\n  01,\\\r\n  02,\\\r\n";
    }
    const RegistryDocument whole = Parsed(file);
    QVERIFY(whole.keys().size() > 10000);
    QVERIFY(whole.skippedLines() > 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"registry.reg"_qs);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const RegistryDocument read = RegistryFile(path).Read();
    QCOMPARE(read.skippedLines(), whole.skippedLines());
    QVERIFY(read == whole);
    // A write with lines it cannot keep (the data ended by key lines) keeps the file aside
    // as it was.
    QVERIFY(RegistryFile(path).Update([](RegistryDocument& document) {
        RegistryDocument::SetValue(document.CreateKey(u"HKEY_CURRENT_USER\\New"_qs), u"v"_qs,
                                   kTypeText, "1");
        return true;
    }));
    RegistryDocument changed = whole;
    RegistryDocument::SetValue(changed.CreateKey(u"HKEY_CURRENT_USER\\New"_qs), u"v"_qs, kTypeText,
                               "1");
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), changed.Serialize());
    const QStringList kept = QDir(folder.path()).entryList({u"registry.reg.broken-*"_qs});
    QCOMPARE(kept.size(), 1);
    QFile copy(folder.filePath(kept.front()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll() == file);
}

QTEST_GUILESS_MAIN(StoreDocumentTest)
#include "test_store_document.moc"
