// The single-copy rule with real processes: the installed program started twice, each
// with the same private config folder and, unless a test says otherwise, the same
// runtime folder. The program's messages go to a
// file (UC_MESSAGE_LOG), so a refused copy ends by itself.

#include "app/modMain.h"
#include "prefs/Preferences.h"
#include "support/StoreFile.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace uc;

namespace {

QString ProgramPath() {
    return QFile::decodeName(qgetenv("UC_UNITCONVERTER"));
}

// True while `pid` holds a lock on the file with inode `inode`, as the process's open
// files show it (/proc/locks names no process for an open file description lock).
bool HoldsLock(qint64 pid, ino_t inode) {
    const QByteArray inodeText = ':' + QByteArray::number(static_cast<qulonglong>(inode));
    const QString fdinfo = u"/proc/%1/fdinfo"_qs.arg(pid);
    for (const QString& fd : QDir(fdinfo).entryList(QDir::Files)) {
        QFile info(fdinfo + u'/' + fd);
        if (!info.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& line : info.readAll().split('\n')) {
            // "lock:\t1: OFDLCK ADVISORY  READ -1 08:01:5678 0 0"
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 7 && fields[0] == "lock:" && fields[6].endsWith(inodeText)) {
                return true;
            }
        }
    }
    return false;
}

// The next line that `process` prints, without its line end.
QByteArray ReadLine(QProcess& process) {
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    return process.readLine().trimmed();
}

} // namespace

class SingleCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(ProgramPath()), "UC_UNITCONVERTER not set"); }
    void init();
    void cleanup();
    void refusedWhileTheFirstRuns_data();
    void refusedWhileTheFirstRuns();
    void bothRun_data();
    void bothRun();
    void simultaneousStartsLetOneRun();
    void lockMadeByRootStaysTheUsers();

private:
    QProcess* start();
    // Waits until `copy` holds the running-copies lock: it passed the single-copy test.
    bool waitUntilRunning(QProcess* copy);
    QStringList messages() const;

    std::optional<test::TemporaryStore> store_;
    std::optional<QTemporaryDir> runtime_;
    QString runtimeDir_; // what the copies are given as XDG_RUNTIME_DIR; null for none
    QList<QProcess*> copies_;
};

void SingleCopyTest::init() {
    store_.emplace();
    runtime_.emplace();
    runtimeDir_ = runtime_->path();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_));
}

void SingleCopyTest::cleanup() {
    for (QProcess* copy : copies_) {
        copy->kill();
        copy->waitForFinished(5000);
        delete copy;
    }
    copies_.clear();
    runtime_.reset();
    store_.reset();
}

QProcess* SingleCopyTest::start() {
    auto* copy = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    environment.insert(u"XDG_CONFIG_HOME"_qs, store_->configHome());
    if (runtimeDir_.isNull()) {
        environment.remove(u"XDG_RUNTIME_DIR"_qs);
    } else {
        environment.insert(u"XDG_RUNTIME_DIR"_qs, runtimeDir_);
    }
    environment.insert(u"UC_MESSAGE_LOG"_qs, runtime_->filePath(u"messages.log"_qs));
    copy->setProcessEnvironment(environment);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(ProgramPath(), {});
    copies_.append(copy);
    return copy;
}

bool SingleCopyTest::waitUntilRunning(QProcess* copy) {
    if (!copy->waitForStarted(10000)) {
        return false;
    }
    struct stat info {};
    for (int i = 0; i < 500; ++i) {
        if (copy->state() != QProcess::Running) {
            return false;
        }
        if (::stat(QFile::encodeName(app::SingleCopyLock::Path()).constData(), &info) == 0 &&
            HoldsLock(copy->processId(), info.st_ino)) {
            // Still running a moment later: it went on to open its window.
            QTest::qWait(200);
            return copy->state() == QProcess::Running;
        }
        QTest::qWait(20);
    }
    return false;
}

