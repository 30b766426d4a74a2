// The ID3v1 tag: the block read into fields and fields laid over a block,
// then the tag of real files: read, written in place, appended behind the
// audio, and nothing changed when the write cannot be done whole.
#include "quorvane/core/Id3v1Block.h"
#include "quorvane/core/Id3v1Tag.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/PrivateMount.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace quorvane;

using files::FileCall;
using id3v1::TagFields;
using id3v1::WriteResult;
using support::ContentsOf;

namespace {

// A tag block written out byte by byte, as another program would.
struct RawTag {
    RawTag(std::string marker = "TAG", std::string title = {}, std::string artist = {}, std::string album = {},
           std::string year = {}, std::string comment = {}, int byte125 = 0, int byte126 = 0, int genre = 255)
        : marker(std::move(marker)), title(std::move(title)), artist(std::move(artist)), album(std::move(album)),
          year(std::move(year)), comment(std::move(comment)), byte125(byte125), byte126(byte126), genre(genre)
    {
    }
    std::string marker, title, artist, album, year, comment;
    int byte125, byte126, genre;

    Id3v1Bytes bytes() const
    {
        Id3v1Bytes b{};
        auto put = [&b](std::size_t at, std::size_t width, const std::string &text) {
            for (std::size_t i = 0; i < width && i < text.size(); ++i)
                b[at + i] = std::uint8_t(text[i]);
        };
        put(0, 3, marker);
        put(3, 30, title);
        put(33, 30, artist);
        put(63, 30, album);
        put(93, 4, year);
        put(97, 28, comment);
        b[125] = std::uint8_t(byte125);
        b[126] = std::uint8_t(byte126);
        b[127] = std::uint8_t(genre);
        return b;
    }
    QByteArray data() const
    {
        const Id3v1Bytes b = bytes();
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    }
};

std::string Text(const Id3v1Bytes &b, std::size_t at, std::size_t width)
{
    return std::string(reinterpret_cast<const char *>(b.data()) + at, width);
}

QByteArray Audio(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    // Audio never starts a tag by chance here.
    if (size >= 128)
        bytes[size - 128] = 'X';
    return bytes;
}

} // namespace

// ---- The block.

