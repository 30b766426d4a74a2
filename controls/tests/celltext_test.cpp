#include "controls/CellText.h"
#include "platform/core/FontMap.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The rule as first written: drop the last character while the text is too wide.
QString dropOneAtATime(QString text, double width, const QFontMetrics &metrics)
{
    const double room = width > 60 ? width - 60 : width;
    while (!text.isEmpty() && metrics.horizontalAdvance(text) * 15.0 > room)
        text.chop(1);
    return text;
}

} // namespace

TEST(CellText, TheBinaryCutGivesWhatDroppingOneCharacterAtATimeGives)
{
    const QFontMetrics metrics(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    const QString texts[] = {
        QString(),
        QStringLiteral(" /home/user/Music/Some Artist/An Album With A Long Name/07 - The Seventh Track.mp3"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral("a\tb\tc\td\te\tf\tg\th"),
        QStringLiteral("line one\nline two"),
        QStringLiteral("<b>x</b> and more markup <i>shown as typed</i>"),
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d6\u05d4 \u05d8\u05e7\u05e1\u05d8 "
                          "\u05d0\u05e8\u05d5\u05da"),
    };
    for (const QString &text : texts) {
        for (double width : {0.0, 15.0, 60.0, 61.0, 300.0, 900.0, 1200.0, 2000.0, 5000.0}) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(width));
            EXPECT_EQ(FitCellText(text, width, metrics, 15), dropOneAtATime(text, width, metrics));
        }
    }
}

TEST(CellText, LongTextsAndCharacterPairs)
{
    const QFontMetrics metrics(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    const QString longText = QString(10000, QLatin1Char('m'));
    const QString fitted = FitCellText(longText, 1200, metrics, 15);
    EXPECT_LE(metrics.horizontalAdvance(fitted) * 15, 1140);
    EXPECT_GT(metrics.horizontalAdvance(fitted + QLatin1Char('m')) * 15, 1140);
    EXPECT_EQ(FitCellText(QStringLiteral("fits"), 5000, metrics, 15), QStringLiteral("fits"));

    // A character outside the basic plane is one character: never half of it.
    QString notes;
    for (int i = 0; i < 40; ++i)
        notes += QString::fromUtf8("\U0001F3B5");
    for (double width : {100.0, 200.0, 333.0, 500.0}) {
        const QString cut = FitCellText(notes, width, metrics, 15);
        EXPECT_EQ(cut.size() % 2, 0) << width;
        EXPECT_TRUE(notes.startsWith(cut));
    }
}

TEST(CellText, ValuesAsTheTextsACellStores)
{
    struct Case {
        QVariant value;
        const char *text;
    };
    const Case cases[] = {
        {QVariant(), ""},
        {QVariant(QMetaType(QMetaType::QString)), ""},
        {QStringLiteral("abc"), "abc"},
        {true, "True"},
        {false, "False"},
        {7, "7"},
        {-1.5, "-1.5"},
        {QVariant(QVariantList{1, 2}), ""},
        {QVariant(QImage(2, 2, QImage::Format_RGB32)), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellValueText(c.value), QString::fromUtf8(c.text)) << c.value.typeName();
}
