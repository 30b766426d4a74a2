#pragma once
// Picture captions: the table FileCaptions, keyed by the file name without
// folder and without apostrophes, so pictures of the same name in different
// folders share one caption. A row is never kept with an empty caption.
#include "common/DataFile.h"

#include <QString>

// The key of a picture: its file name without folder, every apostrophe
// removed ("/photos/O'Neil.jpg" -> "ONeil.jpg").
QString captionKeyOf(const QString &path);

// The caption stored under `key`; empty when there is none.
QString readCaption(const QString &key, Database &db = DataConnection);

// Stores `caption` under `key`: adds, changes, or (for an empty caption)
// removes the row.
bool saveCaption(const QString &key, const QString &caption, Database &db = DataConnection);

// A renamed picture takes its caption to its new key.
bool renameCaption(const QString &oldKey, const QString &newKey, Database &db = DataConnection);
