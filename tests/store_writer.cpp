// A helper process for the multi-process and fault tests of the store.
//   store_writer distinct PREFIX COUNT  writes PREFIX_0 .. PREFIX_{COUNT-1}, value = index
//   store_writer loop NAME ACKFILE      writes NAME = 1, 2, 3 ... for ever, and puts
//                                       each number into ACKFILE once its write has
//                                       returned (a file, unlike a pipe, keeps the last
//                                       number whatever moment the process dies at)
//   store_writer watch                  reads the store file in a loop until stdin closes;
//                                       exits 1 at the first torn file (a line that does
//                                       not parse, or no final line end), else prints the
//                                       number of reads
//   store_writer write NAME VALUE       one write, then prints what NAME reads back
//   store_writer full NAME VALUE        the same on a "full disk": no file may grow
//   store_writer read NAME              prints what NAME reads
//   store_writer check PREFIX COUNT     prints how many of PREFIX_0 .. PREFIX_{COUNT-1}
//                                       are missing or wrong (what "distinct" wrote)

#include "prefs/Preferences.h"
#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"

#include <QCoreApplication>
#include <QString>

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char16_t* Name(const QString& name) {
    return reinterpret_cast<const char16_t*>(name.utf16());
}

bool StdinClosed() {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, 0) <= 0) {
        return false;
    }
    char c;
    return ::read(STDIN_FILENO, &c, 1) <= 0;
}

int Watch() {
    long reads = 0;
    while (!StdinClosed()) {
        QFile file(uc::prefs::StoreFilePath());
        if (file.open(QIODevice::ReadOnly)) {
            // Torn: no header, any line that does not parse, or no final line end. The
            // store's writes never leave a line for a reader to pass over.
            const QByteArray bytes = file.readAll();
            const std::optional<uc::prefs::RegistryDocument> document =
                uc::prefs::RegistryDocument::Parse(bytes);
            if (!document || document->skippedLines() > 0 || !bytes.endsWith('\n')) {
                std::printf("torn file after %ld reads\n", reads);
                return 1;
            }
        }
        ++reads;
    }
    std::printf("%ld\n", reads);
    return 0;
}

int WriteAndReadBack(const QString& name, const QString& value) {
    uc::prefs::WritePreference(Name(name), value);
    const std::optional<QString> read = uc::prefs::ReadPreference(Name(name));
    std::printf("%s\n", read ? qPrintable(*read) : "<none>");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "distinct") == 0) {
        const QString prefix = QString::fromLocal8Bit(argv[2]);
        const int count = std::atoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            uc::prefs::WritePreference(Name(prefix + u'_' + QString::number(i)),
                                       QString::number(i));
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "loop") == 0) {
        const QString name = QString::fromLocal8Bit(argv[2]);
        const int ack = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (ack < 0) {
            return 1;
        }
        for (long i = 1;; ++i) {
            uc::prefs::WritePreference(Name(name), QString::number(i));
            char line[32];
            const int n = std::snprintf(line, sizeof line, "%020ld\n", i);
            if (::pwrite(ack, line, static_cast<size_t>(n), 0) != n) {
                return 1;
            }
        }
    }
    if (argc == 2 && std::strcmp(argv[1], "watch") == 0) {
        return Watch();
    }
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        return WriteAndReadBack(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "full") == 0) {
        // No file may grow past one byte: every write meets a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1, 1};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return WriteAndReadBack(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
        const std::optional<QString> read =
            uc::prefs::ReadPreference(Name(QString::fromLocal8Bit(argv[2])));
        std::printf("%s\n", read ? qPrintable(*read) : "<none>");
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "check") == 0) {
        const QString prefix = QString::fromLocal8Bit(argv[2]);
        const int count = std::atoi(argv[3]);
        int lost = 0;
        for (int i = 0; i < count; ++i) {
            const QString name = prefix + u'_' + QString::number(i);
            lost += uc::prefs::ReadPreference(Name(name)) != QString::number(i) ? 1 : 0;
        }
        std::printf("%d\n", lost);
        return 0;
    }
    std::fprintf(stderr, "usage: store_writer distinct PREFIX COUNT | loop NAME ACKFILE | watch | "
                         "write NAME VALUE | full NAME VALUE | read NAME | check PREFIX COUNT\n");
    return 2;
}
