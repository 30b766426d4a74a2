// The CD player on a real X server: the window as a person sees it, cut to
// its inner area, in both layouts, with a disc that has titles.
#include "controls/DarkGrid.h"
#include "tests/support/CdPlayerFixture.h"
#include "tests/support/Snapshot.h"

#include <QPushButton>
#include <QScreen>
#include <QWindow>

using namespace tessivo;

namespace {

class PlayCDX11 : public support::CdPlayerFixture {
protected:
    QImage screenOf(const PlayCD *cd)
    {
        QCoreApplication::processEvents();
        support::Settle(400);
        const QRect frame = cd->frameGeometry();
        return QGuiApplication::primaryScreen()->grabWindow(0).copy(frame.adjusted(-6, -6, 6, 6)).toImage();
    }
};

TEST_F(PlayCDX11, TheWindowShowsItsInnerAreaInBothLayouts)
{
    const support::CdImage twelve = disc(QStringLiteral("twelve"), 12, 2.0);
    const int key = addCdTitle(identityOf(twelve), 12).value_or(0);
    ASSERT_GT(key, 0);
    QList<CdSongRow> songs;
    const char *titles[] = {"Morning Rain", "Harbour Lights", "The Long Road", "Glass & Stone",
                            "Paper Kites",  "Northern Line",  "Copper Sky",    "Quiet Hours",
                            "Salt Water",   "Lanterns",       "Winter Garden", "Home Again"};
    for (int n = 1; n <= 12; ++n)
        songs.append({key, n, QString(), QString::fromLatin1(titles[n - 1]), n == 3 || n == 7});
    ASSERT_TRUE(replaceCdSongs(key, songs));
    CdTitleRow row = *readCdTitle(key);
    row.MediaTitle = QStringLiteral("Coastal Songs");
    row.MediaArtist = QStringLiteral("Ana Lima");
    row.MediaStyle = QStringLiteral("Folk");
    row.MediaYear = 2004;
    row.MediaDownloaded = true;
    ASSERT_TRUE(updateCdTitle(row));

    EXPECT_TRUE(support::SetWorkArea(QGuiApplication::primaryScreen()->availableGeometry()));
    PlayCD *cd = load(twelve, 3);
    ASSERT_TRUE(cd);
    ASSERT_TRUE(support::WaitFor([&] { return cd->isVisible() && cd->windowHandle()->isExposed(); }));
    const QImage large = screenOf(cd);
    support::SaveSnapshot(large, QStringLiteral("playcd_x11_large"));
    EXPECT_EQ(cd->CDSongLabel->caption(), QStringLiteral("The Long Road"));

    cd->sizeButton->click();
    const QImage small = screenOf(cd);
    support::SaveSnapshot(small, QStringLiteral("playcd_x11_small"));
    EXPECT_LT(small.height(), large.height());
    // The region cuts the window's top-left corner (two pixels) away: the
    // screen behind shows there, not the window's gradient.
    const QPoint inside = cd->mapToGlobal(QPoint(0, 0)) - cd->frameGeometry().topLeft() + QPoint(6, 6);
    EXPECT_NE(small.pixel(inside), small.pixel(inside + QPoint(8, 8)));
}

} // namespace