QStringList SingleCopyTest::messages() const {
    QFile log(runtime_->filePath(u"messages.log"_qs));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void SingleCopyTest::refusedWhileTheFirstRuns_data() {
    QTest::addColumn<bool>("killed");
    // The runtime folder the copies are given, which plays no part: copies that share a
    // config folder see each other.
    QTest::addColumn<QString>("runtime");
    // The second copy's, when it differs: "unset", or "other" for another folder.
    QTest::addColumn<QString>("secondRuntime");
    QTest::newRow("first ended") << false << QString() << QString();
    QTest::newRow("first killed with SIGKILL") << true << QString() << QString();
    QTest::newRow("runtime folder missing") << false << u"missing"_qs << QString();
    QTest::newRow("runtime folder is a file") << false << u"file"_qs << QString();
    QTest::newRow("runtime folder read-only") << false << u"read-only"_qs << QString();
    QTest::newRow("second without XDG_RUNTIME_DIR") << false << QString() << u"unset"_qs;
    QTest::newRow("second with another runtime folder") << false << QString() << u"other"_qs;
}

void SingleCopyTest::refusedWhileTheFirstRuns() {
    QFETCH(bool, killed);
    QFETCH(QString, runtime);
    QFETCH(QString, secondRuntime);
    if (runtime == u"missing") {
        runtimeDir_ = runtime_->filePath(u"missing"_qs);
    } else if (runtime == u"file") {
        runtimeDir_ = runtime_->filePath(u"file"_qs);
        QFile file(runtimeDir_);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (runtime == u"read-only") {
        runtimeDir_ = runtime_->filePath(u"read-only"_qs);
        QVERIFY(QDir().mkdir(runtimeDir_));
        QVERIFY(QFile::setPermissions(runtimeDir_, QFile::ReadOwner | QFile::ExeOwner));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_));
    prefs::WritePreference(prefs::kRunManyCopies, u"0"_qs);
    const std::optional<QByteArray> stored = test::StoreSnapshot();

    QProcess* first = start();
    QVERIFY(waitUntilRunning(first));

    const QString firstRuntime = runtimeDir_;
    QTemporaryDir otherRuntime;
    if (secondRuntime == u"unset") {
        runtimeDir_ = QString();
    } else if (secondRuntime == u"other") {
        runtimeDir_ = otherRuntime.path();
    }
    QProcess* second = start();
    runtimeDir_ = firstRuntime;
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(messages(),
             QStringList{u"64\tПрограмма уже запущена! Чтобы запустить программу несколько раз, "
                         u"включите опцию <Разрешить запуск нескольких копий программы> в "
                         u"диалоговом окне Параметры программы."_qs});
    QCOMPARE(test::StoreSnapshot(), stored);

    if (killed) {
        first->kill();
    } else {
        first->terminate();
    }
    QVERIFY(first->waitForFinished(10000));

    QProcess* third = start();
    QVERIFY(waitUntilRunning(third));
    QCOMPARE(messages().size(), 1);
}

void SingleCopyTest::bothRun_data() {
    QTest::addColumn<QString>("runManyCopies");
    QTest::newRow("not stored") << QString();
    QTest::newRow("1") << u"1"_qs;
}

void SingleCopyTest::bothRun() {
    QFETCH(QString, runManyCopies);
    if (!runManyCopies.isNull()) {
        prefs::WritePreference(prefs::kRunManyCopies, runManyCopies);
    }
    QProcess* first = start();
    QVERIFY(waitUntilRunning(first));
    QProcess* second = start();
    QVERIFY(waitUntilRunning(second));
    QVERIFY(first->state() == QProcess::Running);
    QCOMPARE(messages(), QStringList());
}

// Two copies that allow only one copy, started at the same instant a hundred times:
// exactly one runs each time, whatever runtime folders they are given. In every third
// round one of them has no XDG_RUNTIME_DIR, in every third another one than its twin.
void SingleCopyTest::simultaneousStartsLetOneRun() {
    const QString probe = QFile::decodeName(qgetenv("UC_SINGLE_COPY_PROBE"));
    QVERIFY2(QFile::exists(probe), "UC_SINGLE_COPY_PROBE not set");
    QTemporaryDir otherRuntime;
    const QString fifo = runtime_->filePath(u"barrier"_qs);
    const QByteArray nativeFifo = QFile::encodeName(fifo);
    for (int round = 0; round < 100; ++round) {
        QFile::remove(fifo);
        QVERIFY(::mkfifo(nativeFifo.constData(), 0600) == 0);
        QProcess copies[2];
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"XDG_CONFIG_HOME"_qs, store_->configHome());
            environment.insert(u"XDG_RUNTIME_DIR"_qs, runtimeDir_);
            if (i == 1 && round % 3 == 1) {
                environment.remove(u"XDG_RUNTIME_DIR"_qs);
            } else if (i == 1 && round % 3 == 2) {
                environment.insert(u"XDG_RUNTIME_DIR"_qs, otherRuntime.path());
            }
            copies[i].setProcessEnvironment(environment);
            copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copies[i].start(probe, {fifo});
        }
        for (QProcess& copy : copies) {
            QCOMPARE(ReadLine(copy), QByteArray("ready"));
        }
        // One write wakes both at once.
        const int go = ::open(nativeFifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(go >= 0);
        QCOMPARE(::write(go, "go", 2), 2);
        ::close(go);
        QList<QByteArray> verdicts{ReadLine(copies[0]), ReadLine(copies[1])};
        std::sort(verdicts.begin(), verdicts.end());
        QVERIFY2(
            verdicts == (QList<QByteArray>{"refused", "runs"}),
            qPrintable(u"round %1: %2"_qs.arg(round).arg(QString::fromUtf8(verdicts.join(", ")))));
        for (QProcess& copy : copies) {
            copy.closeWriteChannel();
            QVERIFY(copy.waitForFinished(10000));
        }
    }
}

// A copy started by root on the user's config folder (sudo that keeps HOME) makes the
// lock file the user's, so that the user's own copies still see running ones.
void SingleCopyTest::lockMadeByRootStaysTheUsers() {
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
    if (::geteuid() != 0 || setpriv.isEmpty() ||
        QProcess::execute(u"chown"_qs, {u"-R"_qs, u"65534:65534"_qs, store_->configHome()}) != 0) {
        QSKIP("needs root, setpriv and chown");
    }
    app::SingleCopyLock rootsCopy;
    QVERIFY(!rootsCopy.AnotherCopyRuns());
    rootsCopy.HoldShared();
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(app::SingleCopyLock::Path()).constData(), &info), 0);
    QCOMPARE(info.st_uid, uid_t(65534));

    const QString fifo = store_->configHome() + u"/barrier"_qs;
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);
    QProcess usersCopy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_qs, store_->configHome());
    usersCopy.setProcessEnvironment(environment);
    usersCopy.start(setpriv, {u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs,
                              QFile::decodeName(qgetenv("UC_SINGLE_COPY_PROBE")), fifo});
    QCOMPARE(ReadLine(usersCopy), QByteArray("ready"));
    const int go = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(go >= 0);
    QCOMPARE(::write(go, "go", 2), 2);
    ::close(go);
    QCOMPARE(ReadLine(usersCopy), QByteArray("refused"));
    QVERIFY(usersCopy.waitForFinished(10000));
}

QTEST_MAIN(SingleCopyTest)
#include "test_single_copy.moc"
