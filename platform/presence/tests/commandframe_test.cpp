#include "platform/files/FileNames.h"
#include "platform/presence/CommandFrame.h"

#include <gtest/gtest.h>

using namespace presence;
using State = RequestReader::State;

namespace {

// Feeds the bytes in pieces of `step` bytes and answers the last state.
State feedInPieces(RequestReader &reader, const QByteArray &bytes, qsizetype step)
{
    State state = reader.state();
    for (qsizetype at = 0; at < bytes.size(); at += step)
        state = reader.feed(bytes.mid(at, step));
    return state;
}

} // namespace

TEST(CommandFrame, AFrameReadsBackWhateverPiecesItArrivesIn)
{
    const QString texts[] = {
        QStringLiteral("/home/ana/My Music/a.mp3"),
        QStringLiteral("//audio"),
        QString(),
        QStringLiteral("\u00e9t\u00e9 \u266b \U0001F3B5.mp3"),
        QStringLiteral("\uFEFFa byte-order mark stays"),
        QString(MaxCommandBytes, QLatin1Char('x')),
    };
    for (const QString &text : texts) {
        const QByteArray frame = CommandFrame("abc123", text);
        ASSERT_FALSE(frame.isEmpty()) << text.left(40).toStdString();
        for (const qsizetype step : {qsizetype(1), qsizetype(7), frame.size()}) {
            RequestReader reader;
            ASSERT_EQ(feedInPieces(reader, frame, step), State::Command) << step;
            EXPECT_EQ(reader.commandId(), "abc123");
            EXPECT_EQ(reader.commandText(), text);
        }
    }
}

// A file's name is its bytes, and they need not be UTF-8: the frame carries
// them as they are, so that the owner opens the very file it was given.
TEST(CommandFrame, ANameThatIsNoUtf8ArrivesByItsOwnBytes)
{
    const QByteArray names[] = {"/p/caf\xe9.png", "\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xff\xfe"};
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toHex().constData());
        const QString text = files::NameFromBytes(name);
        const QByteArray frame = CommandFrame("id1", text);
        EXPECT_EQ(frame, "command id1 " + QByteArray::number(name.size()) + '\n' + name);
        RequestReader reader;
        ASSERT_EQ(feedInPieces(reader, frame, 1), State::Command);
        EXPECT_EQ(reader.commandText(), text);
        EXPECT_EQ(files::NameBytes(reader.commandText()), name);
    }
    // The limit counts the name's bytes.
    EXPECT_FALSE(CommandFrame("id", files::NameFromBytes(QByteArray(MaxCommandBytes, '\xe9'))).isEmpty());
    EXPECT_TRUE(CommandFrame("id", files::NameFromBytes(QByteArray(MaxCommandBytes + 1, '\xe9'))).isEmpty());
}

TEST(CommandFrame, OneLineRequestsStayWhatTheyWere)
{
    RequestReader reader;
    EXPECT_EQ(reader.feed("exi"), State::Incomplete);
    EXPECT_EQ(reader.feed("sts\n"), State::Line);
    EXPECT_EQ(reader.line(), "exists");
    // What follows a line is not read.
    EXPECT_EQ(reader.feed("forward\n"), State::Line);
    EXPECT_EQ(reader.line(), "exists");
}

TEST(CommandFrame, BadFramesAreRefusedAndSayWhy)
{
    const QByteArray longLine(MaxRequestLineLength + 1, 'a');
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"too few fields", "command abc\n"},
        {"too many fields", "command abc 3 4\nabc"},
        {"two blanks", "command  abc 3\nabc"},
        {"id with a dot", "command a.c 3\nabc"},
        {"id too long", "command " + QByteArray(MaxCommandIdLength + 1, 'a') + " 1\nx"},
        {"length not a number", "command abc x\nabc"},
        {"negative length", "command abc -1\n"},
        {"signed length", "command abc +3\nabc"},
        {"leading zero", "command abc 03\nabc"},
        {"length over the limit", "command abc " + QByteArray::number(MaxCommandBytes + 1) + "\n"},
        {"longer than its length", "command abc 2\nabc"},
        {"a NUL inside", QByteArray("command abc 3\na\0c", 17)},
        {"a line without its end", longLine},
        {"a header line without its end", "command abc 1" + longLine},
    };
    for (const auto &c : cases) {
        RequestReader reader;
        EXPECT_EQ(feedInPieces(reader, c.bytes, 3), State::Refused) << c.what;
        EXPECT_STRNE(reader.refusal(), "") << c.what;
        EXPECT_TRUE(reader.commandText().isEmpty()) << c.what;
    }
}

TEST(CommandFrame, AFrameCutShortWaitsAndBytesAfterItRefuseIt)
{
    const QByteArray frame = CommandFrame("id1", QStringLiteral("abc"));
    RequestReader cut;
    EXPECT_EQ(cut.feed(frame.left(frame.size() - 1)), State::Incomplete);
    EXPECT_TRUE(cut.commandText().isEmpty());

    RequestReader after;
    EXPECT_EQ(after.feed(frame), State::Command);
    EXPECT_EQ(after.feed("x"), State::Refused);
    EXPECT_TRUE(after.commandText().isEmpty());
}

TEST(CommandFrame, OnlyWhatAReaderTakesIsEverWritten)
{
    EXPECT_TRUE(CommandFrame("", QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(CommandFrame("a b", QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(CommandFrame("id", QString(MaxCommandBytes + 1, QLatin1Char('x'))).isEmpty());
    // Three bytes a character: the limit counts bytes, not characters.
    EXPECT_FALSE(CommandFrame("id", QString(MaxCommandBytes / 3, QChar(0x266b))).isEmpty());
    EXPECT_TRUE(CommandFrame("id", QString(MaxCommandBytes / 3 + 1, QChar(0x266b))).isEmpty());
    EXPECT_TRUE(CommandFrame("id", QString(QChar(0))).isEmpty());
    EXPECT_TRUE(ValidCommandId(QByteArray(MaxCommandIdLength, 'Z')));
    EXPECT_FALSE(ValidCommandId(QByteArray(MaxCommandIdLength + 1, 'Z')));
}
