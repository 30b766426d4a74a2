// File names as bytes and as text: no byte is lost either way, and names
// that are UTF-8 are the text Qt makes of them.
#include "platform/files/FileNames.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace files;

TEST(FileNames, ValidUtf8IsTheTextQtMakesOfIt)
{
    for (const char *name : {"", "/home/ana/pic.png", "caf\xc3\xa9.png", "\xe2\x82\xac \xf0\x9f\x8e\xb5.mp3",
                             "\xf4\x8f\xbf\xbf", "\xed\x9f\xbf"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes(name);
        EXPECT_EQ(NameFromBytes(bytes), QString::fromUtf8(bytes));
        EXPECT_EQ(NameBytes(NameFromBytes(bytes)), bytes);
        EXPECT_EQ(NameBytes(QString::fromUtf8(bytes)), QFile::encodeName(QString::fromUtf8(bytes)));
        EXPECT_FALSE(HoldsForeignBytes(NameFromBytes(bytes)));
    }
}

TEST(FileNames, BytesThatAreNoUtf8ComeBackAsTheyWere)
{
    const struct {
        const char *what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"Latin-1", QByteArray("caf\xe9.png"), QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".png")},
        {"a lone continuation", QByteArray("a\x80"), QStringLiteral("a") + QChar(0xDC80)},
        {"a sequence cut short", QByteArray("\xe2\x82"), QString(QChar(0xDCE2)) + QChar(0xDC82)},
        {"an overlong slash", QByteArray("\xc0\xaf"), QString(QChar(0xDCC0)) + QChar(0xDCAF)},
        {"an encoded surrogate", QByteArray("\xed\xa0\x80"), QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
        {"past U+10FFFF", QByteArray("\xf4\x90\x80\x80"),
         QString(QChar(0xDCF4)) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80)},
        {"beside real characters", QByteArray("\xc3\xa9\xff\xf0\x90\x82\x80"),
         QStringLiteral("\u00e9") + QChar(0xDCFF) + QString::fromUtf8("\xf0\x90\x82\x80")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameFromBytes(c.bytes), c.text);
        EXPECT_EQ(NameBytes(c.text), c.bytes);
        EXPECT_TRUE(HoldsForeignBytes(c.text));
    }
    // A byte-order mark that begins a name is part of it.
    EXPECT_EQ(NameFromBytes("\xef\xbb\xbf"
                            "bom"),
              QChar(0xFEFF) + QStringLiteral("bom"));
    EXPECT_EQ(NameBytes(QChar(0xFEFF) + QStringLiteral("bom")), QByteArray("\xef\xbb\xbf"
                                                                           "bom"));
    // U+10080 is a pair whose low half lies in the escapes' range: a character, no byte.
    const QString pair = QString::fromUtf8("\xf0\x90\x82\x80");
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(pair[1].unicode(), 0xDC80);
    EXPECT_FALSE(HoldsForeignBytes(pair));
    EXPECT_EQ(NameBytes(pair), QByteArray("\xf0\x90\x82\x80"));
}

TEST(FileNames, AnyBytesSurviveTheRoundTrip)
{
    QRandomGenerator random(73);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(int(random.bounded(1, 40)), Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(1, 256));
        ASSERT_EQ(NameBytes(NameFromBytes(bytes)), bytes) << bytes.toHex().constData();
    }
}
