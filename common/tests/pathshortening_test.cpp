#include "common/PathShortening.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(PathShortening, ShortensPathsToFit)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    auto widthOf = [&](const QString &s) { return metrics.horizontalAdvance(s) * 15 + 60; };

    const QString path = QStringLiteral("/home/ann/Pictures/Holidays 2003/Italy/Rome/Colosseum.jpg");
    // Wide enough: unchanged.
    EXPECT_EQ(ShortenPathForForm(font, path, widthOf(path), 3), path);

    // Folders fold into the marker one by one, the first `keep` characters stay.
    const QString two = QStringLiteral("/ho/ .../Pictures/Holidays 2003/Italy/Rome/Colosseum.jpg");
    ASSERT_LT(widthOf(two), widthOf(path));
    EXPECT_EQ(ShortenPathForForm(font, path, widthOf(two), 3), two);
    const QString three = QStringLiteral("/ho/ .../Holidays 2003/Italy/Rome/Colosseum.jpg");
    EXPECT_EQ(ShortenPathForForm(font, path, widthOf(three), 3), three);
    const QString last = QStringLiteral("/ho/ .../Colosseum.jpg");
    EXPECT_EQ(ShortenPathForPicture(font, path, widthOf(last), 3), last);

    // Too narrow even when folded: the picture form stops there, the form cuts the end.
    EXPECT_EQ(ShortenPathForPicture(font, path, widthOf(last) - 200, 3), last);
    const QString cut = ShortenPathForForm(font, path, widthOf(last) - 200, 3);
    EXPECT_TRUE(last.startsWith(cut)) << cut.toStdString();
    EXPECT_LT(cut.size(), last.size());
    EXPECT_LE(widthOf(cut), widthOf(last) - 200);

    // Every separator inside the first keep + 1 characters: only the end is cut.
    const QString flat = QStringLiteral("/a/verylongfilenamewithoutanyfolders.jpg");
    const QString flatCut = ShortenPathForForm(font, flat, widthOf(flat) / 2, 3);
    EXPECT_TRUE(flat.startsWith(flatCut));
    EXPECT_FALSE(flatCut.contains(QStringLiteral("...")));

    EXPECT_EQ(ShortenPathForForm(font, QString(), 10, 3), QString());
    EXPECT_EQ(ShortenPathForForm(font, path, 0, 3), QString());
}
