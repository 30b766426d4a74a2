#pragma once
// libVLC's modules as files: the plug-in folders it loads them from
// ($VLC_PLUGIN_PATH, else the folder libVLC was built with) and whether a
// module is there, without starting libVLC.
#include <QString>
#include <QStringList>

namespace media {

QStringList VlcPluginFolders();

// The module (a path below a plug-in folder, "codec/libfluidsynth_plugin.so")
// is installed in one of the folders.
bool VlcModuleInstalled(const QString &module, const QStringList &folders = VlcPluginFolders());

// The module is installed and the dynamic loader loads it with the
// libraries it needs (a module whose library is missing is no module).
bool VlcModuleLoadable(const QString &module, const QStringList &folders = VlcPluginFolders());

// libVLC's DVD navigation (menus, titles, chapters), through which the
// player program plays DVDs, can be loaded.
bool DvdNavigationLoadable();

} // namespace media
