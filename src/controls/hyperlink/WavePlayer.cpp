#include "WavePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>

namespace uc::hyperlink {

namespace {

WavePlayer* g_override = nullptr;
WavePlayer* g_plugin = nullptr;
bool g_searched = false;

QStringList PluginFolders() {
    QStringList folders;
    const QByteArray fromEnvironment = qgetenv("UC_PLUGIN_DIR");
    if (!fromEnvironment.isEmpty()) {
        folders.append(QString::fromLocal8Bit(fromEnvironment));
    }
    // The installed layout: <prefix>/bin/<program> and <prefix>/<libdir>/<folder>/.
    folders.append(QCoreApplication::applicationDirPath() +
                   QStringLiteral("/../" UC_INSTALL_PLUGIN_SUBDIR));
    // Programs started from the build tree.
    folders.append(QStringLiteral(UC_BUILD_PLUGIN_DIR));
    return folders;
}

WavePlayer* LoadPlugin() {
    if (g_searched) {
        return g_plugin;
    }
    g_searched = true;
    for (const QString& folder : PluginFolders()) {
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral("ucwaveplayer")));
        if (QObject* instance = loader.instance()) {
            g_plugin = qobject_cast<WavePlayer*>(instance);
            if (g_plugin != nullptr) {
                break;
            }
        }
    }
    return g_plugin;
}

} // namespace

void PlayWave(const QByteArray& wave) {
    WavePlayer* player = g_override != nullptr ? g_override : LoadPlugin();
    if (player != nullptr) {
        player->Play(wave);
    }
}

void SetWavePlayer(WavePlayer* player) {
    g_override = player;
}

bool IsWavePlayerPluginLoaded() {
    return g_plugin != nullptr;
}

} // namespace uc::hyperlink
