// Reads or writes one value under the program's key through the store routines, for
// the test that holds them against Wine's own registry tool:
//   registry_probe write NAME TEXT      registry_probe read NAME
#include "prefs/Preferences.h"
#include "prefs/Registry.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    using namespace uc::prefs;
    const QString key = QString::fromUtf16(kPreferencesKeyPath);
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        WriteTextValue(HKEY_CURRENT_USER, key, QString::fromLocal8Bit(argv[2]),
                       QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
        const std::optional<QString> text =
            ReadTextValue(HKEY_CURRENT_USER, key, QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n", text ? text->toUtf8().constData() : "<no value>");
        return 0;
    }
    std::fprintf(stderr, "usage: registry_probe write NAME TEXT | read NAME\n");
    return 2;
}
