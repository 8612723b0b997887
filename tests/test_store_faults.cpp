// The store under faults: writers killed at random while others read, a full disk, a
// folder that cannot be written, a store path that is a folder or a link, and store
// files that cannot be read or written or are no regular file.

#include "prefs/Preferences.h"
#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"
#include "support/FolderLockHolder.h"
#include "support/StoreFile.h"
#include "support/StoreWriter.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace uc;

namespace {

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The last number a looping writer acknowledged in its file, 0 before the first.
long Acknowledged(const QString& path) {
    return test::ReadFile(path).trimmed().toLong();
}

QString Name(int i) {
    return u"Counter%1"_qs.arg(i);
}

QString AckFile(const test::TemporaryStore& store, int i) {
    return store.configHome() + u"/ack%1"_qs.arg(i);
}

// The unprivileged user that tests run as under root.
constexpr uid_t kUser = 65534;

// Hands everything in the config folder to the unprivileged user. False when that
// cannot be done.
bool GiveToUser(const test::TemporaryStore& store) {
    return QProcess::execute(u"chown"_qs, {u"-R"_qs, u"65534:65534"_qs, store.configHome()}) == 0;
}

// Sets `writer` up to run the store writer with `arguments`. Root reads and writes
// anything, so under root the store is handed to an unprivileged user (unless
// `handOver` is false) and the writer runs as that user. False when that cannot be
// done.
bool PrepareWriter(QProcess& writer, const test::TemporaryStore& store,
                   const QStringList& arguments, bool handOver = true) {
    if (::geteuid() != 0) {
        writer.setProgram(test::StoreWriterPath());
        writer.setArguments(arguments);
        return true;
    }
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
    if (setpriv.isEmpty() || (handOver && !GiveToUser(store))) {
        return false;
    }
    writer.setProgram(setpriv);
    writer.setArguments(QStringList{u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs,
                                    test::StoreWriterPath()} +
                        arguments);
    return true;
}

// What sits at a path, links followed: kind, permissions, owner, device and contents.
QByteArray Describe(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return "missing";
    }
    QByteArray text = QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(st.st_uid) +
                      ' ' + QByteArray::number(static_cast<qulonglong>(st.st_rdev));
    if (S_ISREG(st.st_mode)) {
        text += '\n' + test::ReadFile(path);
    }
    return text;
}

enum class StoreKind {
    Unreadable,
    ReadOnly,
    ReadOnlyForRoot,
    OtherOwner,
    Fifo,
    DeviceLink,
    Socket
};

// What the user's config folder holds when root writes to the store.
enum class UsersStore { File, FileWithBadLine, Folder, ConfigOnly };

// Every entry under `folder`, with its owner, group and permissions, and what is wrong
// with it: not the owner and group given.
QStringList WrongOwners(const QString& folder, uid_t owner) {
    QStringList wrong;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid != owner ||
            st.st_gid != owner) {
            wrong << u"%1 %2:%3"_qs.arg(path).arg(st.st_uid).arg(st.st_gid);
        }
    }
    return wrong;
}

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

Q_DECLARE_METATYPE(StoreKind)
Q_DECLARE_METATYPE(UsersStore)

class StoreFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(test::StoreWriterPath()), "UC_STORE_WRITER not set");
    }
    void writersKilledWhileOthersRead();
    void fullDiskKeepsTheOldFile();
    void unwritableFolderKeepsTheOldFile();
    void storePathThatIsAFolder();
    void danglingLinkGetsItsTarget();
    void stoppedWriterNeverHangsAnother();
    void unusableStoreFilesAreLeftAlone_data();
    void unusableStoreFilesAreLeftAlone();
    void rewriteKeepsOwnerAndMode_data();
    void rewriteKeepsOwnerAndMode();

private:
    int socket_ = -1;
};

