#include "controls/hyperlink/WavePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace uc::hyperlink {

namespace {

WavePlayer* g_override = nullptr;
WavePlayer* g_plugin = nullptr;
bool g_searched = false;

// The one folder plugins are loaded from, relative to the program's executable: the
// installed layout for an installed program, and the same place in the build tree for
// one started there. Nothing else is searched, so an installed program never loads a
// plugin from the build tree or from a folder named in the environment.
QString PluginFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" UC_PLUGIN_DIR_FROM_PROGRAM);
}

WavePlayer* LoadPlugin() {
    if (g_searched) {
        return g_plugin;
    }
    g_searched = true;
    QPluginLoader loader(QDir(PluginFolder()).filePath(QStringLiteral("ucwaveplayer")));
    if (QObject* instance = loader.instance()) {
        g_plugin = qobject_cast<WavePlayer*>(instance);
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
