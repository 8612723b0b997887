// The store in a folder that holds links, hard links and files of other owners, with
// real files and real links. The folder's owner keeps a linked store working, and the
// single-copy lock sits beside the store's target. Root working on a user's folder
// (sudo that keeps HOME) follows no link there, changes the owner, mode or bytes of no
// file outside the folder, and leaves a store alone that the user's group or everyone
// may write, or that belongs to someone else.

#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"
#include "support/StoreWriter.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace uc;

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Owner, group, mode, link count and bytes of what a path names, links followed.
QByteArray Describe(const QString& path) {
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0) {
        return "missing";
    }
    return QByteArray::number(st.st_uid) + ':' + QByteArray::number(st.st_gid) + ' ' +
           QByteArray::number(st.st_mode, 8) + " links " + QByteArray::number(st.st_nlink) + '\n' +
           test::ReadFile(path);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

ino_t Inode(int fd) {
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 ? st.st_ino : 0;
}

constexpr char kStoreText[] = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmore\\UnitConverter\\"
                              "Settings]\n\"RoundResult\"=\"1\"\n";

// What the user plants in the config folder before root starts.
enum class Plant {
    LockLinkedOut,     // running.lock: a symbolic link to a file of root's
    LockHardLinkedOut, // running.lock: a hard link to a file of root's
    StoreLinkedOut,    // registry.reg: a symbolic link to a file of root's
    StoreHardLinkedOut,
    StoreMode0666,
    StoreMode0660,
    StoreMode0620,
    StoreOfRoot,     // registry.reg in the user's folder, but root's
    FolderLinkedOut, // the store's folder: a link to a folder of root's
};

} // namespace

Q_DECLARE_METATYPE(Plant)