void StoreFaultsTest::writersKilledWhileOthersRead() {
    test::TemporaryStore store;
    constexpr int kWriters = 3;
    constexpr int kReaders = 2;
    constexpr int kRounds = 10;
    prefs::WritePreference(u"Keep", u"kept"_qs);

    QList<QProcess*> readers;
    for (int r = 0; r < kReaders; ++r) {
        auto* reader = new QProcess(this);
        reader->start(test::StoreWriterPath(), {u"watch"_qs});
        QVERIFY(reader->waitForStarted());
        readers << reader;
    }
    long acknowledged[kWriters] = {};
    int kills = 0;
    for (int round = 0; round < kRounds; ++round) {
        QList<QProcess*> writers;
        for (int w = 0; w < kWriters; ++w) {
            // Each writer counts from 1, so the round starts from 0.
            prefs::WritePreference(reinterpret_cast<const char16_t*>(Name(w).utf16()), u"0"_qs);
            // A writer killed before it opens its file must not leave the last round's
            // number there.
            QFile::remove(AckFile(store, w));
            auto* writer = new QProcess(this);
            writer->start(test::StoreWriterPath(), {u"loop"_qs, Name(w), AckFile(store, w)});
            QVERIFY(writer->waitForStarted());
            writers << writer;
        }
        for (int w = 0; w < kWriters; ++w) {
            QTest::qWait(2 + int(QRandomGenerator::global()->bounded(30)));
            ::kill(static_cast<pid_t>(writers[w]->processId()), SIGKILL);
            QVERIFY(writers[w]->waitForFinished(5000));
            ++kills;
            acknowledged[w] = Acknowledged(AckFile(store, w));
        }
        // Each value holds its last acknowledged write, or the one under way at the kill.
        for (int w = 0; w < kWriters; ++w) {
            const QString key = Name(w);
            const long stored =
                prefs::ReadPreference(reinterpret_cast<const char16_t*>(key.utf16()))
                    .value_or(u"0"_qs)
                    .toLong();
            QVERIFY2(stored == acknowledged[w] || stored == acknowledged[w] + 1,
                     qPrintable(u"%1: stored %2, acknowledged %3"_qs.arg(key).arg(stored).arg(
                         acknowledged[w])));
        }
        QCOMPARE(prefs::ReadPreference(u"Keep"), u"kept"_qs);
        qDeleteAll(writers);
    }
    long reads = 0;
    for (QProcess* reader : readers) {
        reader->closeWriteChannel();
        QVERIFY(reader->waitForFinished(10000));
        const QByteArray output = reader->readAllStandardOutput();
        QVERIFY2(reader->exitCode() == 0, output.constData());
        reads += output.trimmed().toLong();
    }
    qInfo("%d writers killed %d times in all while %d readers read the file %ld times", kWriters,
          kills, kReaders, reads);
}

void StoreFaultsTest::fullDiskKeepsTheOldFile() {
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kRoundResult, u"1"_qs);
    const QByteArray before = test::ReadFile(store.filePath());
    QProcess writer;
    writer.start(test::StoreWriterPath(), {u"full"_qs, u"RoundResult"_qs, u"0"_qs});
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    // The write failed unnoticed, and the old value still reads.
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("1\n"));
    QCOMPARE(test::ReadFile(store.filePath()), before);
    QCOMPARE(FolderEntries(QFileInfo(store.filePath()).absolutePath()),
             QStringList{u"registry.reg"_qs});
}

void StoreFaultsTest::unwritableFolderKeepsTheOldFile() {
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kRoundResult, u"1"_qs);
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    const QByteArray before = test::ReadFile(store.filePath());

    QProcess writer;
    if (!PrepareWriter(writer, store, {u"write"_qs, u"RoundResult"_qs, u"0"_qs})) {
        QSKIP("setpriv and chown are needed to drop root for this test");
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    writer.start();
    QVERIFY(writer.waitForFinished(10000));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("1\n"));
    QCOMPARE(test::ReadFile(store.filePath()), before);
    QCOMPARE(FolderEntries(folder), QStringList{u"registry.reg"_qs});
}

void StoreFaultsTest::storePathThatIsAFolder() {
    test::TemporaryStore store;
    QVERIFY(QDir().mkpath(store.filePath()));
    QFile inside(store.filePath() + u"/keep.txt"_qs);
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("precious");
    inside.close();
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), std::nullopt);
    QVERIFY(QFileInfo(store.filePath()).isDir());
    QCOMPARE(test::ReadFile(store.filePath() + u"/keep.txt"_qs), QByteArray("precious"));
    QCOMPARE(FolderEntries(QFileInfo(store.filePath()).absolutePath()),
             QStringList{u"registry.reg"_qs});
}

void StoreFaultsTest::danglingLinkGetsItsTarget() {
    test::TemporaryStore store;
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(store.configHome() + u"/dotfiles"_qs));
    QVERIFY(QFile::link(u"../dotfiles/registry.reg"_qs, store.filePath()));
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    QVERIFY(test::ReadFile(store.configHome() + u"/dotfiles/registry.reg"_qs)
                .contains("\"TopMost\"=\"1\""));
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
}

void StoreFaultsTest::stoppedWriterNeverHangsAnother() {
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kTopMost, u"0"_qs);
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    // Another process holds the write lock and never lets go, as a copy of the program
    // stopped in the middle of a write would.
    test::FolderLockHolder holder(folder);
    QVERIFY(holder.Holds());
    QElapsedTimer timer;
    timer.start();
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QVERIFY2(timer.elapsed() < 15000, "the write waited for ever");
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"0"_qs); // dropped, reads go on
    QVERIFY(holder.Release());
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
}

void StoreFaultsTest::unusableStoreFilesAreLeftAlone_data() {
    QTest::addColumn<StoreKind>("kind");
    // What the value reads after the failed write: the old value where the file can be
    // read, no value where it cannot.
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("mode 000") << StoreKind::Unreadable << QByteArray("<none>");
    QTest::newRow("mode 0444") << StoreKind::ReadOnly << QByteArray("1");
    QTest::newRow("mode 0444, written by root") << StoreKind::ReadOnlyForRoot << QByteArray("1");
    QTest::newRow("another owner") << StoreKind::OtherOwner << QByteArray("1");
    QTest::newRow("FIFO") << StoreKind::Fifo << QByteArray("<none>");
    QTest::newRow("link to a device") << StoreKind::DeviceLink << QByteArray("<none>");
    QTest::newRow("socket") << StoreKind::Socket << QByteArray("<none>");
}

