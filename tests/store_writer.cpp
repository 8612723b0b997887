// A helper process for the multi-process store tests.
//   store_writer distinct PREFIX COUNT  writes PREFIX_0 .. PREFIX_{COUNT-1}, value = index
//   store_writer loop NAME              writes NAME = 1, 2, 3 ... for ever, printing
//                                       each number once its write has returned

#include "prefs/Preferences.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "distinct") == 0) {
        const QString prefix = QString::fromLocal8Bit(argv[2]);
        const int count = std::atoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            uc::prefs::WritePreference(
                reinterpret_cast<const char16_t*>((prefix + u'_' + QString::number(i)).utf16()),
                QString::number(i));
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "loop") == 0) {
        const QString name = QString::fromLocal8Bit(argv[2]);
        for (long i = 1;; ++i) {
            uc::prefs::WritePreference(reinterpret_cast<const char16_t*>(name.utf16()),
                                       QString::number(i));
            std::printf("%ld\n", i);
            std::fflush(stdout);
        }
    }
    std::fprintf(stderr, "usage: store_writer distinct PREFIX COUNT | loop NAME\n");
    return 2;
}