class StoreLinksTest : public QObject {
    Q_OBJECT

private slots:
    void linkedStoreWorksForItsOwner();
    void lockSitsBesideTheStoresTarget();
    void rootTouchesNothingOutside_data();
    void rootTouchesNothingOutside();
    void cleanupTestCase();

private:
    // The unprivileged user made for the root test, made on first use.
    bool MakeUser();
    QString userName_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// A dotfile setup: the store is a link into another folder. A write lands in the link's
// target, and the link stays.
void StoreLinksTest::linkedStoreWorksForItsOwner() {
    test::TemporaryStore store;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + u"/store.reg"_qs;
    QVERIFY(QDir().mkpath(QFileInfo(store.filePath()).absolutePath()));
    QVERIFY(QFile::link(target, store.filePath()));
    prefs::WritePreference(prefs::kRoundResult, u"0"_qs);
    QCOMPARE(prefs::ReadPreference(prefs::kRoundResult), u"0"_qs);
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    QVERIFY(test::ReadFile(target).contains("\"RoundResult\"=\"0\""));
}

// Two config folders whose stores link to one file share one store, and so one lock:
// otherwise both would start a copy where only one may run.
void StoreLinksTest::lockSitsBesideTheStoresTarget() {
    QTemporaryDir shared;
    const QString target = shared.path() + u"/registry.reg"_qs;
    QVERIFY(WriteFile(target, kStoreText));
    ino_t inodes[2] = {};
    for (ino_t& inode : inodes) {
        test::TemporaryStore store;
        QVERIFY(QDir().mkpath(QFileInfo(store.filePath()).absolutePath()));
        QVERIFY(QFile::link(target, store.filePath()));
        const int fd = prefs::OpenInStoreDirectory(u"running.lock"_qs);
        inode = Inode(fd);
        ::close(fd);
    }
    QVERIFY(inodes[0] != 0);
    QCOMPARE(inodes[1], inodes[0]);
    QVERIFY(QFile::exists(shared.path() + u"/running.lock"_qs));
}

bool StoreLinksTest::MakeUser() {
    if (!userName_.isEmpty()) {
        return true;
    }
    const QString useradd = QStandardPaths::findExecutable(u"useradd"_qs);
    if (useradd.isEmpty()) {
        return false;
    }
    const QString name = u"ucstore%1"_qs.arg(::getpid());
    if (QProcess::execute(useradd, {u"--system"_qs, u"--no-create-home"_qs, u"--shell"_qs,
                                    u"/usr/sbin/nologin"_qs, name}) != 0) {
        return false;
    }
    userName_ = name;
    const passwd* pw = ::getpwnam(Native(name).constData());
    if (pw == nullptr) {
        return false;
    }
    uid_ = pw->pw_uid;
    gid_ = pw->pw_gid;
    return true;
}

void StoreLinksTest::cleanupTestCase() {
    if (!userName_.isEmpty()) {
        QProcess::execute(u"userdel"_qs, {userName_});
    }
}

void StoreLinksTest::rootTouchesNothingOutside_data() {
    QTest::addColumn<Plant>("plant");
    // Whether root refuses the store, and so says so and writes nothing.
    QTest::addColumn<bool>("refused");
    QTest::newRow("running.lock links to root's file") << Plant::LockLinkedOut << false;
    QTest::newRow("running.lock hard link to root's file") << Plant::LockHardLinkedOut << false;
    QTest::newRow("registry.reg links to root's file") << Plant::StoreLinkedOut << true;
    QTest::newRow("registry.reg hard link to root's file") << Plant::StoreHardLinkedOut << true;
    QTest::newRow("registry.reg of mode 0666") << Plant::StoreMode0666 << true;
    QTest::newRow("registry.reg of mode 0660") << Plant::StoreMode0660 << true;
    QTest::newRow("registry.reg of mode 0620") << Plant::StoreMode0620 << true;
    QTest::newRow("registry.reg of root's") << Plant::StoreOfRoot << true;
    QTest::newRow("store folder links to root's folder") << Plant::FolderLinkedOut << true;
}

// Root (sudo that keeps HOME, as CI runs the suite) opens the lock and writes a value in
// a user's folder where the user planted links: no file outside the folder changes, and
// a store that root refuses stays as it was, with one message saying why.
void StoreLinksTest::rootTouchesNothingOutside() {
    QFETCH(Plant, plant);
    QFETCH(bool, refused);
    if (::geteuid() != 0) {
        QSKIP("runs where the suite runs as root (as CI does): it makes a user and plants "
              "links in that user's folder");
    }
    QVERIFY2(MakeUser(), "useradd could not make a user");

    test::TemporaryStore store;
    QTemporaryDir outsideDir; // root's, beside the user's config folder
    const QString outside = outsideDir.path() + u"/roots-file"_qs;
    QVERIFY(WriteFile(outside, kStoreText)); // the attacker's best case: it parses
    QVERIFY(::chmod(Native(outside).constData(), 0640) == 0);
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QString lockPath = folder + u"/running.lock"_qs;
    const QString storePath = store.filePath();

    switch (plant) {
    case Plant::LockLinkedOut:
        QVERIFY(QFile::link(outside, lockPath));
        break;
    case Plant::LockHardLinkedOut:
        QVERIFY(::link(Native(outside).constData(), Native(lockPath).constData()) == 0);
        break;
    case Plant::StoreLinkedOut:
        QVERIFY(QFile::link(outside, storePath));
        break;
    case Plant::StoreHardLinkedOut:
        QVERIFY(::link(Native(outside).constData(), Native(storePath).constData()) == 0);
        break;
    case Plant::StoreMode0666:
    case Plant::StoreMode0660:
    case Plant::StoreMode0620:
    case Plant::StoreOfRoot:
        QVERIFY(WriteFile(storePath, kStoreText));
        break;
    case Plant::FolderLinkedOut:
        // Root's own folder, holding root's store: the outside file.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::rename(outside, outsideDir.path() + u"/registry.reg"_qs));
        QVERIFY(QFile::link(outsideDir.path() + u"/registry.reg"_qs, outside));
        QVERIFY(QFile::link(outsideDir.path(), folder));
        break;
    }
    // Everything in the config home becomes the user's but the outside file, and links
    // are handed over themselves, never their targets.
    const QStringList handedOver =
        plant == Plant::FolderLinkedOut
            ? QStringList{store.configHome(), folder}
            : QStringList{store.configHome(), folder, lockPath, storePath};
    for (const QString& path : handedOver) {
        struct stat st {};
        const bool planted = ::lstat(Native(path).constData(), &st) == 0;
        if (planted && (!S_ISREG(st.st_mode) || st.st_nlink == 1)) {
            QVERIFY(::lchown(Native(path).constData(), uid_, gid_) == 0);
        }
    }
    const mode_t mode = plant == Plant::StoreMode0666   ? 0666
                        : plant == Plant::StoreMode0660 ? 0660
                        : plant == Plant::StoreMode0620 ? 0620
                                                        : 0600;
    if (plant >= Plant::StoreMode0666) {
        QVERIFY(::chmod(Native(storePath).constData(), mode) == 0);
    }
    if (plant == Plant::StoreOfRoot) {
        QVERIFY(::chown(Native(storePath).constData(), 0, 0) == 0);
    }
    const QByteArray outsideBefore = Describe(outside);
    const QStringList outsideEntries =
        QDir(outsideDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray storeBefore = Describe(storePath);

    if (refused) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"store.*refused|refus.*store"_qs));
    }
    // What the window does at start-up and at Ok.
    const int lock = prefs::OpenInStoreDirectory(u"running.lock"_qs);
    if (lock >= 0) {
        ::close(lock);
    }
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    prefs::WritePreference(prefs::kRoundResult, u"0"_qs);
    // The store's own command, as root, too.
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_qs, store.configHome());
    writer.setProcessEnvironment(environment);
    writer.start(test::StoreWriterPath(), {u"write"_qs, u"RoundResult"_qs, u"0"_qs});
    QVERIFY(writer.waitForFinished(10000));

    QCOMPARE(Describe(outside), outsideBefore);
    QCOMPARE(
        QDir(outsideDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        outsideEntries);
    if (refused) {
        QCOMPARE(Describe(storePath), storeBefore);
        QVERIFY2(writer.readAllStandardError().contains("refus"),
                 "the command line does not say why it refused the store");
    } else {
        QCOMPARE(prefs::ReadPreference(prefs::kRoundResult), u"0"_qs);
    }
}

QTEST_GUILESS_MAIN(StoreLinksTest)
#include "test_store_links.moc"