void StoreFaultsTest::unusableStoreFilesAreLeftAlone() {
    QFETCH(StoreKind, kind);
    QFETCH(QByteArray, readBack);
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kRoundResult, u"1"_qs);
    const QString path = store.filePath();
    const QByteArray native = QFile::encodeName(path);
    const bool root = ::geteuid() == 0;
    switch (kind) {
    case StoreKind::Unreadable:
        QVERIFY(::chmod(native.constData(), 0) == 0);
        break;
    case StoreKind::ReadOnly:
    case StoreKind::ReadOnlyForRoot:
        QVERIFY(::chmod(native.constData(), 0444) == 0);
        break;
    case StoreKind::OtherOwner:
        if (!root) {
            QSKIP("only root can give the file to another owner");
        }
        QVERIFY(::chmod(native.constData(), 0644) == 0);
        break;
    case StoreKind::Fifo:
        QVERIFY(QFile::remove(path));
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        break;
    case StoreKind::DeviceLink: {
        QVERIFY(QFile::remove(path));
        // Root links to a node of its own, never to the system's /dev/null, so that a
        // regression cannot replace a real device. Anyone else may not write in /dev.
        QString device = u"/dev/null"_qs;
        if (root) {
            device = store.configHome() + u"/null"_qs;
            if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) !=
                0) {
                QSKIP("cannot make a device node here");
            }
        }
        QVERIFY(QFile::link(device, path));
        break;
    }
    case StoreKind::Socket: {
        QVERIFY(QFile::remove(path));
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(native.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        QVERIFY(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        break;
    }
    }
    // Everything belongs to the writer's user, but for the file that is another's.
    QProcess writer;
    if (kind == StoreKind::ReadOnlyForRoot) {
        if (!root) {
            QSKIP("only root may write what its mode forbids");
        }
        writer.setProgram(test::StoreWriterPath());
        writer.setArguments({u"write"_qs, u"RoundResult"_qs, u"0"_qs});
    } else if (!PrepareWriter(writer, store, {u"write"_qs, u"RoundResult"_qs, u"0"_qs})) {
        QSKIP("setpriv and chown are needed to drop root for this test");
    }
    if (kind == StoreKind::OtherOwner) {
        QVERIFY(::chown(native.constData(), 0, 0) == 0);
    }
    const QByteArray before = Describe(path);
    const QStringList entries = FolderEntries(QFileInfo(path).absolutePath());

    QElapsedTimer timer;
    timer.start();
    writer.start();
    const bool finished = writer.waitForFinished(10000);
    if (!finished) {
        writer.kill();
        writer.waitForFinished();
    }
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
    QVERIFY2(finished, "the writer hung");
    QVERIFY2(timer.elapsed() < 5000, "the writer waited");
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.readAllStandardOutput(), readBack + '\n');
    QCOMPARE(Describe(path), before);
    QCOMPARE(FolderEntries(QFileInfo(path).absolutePath()), entries);
    ::chmod(native.constData(), 0600); // so that the folder can be removed
}

void StoreFaultsTest::rewriteKeepsOwnerAndMode_data() {
    QTest::addColumn<UsersStore>("before");
    QTest::newRow("store file, mode 0640") << UsersStore::File;
    QTest::newRow("store file with a bad line") << UsersStore::FileWithBadLine;
    QTest::newRow("store folder without a file") << UsersStore::Folder;
    QTest::newRow("config folder only") << UsersStore::ConfigOnly;
}

// A write keeps the store file's owner, group and mode. Under root (sudo that keeps
// HOME) the user's store, and whatever the write makes beside it, stays the user's, so
// that the user's own writes go on landing.
void StoreFaultsTest::rewriteKeepsOwnerAndMode() {
    QFETCH(UsersStore, before);
    test::TemporaryStore store;
    const QString path = store.filePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (before != UsersStore::ConfigOnly) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    if (before == UsersStore::File || before == UsersStore::FileWithBadLine) {
        prefs::WritePreference(prefs::kRoundResult, u"1"_qs);
        if (before == UsersStore::FileWithBadLine) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("not a value\n");
        }
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    }
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? kUser : ::geteuid();
    if (root && !GiveToUser(store)) {
        QSKIP("chown is needed to hand the store to a user");
    }

    prefs::WritePreference(prefs::kTopMost, u"1"_qs); // by root, when run as root
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
    QCOMPARE(Mode(path),
             before == UsersStore::File || before == UsersStore::FileWithBadLine ? 0640 : 0600);
    QCOMPARE(Mode(folder), 0700);
    if (!root) {
        return;
    }
    QCOMPARE(WrongOwners(store.configHome(), user), QStringList());
    // The user's own write still lands.
    QProcess writer;
    if (!PrepareWriter(writer, store, {u"write"_qs, u"RoundResult"_qs, u"0"_qs}, false)) {
        QSKIP("setpriv is needed to drop root for this test");
    }
    writer.start();
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("0\n"));
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
}

QTEST_GUILESS_MAIN(StoreFaultsTest)
#include "test_store_faults.moc"
