#pragma once
// The user's own folders of pictures, music and videos, where the programs
// look for media when no folder was chosen: the folders the desktop names
// (xdg-user-dirs: ~/Pictures, ~/Music, ~/Videos, or as the user's
// user-dirs.dirs has them). One that does not exist gives the home folder,
// so that no window opens on a folder that is not there, nor searches from
// the root of the disk.
#include <QString>

enum class MediaFolderKind { Pictures, Music, Videos };

QString UserMediaFolder(MediaFolderKind kind);

// The setting "DefaultFolder" when it names a folder that exists, else the
// user's folder of `kind`.
QString DefaultFolderOr(MediaFolderKind kind);
