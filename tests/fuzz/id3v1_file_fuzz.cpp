// Feeds arbitrary bytes as an MP3 file to the ID3v1 tag of a file on disk:
// the tag read is the one its last 128 bytes hold, a tag written reads back
// as written, and the bytes before it (the audio) never change.
#include "quorvane/core/Id3v1Tag.h"
#include "tests/fuzz/Require.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace quorvane;

namespace {
QString songPath;

QByteArray readFile()
{
    QFile file(songPath);
    require(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    require(folder.isValid());
    songPath = folder.filePath(QStringLiteral("song.mp3"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(songPath);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(bytes) == bytes.size());
    }
    const std::optional<id3v1::TagFields> tag = id3v1::ReadTag(songPath);
    std::optional<Id3v1Fields> block;
    if (size >= Id3v1Size)
        block = ParseId3v1(std::span<const std::uint8_t>(data + size - Id3v1Size, Id3v1Size));
    require(tag.has_value() == block.has_value());
    if (tag) {
        require(tag->title == id3v1::TagText(block->title) && tag->artist == id3v1::TagText(block->artist)
                && tag->album == id3v1::TagText(block->album));
        require(tag->year == block->year && tag->track == block->track && tag->genre == block->genre);
    }

    // A tag written over it, or after the audio of a file without one.
    id3v1::TagFields fields = tag.value_or(id3v1::TagFields{});
    fields.title = QStringLiteral("T\u00eftel \u20ac");
    fields.track = int(size % 256);
    const id3v1::WriteResult result = id3v1::WriteTag(songPath, fields);
    const QByteArray after = readFile();
    if (size < Id3v1Size) {
        require(result == id3v1::WriteResult::TooShort && after == bytes);
        return 0;
    }
    require(result == id3v1::WriteResult::Written);
    const qsizetype audio = tag ? bytes.size() - qsizetype(Id3v1Size) : bytes.size();
    require(after.size() == audio + qsizetype(Id3v1Size) && after.left(audio) == bytes.left(audio));
    const std::optional<id3v1::TagFields> again = id3v1::ReadTag(songPath);
    require(again.has_value());
    require(again->title == QStringLiteral("T\u00eftel ?") && again->track == fields.track);
    require(again->artist == fields.artist && again->album == fields.album && again->year == fields.year);
    require(again->genre == fields.genre);
    return 0;
}