TEST(Id3v1Block, FieldsAsTheyRead)
{
    const struct {
        const char *name;
        RawTag tag;
        Id3v1Fields fields;
    } cases[] = {
        {"plain", {"TAG", "Song", "Band", "Disc", "1999", "", 0, 7, 12}, {"Song", "Band", "Disc", 1999, 7, 12}},
        {"marker in lower case", {"tag", "Song"}, {"Song", "", "", 0, 0, -1}},
        {"zero padding, blanks before it, control characters",
         {"TAG", std::string("Song  \0\0\0", 9),
          std::string("B\x01"
                      "a\tnd",
                      6),
          "Disc   "},
         {"Song", "Band", "Disc", 0, 0, -1}},
        {"bytes above 127 stay", {"TAG", "Caf\xe9 \xff"}, {"Caf\xe9 \xff", "", "", 0, 0, -1}},
        {"year after blanks", {"TAG", "", "", "", "  19"}, {"", "", "", 19, 0, -1}},
        {"year that is no number", {"TAG", "", "", "", "abcd"}, {"", "", "", 0, 0, -1}},
        {"year as far as its digits go", {"TAG", "", "", "", "202x"}, {"", "", "", 202, 0, -1}},
        {"year then a comment", {"TAG", "", "", "", "2024", "x comment"}, {"", "", "", 2024, 0, -1}},
        {"genre 125 is the last", {"TAG", "", "", "", "", "", 0, 0, 125}, {"", "", "", 0, 0, 125}},
        {"genre 126 is none", {"TAG", "", "", "", "", "", 0, 0, 126}, {"", "", "", 0, 0, -1}},
        {"track 255", {"TAG", "", "", "", "", "", 0, 255, 0}, {"", "", "", 0, 255, 0}},
        {"a 30-byte comment has no track", {"TAG", "", "", "", "", "comment", 'a', 'b', 0}, {"", "", "", 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Id3v1Fields> parsed = ParseId3v1(c.tag.bytes());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.fields);
    }
    RawTag noMarker;
    noMarker.marker = "TAX";
    EXPECT_FALSE(ParseId3v1(noMarker.bytes()));
    const Id3v1Bytes whole = RawTag{}.bytes();
    EXPECT_FALSE(ParseId3v1(std::span<const std::uint8_t>(whole).first(127)));
}

TEST(Id3v1Block, FieldsLaidOverAnOldTag)
{
    RawTag old{"tag", "Old title", "Old artist", "Old album", "1980", "keep this comment", 0, 4, 200};
    const Id3v1Bytes before = old.bytes();

    Id3v1Fields fields{"A title of exactly thirty char", "Short", "", 0, 9, -1};
    ASSERT_EQ(fields.title.size(), 30u);
    const std::optional<Id3v1Bytes> block = ComposeId3v1(fields, &before);
    ASSERT_TRUE(block);
    EXPECT_EQ(Text(*block, 0, 3), "TAG");
    EXPECT_EQ(Text(*block, 3, 30), fields.title);
    EXPECT_EQ(Text(*block, 33, 30), "Short" + std::string(25, ' ')) << "padded with blanks, never zeros";
    EXPECT_EQ(Text(*block, 63, 30), std::string(30, ' '));
    EXPECT_EQ(Text(*block, 93, 4), "    ") << "year 0";
    EXPECT_EQ(Text(*block, 97, 28), Text(before, 97, 28)) << "the comment stays";
    EXPECT_EQ((*block)[125], 0);
    EXPECT_EQ((*block)[126], 9);
    EXPECT_EQ((*block)[127], 200) << "no genre chosen: the stored none stays";

    fields.title = std::string(40, 'x');
    fields.year = 1999;
    fields.genre = 17;
    const std::optional<Id3v1Bytes> again = ComposeId3v1(fields, &before);
    ASSERT_TRUE(again);
    EXPECT_EQ(Text(*again, 3, 30), std::string(30, 'x'));
    EXPECT_EQ(Text(*again, 93, 4), "1999");
    EXPECT_EQ((*again)[127], 17);
    EXPECT_EQ(ParseId3v1(*again)->year, 1999);
}

TEST(Id3v1Block, TrackAndGenreBytesByTheKindOfTag)
{
    const RawTag firstVersion{"TAG", "", "", "", "", "a comment of thirty bytes long", 'o', 'n', 3};
    const RawTag secondVersion{"TAG", "", "", "", "", "", 0, 12, 126};
    const struct {
        const char *name;
        const RawTag *old;
        int track, genre;
        int byte125, byte126, byte127;
    } cases[] = {
        {"track 0 leaves a first-version tag's bytes", &firstVersion, 0, 3, 'o', 'n', 3},
        {"a track makes it a second-version tag", &firstVersion, 5, 3, 0, 5, 3},
        {"track 0 clears a second-version track", &secondVersion, 0, -1, 0, 0, 126},
        {"track 255", &secondVersion, 255, -1, 0, 255, 126},
        {"a new tag without a genre gets 255", nullptr, 0, -1, 0, 0, 255},
        {"a new tag with a genre", nullptr, 1, 0, 0, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Id3v1Bytes old = c.old ? c.old->bytes() : Id3v1Bytes{};
        const std::optional<Id3v1Bytes> block =
            ComposeId3v1(Id3v1Fields{"t", "a", "b", 0, c.track, c.genre}, c.old ? &old : nullptr);
        ASSERT_TRUE(block);
        EXPECT_EQ((*block)[125], c.byte125);
        EXPECT_EQ((*block)[126], c.byte126);
        EXPECT_EQ((*block)[127], c.byte127);
        EXPECT_EQ(Text(*block, 97, 28), Text(old, 97, 28)) << "the comment (of a new tag: zeros)";
    }
    // What cannot be stored is refused, not cut.
    for (const Id3v1Fields &bad : {Id3v1Fields{"", "", "", 0, 256, -1}, Id3v1Fields{"", "", "", 0, -1, -1},
                                   Id3v1Fields{"", "", "", -1, 0, -1}, Id3v1Fields{"", "", "", 0, 0, 126}})
        EXPECT_FALSE(ComposeId3v1(bad, nullptr));
}

TEST(Id3v1Tag, ControlCharactersAndLatin1)
{
    EXPECT_EQ(id3v1::StripControlCharacters(QStringLiteral("a\tb\x1f"
                                                           " c\r\n")),
              QStringLiteral("ab c"));
    EXPECT_EQ(id3v1::StripControlCharacters(QString()), QString());
    // One "?" for each character Latin-1 lacks, also outside the 16-bit range.
    EXPECT_EQ(id3v1::TagBytes(QStringLiteral("Grüße ☃ 🎵!")), std::string("Gr\xfc\xdf"
                                                                         "e ? ?!"));
    EXPECT_EQ(id3v1::TagText(std::string("Caf\xe9")), QStringLiteral("Café"));
}

// ---- Real files.

class Id3v1Files : public ::testing::Test {
protected:
    support::ScratchFolder folder;
    TagFields fields{
        QStringLiteral("New title"), QStringLiteral("New artist"), QStringLiteral("New album"), 2001, 3, 17};

    void expectFields(const QString &path, const TagFields &expected)
    {
        const std::optional<TagFields> read = id3v1::ReadTag(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->title, expected.title);
        EXPECT_EQ(read->artist, expected.artist);
        EXPECT_EQ(read->album, expected.album);
        EXPECT_EQ(read->year, expected.year);
        EXPECT_EQ(read->track, expected.track);
        EXPECT_EQ(read->genre, expected.genre);
    }
};

TEST_F(Id3v1Files, ShortFilesHaveNoTagAndGetNone)
{
    for (int size : {0, 127}) {
        SCOPED_TRACE(size);
        const QString path = folder.write(QStringLiteral("short%1.mp3").arg(size), QByteArray(size, 'T'));
        EXPECT_FALSE(id3v1::ReadTag(path));
        EXPECT_EQ(id3v1::WriteTag(path, fields), WriteResult::TooShort);
        EXPECT_EQ(ContentsOf(path), QByteArray(size, 'T'));
    }
    EXPECT_FALSE(id3v1::ReadTag(folder.path(QStringLiteral("missing.mp3"))));
}

TEST_F(Id3v1Files, AFileWithoutATagGetsOneAppendedBehindItsAudio)
{
    const QString path = folder.path(QStringLiteral("tone.mp3"));
    QString why;
    ASSERT_TRUE(support::MakeTone(path, 0.3, &why)) << why.toStdString();
    const QByteArray audio = ContentsOf(path);
    ASSERT_FALSE(id3v1::ReadTag(path));

    ASSERT_EQ(id3v1::WriteTag(path, fields), WriteResult::Written);
    const QByteArray after = ContentsOf(path);
    ASSERT_EQ(after.size(), audio.size() + 128);
    EXPECT_EQ(after.left(audio.size()), audio) << "every earlier byte stays";
    expectFields(path, fields);
    EXPECT_EQ(after.mid(audio.size() + 97, 29), QByteArray(29, '\0'));

    // A file of exactly 128 bytes of audio is no tag either.
    const QString bare = folder.write(QStringLiteral("bare.mp3"), Audio(128));
    ASSERT_EQ(id3v1::WriteTag(bare, fields), WriteResult::Written);
    EXPECT_EQ(ContentsOf(bare).size(), 256);
    EXPECT_EQ(ContentsOf(bare).left(128), Audio(128));
}

TEST_F(Id3v1Files, ATagIsWrittenInPlaceAndItsCommentKept)
{
    const QString path = folder.path(QStringLiteral("tagged.mp3"));
    QString why;
    ASSERT_TRUE(support::MakeTone(path, 0.3, &why)) << why.toStdString();
    ASSERT_TRUE(support::AppendId3v1(path, QStringLiteral("Old"), QStringLiteral("Artist")));
    const QByteArray before = ContentsOf(path);
    expectFields(path, {QStringLiteral("Old"), QStringLiteral("Artist"), QString(), 0, 1, 12});

    fields.title = QStringLiteral("Grüße ☃");
    ASSERT_EQ(id3v1::WriteTag(path, fields), WriteResult::Written);
    const QByteArray after = ContentsOf(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(before.size() - 128), before.left(before.size() - 128));
    EXPECT_EQ(after.mid(after.size() - 31, 28), before.mid(before.size() - 31, 28)) << "comment bytes";
    TagFields expected = fields;
    expected.title = QStringLiteral("Grüße ?");
    expectFields(path, expected);

    // A file that is only a tag.
    const QString only = folder.write(QStringLiteral("only.mp3"), RawTag{"Tag", "x"}.data());
    ASSERT_EQ(id3v1::WriteTag(only, fields), WriteResult::Written);
    EXPECT_EQ(ContentsOf(only).size(), 128);
    EXPECT_EQ(ContentsOf(only).left(3), QByteArray("TAG"));
}

TEST_F(Id3v1Files, AReadOnlyFileIsMadeWritableForItsOwner)
{
    const QString path = folder.write(QStringLiteral("locked.mp3"), Audio(500) + RawTag{}.data());
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(id3v1::WriteTag(path, fields), WriteResult::Written);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    expectFields(path, fields);
}

TEST_F(Id3v1Files, WhatCannotBeWrittenWholeChangesNothing)
{
    using Layer = support::FaultyFileLayer;
    const QByteArray untagged = Audio(1000);
    const QByteArray tagged = Audio(1000) + RawTag{"TAG", "Old"}.data();
    const struct {
        const char *name;
        QByteArray content;
        std::function<void(Layer &, const QString &)> fault;
        TagFields fields;
        int keptBytes; // of the content, after the failed write
    } cases[] = {
        {"an append that runs out of space", untagged,
         [](Layer &layer, const QString &) {
             layer.WriteShort(1);
             layer.FailCall(FileCall::Write, 2, ENOSPC);
         },
         fields, 1000},
        {"a tag overwritten half way", tagged,
         [](Layer &layer, const QString &) {
             layer.WriteShort(1);
             layer.FailCall(FileCall::Write, 2, EIO);
         },
         fields, 1128},
        {"an append that does not reach the disk", untagged,
         [](Layer &layer, const QString &) { layer.FailCall(FileCall::Sync, 1, EIO); }, fields, 1000},
        {"a file cut by another program meanwhile", untagged,
         [](Layer &layer, const QString &path) {
             layer.OnCall(FileCall::Stat, [&layer, path](const Layer::Call &) {
                 // The third look is the one just before the write.
                 if (layer.count(FileCall::Stat) == 3)
                     QFile::resize(path, 600);
             });
         },
         fields, 600},
        {"a track outside 0 to 255", tagged, {}, TagFields{QStringLiteral("t"), {}, {}, 0, 256, -1}, 1128},
        {"a negative year", untagged, {}, TagFields{QStringLiteral("t"), {}, {}, -4, 0, -1}, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.write(QStringLiteral("busy.mp3"), c.content);
        Layer layer;
        if (c.fault)
            c.fault(layer, path);
        EXPECT_EQ(id3v1::WriteTag(path, c.fields), WriteResult::Failed);
        EXPECT_EQ(ContentsOf(path), c.content.left(c.keptBytes));
    }
}

TEST_F(Id3v1Files, AFolderOrAReadOnlyMountGetsNothingWritten)
{
    ASSERT_TRUE(QDir(folder.root()).mkdir(QStringLiteral("x.mp3")));
    EXPECT_EQ(id3v1::WriteTag(folder.path(QStringLiteral("x.mp3")), fields), WriteResult::Failed);
    EXPECT_FALSE(id3v1::ReadTag(folder.path(QStringLiteral("x.mp3"))));

    QString whyNot;
    const auto mount = support::PrivateTmpfs::Mount(1 << 20, &whyNot);
    if (!mount)
        GTEST_SKIP() << whyNot.toStdString();
    const QByteArray content = Audio(700) + RawTag{"TAG", "Old"}.data();
    const QString path = mount->filePath(QStringLiteral("song.mp3"));
    support::WriteFile(path, content);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ASSERT_TRUE(mount->setReadOnly(true));
    EXPECT_EQ(id3v1::WriteTag(path, fields), WriteResult::Failed);
    EXPECT_EQ(ContentsOf(path), content);
    EXPECT_EQ(QFile::permissions(path) & QFile::WriteOwner, 0);
    ASSERT_TRUE(mount->setReadOnly(false));
}
