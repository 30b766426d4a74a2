#pragma once
// The ID3v1 tag of an MP3 file on disk, in the program's texts: the file's
// text is Latin-1 (one byte a character); a character that Latin-1 does not
// have is written as "?".
//
// A write builds and checks the whole block in memory and then writes it
// once: over the tag the file has now, or appended after its last byte. A
// failed append is cut back to the old length; the audio bytes never change.
#include "quorvane/core/Id3v1Block.h"

#include <QString>
#include <optional>

namespace quorvane {

namespace id3v1 {

struct TagFields {
    QString title, artist, album;
    int year = 0;
    int track = 0;  // 0: none
    int genre = -1; // 0 to 125; -1: none
};

// The tag of the file; nothing when the file is shorter than 128 bytes,
// cannot be read, or its last 128 bytes are no tag.
std::optional<TagFields> ReadTag(const QString &path);

enum class WriteResult {
    Written,
    TooShort, // shorter than 128 bytes: nothing written
    Failed,   // nothing changed: the file cannot be written, changed meanwhile, or a field cannot be stored
};

// Gives the owner write permission (the tag editor's attribute reset), then
// writes the fields over the file's tag or appends a new tag.
WriteResult WriteTag(const QString &path, const TagFields &fields);

// The text without its characters whose code is below 32.
QString StripControlCharacters(const QString &text);

// A text as the tag's bytes (Latin-1, "?" for any other character) and back.
std::string TagBytes(const QString &text);
QString TagText(const std::string &bytes);

} // namespace id3v1

} // namespace quorvane
