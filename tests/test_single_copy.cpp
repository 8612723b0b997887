// The single-copy rule with real processes: the installed program started twice, each
// with the same private config and runtime folders. The program's messages go to a
// file (UC_MESSAGE_LOG), so a refused copy ends by itself.

#include "app/modMain.h"
#include "prefs/Preferences.h"
#include "support/StoreFile.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace uc;

namespace {

QString ProgramPath() {
    return QFile::decodeName(qgetenv("UC_UNITCONVERTER"));
}

// True while `pid` holds a lock on the file with inode `inode`, as /proc/locks shows.
bool HoldsLock(qint64 pid, ino_t inode) {
    QFile locks(u"/proc/locks"_qs);
    if (!locks.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray pidText = QByteArray::number(pid);
    const QByteArray inodeText = ':' + QByteArray::number(static_cast<qulonglong>(inode));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // "1: FLOCK ADVISORY READ 1234 08:01:5678 0 EOF"
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[4] == pidText &&
            fields[5].endsWith(inodeText)) {
            return true;
        }
    }
    return false;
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

private:
    QProcess* start();
    // Waits until `copy` holds the running-copies lock: it passed the single-copy test.
    bool waitUntilRunning(QProcess* copy);
    QStringList messages() const;

    std::optional<test::TemporaryStore> store_;
    std::optional<QTemporaryDir> runtime_;
    QString runtimeDir_; // what the copies are given as XDG_RUNTIME_DIR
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
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtimeDir_);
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
    // The runtime folder the copies are given; an unusable one sends the lock to the
    // config folder.
    QTest::addColumn<QString>("runtime");
    QTest::newRow("first ended") << false << QString();
    QTest::newRow("first killed with SIGKILL") << true << QString();
    QTest::newRow("runtime folder missing") << false << u"missing"_qs;
    QTest::newRow("runtime folder is a file") << false << u"file"_qs;
    QTest::newRow("runtime folder read-only") << false << u"read-only"_qs;
}

void SingleCopyTest::refusedWhileTheFirstRuns() {
    QFETCH(bool, killed);
    QFETCH(QString, runtime);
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

    QProcess* second = start();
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

QTEST_MAIN(SingleCopyTest)
#include "test_single_copy.moc"
