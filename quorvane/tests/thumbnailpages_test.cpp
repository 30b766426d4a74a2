// The thumbnail window's pages on generated folders: the picture, video and
// audio fills with their count lines, page values, captions, shapes, names
// and tips; the decoder's page against a one-picture-after-the-other fill;
// the display windows a fill closes; the tab switch and the scroll bars;
// the titles of an audio CD image.
#include "common/CDAudio.h"
#include "common/NumericText.h"
#include "controls/Ciferra.h"
#include "controls/Divider3D.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/cdtitles/CdTitleLookup.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/CdImages.h"
#include "tests/support/CddbTestServer.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <random>

using namespace quorvane;

namespace {

// The colour that tells picture i apart (its top left quadrant).
QColor colourOf(int i)
{
    return QColor::fromHsv((i * 47) % 360, 200, 120 + (i * 13) % 120);
}

support::Quadrants quadrantsOf(int i)
{
    support::Quadrants q = support::DefaultQuadrants();
    q[0] = colourOf(i);
    return q;
}

// The same pixels, whatever the formats.
bool samePicture(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

bool near(QColor a, QColor b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

class ThumbnailPagesTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        support::ThumbnailsFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        support::ThumbnailsFixture::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    // Picture i: `size`, its own colour at the top left.
    static void writePicture(const QString &path, int i, QSize size = QSize(40, 30))
    {
        support::WriteFile(path, support::EncodePicture(support::QuadrantPicture(size, quadrantsOf(i)), "png"));
    }
    // A folder of `count` pictures p000.png, p001.png, ... shown in the window.
    QString showPictures(int count, QSize size = QSize(40, 30))
    {
        const QString path = makeFolder({});
        for (int i = 0; i < count; ++i)
            writePicture(JoinPath(path, QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'))), i, size);
        CurrentFolder = path;
        window->ChangePattern();
        waitForPictures();
        return path;
    }
    void waitForPictures()
    {
        ASSERT_TRUE(support::WaitFor([this] { return !window->PicturePageLoading(); }, 60000));
    }
    void scroll(int tab, int value)
    {
        window->VScroll[tab]->setValue(value);
        waitForPictures();
    }
    // The cell shows picture i of the folder.
    ::testing::AssertionResult shows(int cell, int i) const
    {
        NewImage *c = window->ThumbImage.at(size_t(cell));
        const QString name = QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'));
        if (!c->Picture().endsWith(QLatin1Char('/') + name))
            return ::testing::AssertionFailure() << "cell " << cell << " has " << c->Picture().toStdString();
        const QImage &shown = c->shownPicture();
        if (shown.isNull() || !near(shown.pixelColor(2, 2), colourOf(i)))
            return ::testing::AssertionFailure() << "cell " << cell << " shows another picture";
        return ::testing::AssertionSuccess();
    }
    void popupData(bool on)
    {
        ShowPopupDataFlag = on;
        if (!window->TTHelpText) {
            window->TTHelpText = std::make_unique<hTooltip>();
            window->TTHelpText->Create(window, false);
        }
    }
};

} // namespace

TEST_F(ThumbnailPagesTest, FiftyPicturesOnPagesOfTwentyFour)
{
    SaveSetting(keys::ThumbnailSize, QStringLiteral("990"));
    PictureDecoder = std::make_shared<imaging::PictureDecoder>();
    Thumbnails &t = load();
    ASSERT_EQ(t.PicsPerPage, 24);
    showPictures(50);
    EXPECT_EQ(t.CountLabel[1]->caption(), QStringLiteral("1 to 24 of 50 picture files"));
    EXPECT_EQ(t.ThumbnailTabs->Caption(1), QStringLiteral("Pictures (50)"));

    scroll(1, 2);
    EXPECT_EQ(t.StartImage, 48);
    EXPECT_EQ(t.CountLabel[1]->caption(), QStringLiteral("49 to 50 of 50 picture files"));
    EXPECT_EQ(PageFirstPicture, 48);
    EXPECT_EQ(PageLastPicture, 49);
    EXPECT_EQ(SelectedPicture, 48);
    EXPECT_TRUE(shows(0, 48));
    EXPECT_TRUE(shows(1, 49));
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(t.ThumbImage[size_t(k)]->isHidden(), k >= 2) << k;
    EXPECT_EQ(t.focusWidget(), t.ThumbImage[0]);

    scroll(1, 1);
    EXPECT_EQ(t.CountLabel[1]->caption(), QStringLiteral("25 to 48 of 50 picture files"));
    EXPECT_EQ(PageFirstPicture, 24);
    EXPECT_EQ(PageLastPicture, 47);
    for (int k = 0; k < 24; ++k) {
        EXPECT_FALSE(t.ThumbImage[size_t(k)]->isHidden()) << k;
        EXPECT_TRUE(shows(k, 24 + k));
    }
    EXPECT_FALSE(t.LoadingNotice) << "the busy notice goes with the last picture";
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_picture_page"));
}

// A picture that lets its background through is drawn over the cell's own
// background, as the picture window draws it over its own: a PNG of half
// opacity, a GIF with a transparent colour and a 32-bit icon with alpha,
// each half transparent (left) and half a colour of its own opacity (right).
TEST_F(ThumbnailPagesTest, TransparentPicturesBlendOverTheCellsBackground)
{
    const QSize size(40, 40);
    const QColor red(220, 30, 40), green(20, 180, 60);
    const auto picture = [&](QColor right) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < size.height(); ++y)
            for (int x = size.width() / 2; x < size.width(); ++x)
                image.setPixelColor(x, y, right);
        return image;
    };
    QColor halfRed = red;
    halfRed.setAlpha(128);
    QColor halfGreen = green;
    halfGreen.setAlpha(128);
    support::GifRecipe gif;
    gif.width = size.width();
    gif.height = size.height();
    gif.palette = {Qt::black, QColor(30, 60, 210)};
    support::GifFrameRecipe frame;
    frame.width = size.width();
    frame.height = size.height();
    frame.transparent = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            frame.pixels.push_back(x < size.width() / 2 ? 0 : 1);
    gif.frames = {frame};
    struct Row {
        const char *name;
        QByteArray bytes;
        QColor right; // with its opacity
    } const rows[] = {
        {"half.png", support::EncodePicture(picture(halfRed), "png"), halfRed},
        {"clear.gif", support::MakeGif(gif), QColor(30, 60, 210)},
        {"half.ico", support::MakeIcoFile({{picture(halfGreen), 32, false}}), halfGreen},
    };
    Thumbnails &t = load();
    const QString folder = makeFolder({});
    for (const Row &row : rows)
        ASSERT_TRUE(support::WriteFileBytes(JoinPath(folder, QString::fromLatin1(row.name)), row.bytes)) << row.name;
    CurrentFolder = folder;
    t.ChangePattern();
    waitForPictures();
    t.show();
    ASSERT_GE(t.TotalImages, 3);
    for (int i = 0; i < 3; ++i) {
        NewImage *cell = t.ThumbImage.at(size_t(i));
        const QString name = cell->Picture().section(QLatin1Char('/'), -1);
        const auto row =
            std::find_if(std::begin(rows), std::end(rows), [&](const Row &r) { return name == QLatin1String(r.name); });
        ASSERT_NE(row, std::end(rows)) << name.toStdString();
        const QImage drawn = cell->grab().toImage();
        support::SaveSnapshot(drawn, QStringLiteral("thumbnail_transparent_") + name.section(QLatin1Char('.'), -1));
        const QColor background = ToQColor(cell->backColor());
        const auto blend = [&](QColor over) {
            const double a = over.alphaF();
            return QColor(qRound(over.red() * a + background.red() * (1 - a)),
                          qRound(over.green() * a + background.green() * (1 - a)),
                          qRound(over.blue() * a + background.blue() * (1 - a)));
        };
        const int w = drawn.width(), h = drawn.height();
        const QColor left = drawn.pixelColor(w / 4, h / 2), right = drawn.pixelColor(w * 3 / 4, h / 2);
        EXPECT_TRUE(near(left, background, 3))
            << row->name << ": the clear half shows the cell's background " << left.name().toStdString() << " for "
            << background.name().toStdString();
        EXPECT_TRUE(near(right, blend(row->right), 4))
            << row->name << ": the coloured half blends over it " << right.name().toStdString() << " for "
            << blend(row->right).name().toStdString();
    }
}

TEST_F(ThumbnailPagesTest, EachCellTakesThePicturesAspect)
{
    PictureDecoder = std::make_shared<imaging::PictureDecoder>();
    Thumbnails &t = load();
    const QString path = makeFolder({});
    writePicture(JoinPath(path, QStringLiteral("a wide.png")), 1, QSize(800, 600));
    writePicture(JoinPath(path, QStringLiteral("b tall.png")), 2, QSize(600, 800));
    writePicture(JoinPath(path, QStringLiteral("c square.png")), 3, QSize(300, 300));
    support::WriteFile(JoinPath(path, QStringLiteral("d broken.png")), "not a picture");
    writePicture(JoinPath(path, QStringLiteral("e deleted later.png")), 5, QSize(800, 200));
    CurrentFolder = path;
    t.ChangePattern();
    waitForPictures();
    const QSizeF expected[] = {{1380, 1035}, {1035, 1380}, {1380, 1380}, {1380, 1380}, {1380, 345}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(t.ThumbImage[size_t(k)]->widthUnits(), expected[k].width()) << k;
        EXPECT_EQ(t.ThumbImage[size_t(k)]->heightUnits(), expected[k].height()) << k;
        // The cell keeps its corner in the grid.
        EXPECT_EQ(t.ThumbImage[size_t(k)]->leftUnits(), 270 + 1440 * k) << k;
        EXPECT_EQ(t.ThumbImage[size_t(k)]->topUnits(), 270) << k;
    }
    EXPECT_TRUE(samePicture(t.ThumbImage[3]->shownPicture(), t.InvalidImage->picture()));
    EXPECT_EQ(t.ThumbImage[3]->Picture(), JoinPath(path, QStringLiteral("d broken.png")));
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_aspects"));

    // A file that went after the listing: the invalid picture; the entry stays.
    QFile::remove(JoinPath(path, QStringLiteral("e deleted later.png")));
    t.VScroll_Change(1, 0);
    waitForPictures();
    EXPECT_EQ(PictureFiles.at(4), QStringLiteral("e deleted later.png"));
    EXPECT_TRUE(samePicture(t.ThumbImage[4]->shownPicture(), t.InvalidImage->picture()));
    EXPECT_EQ(t.ThumbImage[4]->heightUnits(), 1380);
    EXPECT_FALSE(t.ThumbImage[4]->isHidden());
}

TEST_F(ThumbnailPagesTest, ThePagesOfTheDecoderEqualAOneThreadFill)
{
    Thumbnails &t = load();
    const QString path = makeFolder({});
    const QSize sizes[] = {{800, 600}, {90, 160}, {64, 64}, {1200, 300}, {30, 20}, {500, 700}, {250, 250}};
    for (int i = 0; i < 7; ++i) {
        const QImage picture = support::PhotoLikePicture(sizes[i], unsigned(i + 1));
        const char *format = i % 2 ? "jpeg" : "png";
        support::WriteFile(JoinPath(path, QStringLiteral("p%1.%2").arg(i).arg(QLatin1String(i % 2 ? "jpg" : "png"))),
                           support::EncodePicture(picture, format));
    }
    support::WriteFile(JoinPath(path, QStringLiteral("p7.gif")), "cut");
    CurrentFolder = path;
    t.ChangePattern();
    support::Settle(100); // the window's activation is over
    // Without the decoder service: one picture after the other; with the
    // frame on the first cell.
    t.VScroll_Change(1, 0);
    ASSERT_FALSE(t.PicturePageLoading());
    t.ShowHighlight1();
    const QImage oneThread = t.grab().toImage();

    PictureDecoder = std::make_shared<imaging::PictureDecoder>();
    popupData(true);
    PageFirstPicture = PageLastPicture = -1;
    t.CountLabel[1]->setCaption(QString());
    t.ThumbnailTabs->setCaption(1, QString());
    t.VScroll_Change(1, 0);
    // The frame is drawn before the cell has its picture; it follows it.
    t.ShowHighlight1();
    // All that needs no picture is done at once; the busy notice stays
    // until the last picture.
    EXPECT_TRUE(t.PicturePageLoading());
    ASSERT_TRUE(t.LoadingNotice);
    EXPECT_EQ(t.CountLabel[1]->caption(), QStringLiteral("1 to 8 of 8 picture files"));
    EXPECT_EQ(t.ThumbnailTabs->Caption(1), QStringLiteral("Pictures (8)"));
    EXPECT_EQ(PageFirstPicture, 0);
    EXPECT_EQ(PageLastPicture, 7);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(t.ThumbImage[size_t(k)]->isHidden(), k >= 8) << k;
    EXPECT_EQ(t.TTHelpText->ToolCount(), 8);
    waitForPictures();
    EXPECT_FALSE(t.LoadingNotice);
    popupData(false);
    t.TTHelpText.reset();
    const QImage side = t.grab().toImage();
    EXPECT_EQ(side, oneThread);
    support::SaveSnapshot(side, QStringLiteral("thumbnails_decoded_page"));
}

TEST_F(ThumbnailPagesTest, ASecondScrollLetsOnlyTheNewPagesPicturesLand)
{
    PictureDecoder = std::make_shared<imaging::PictureDecoder>(nullptr, 2);
    Thumbnails &t = load();
    const QString path = makeFolder({});
    for (int i = 0; i < 13; ++i)
        writePicture(JoinPath(path, QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'))), i, QSize(1600, 1200));
    CurrentFolder = path;
    t.ChangePattern();
    waitForPictures();
    t.VScroll_Change(1, 0); // page 0 starts decoding once more ...
    ASSERT_TRUE(t.PicturePageLoading());
    t.VScroll[1]->setValue(1); // ... and gives way to page 1 before anything arrived
    waitForPictures();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(shows(k, 10 + k));
    for (int k = 3; k < 10; ++k) {
        EXPECT_TRUE(t.ThumbImage[size_t(k)]->isHidden()) << k;
        EXPECT_TRUE(t.ThumbImage[size_t(k)]->shownPicture().isNull()) << k << ": nothing of page 0 landed";
    }
    // A layout while a page is decoded drops it, busy notice and all.
    t.VScroll_Change(1, 0);
    t.ChangeFormSize();
    EXPECT_FALSE(t.PicturePageLoading());
    EXPECT_FALSE(t.LoadingNotice);
    support::Settle(200);
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(t.ThumbImage[size_t(k)]->shownPicture().isNull()) << k;
}

TEST_F(ThumbnailPagesTest, APageOfLargePicturesHoldsNoMoreFullSizePicturesThanWorkers)
{
    PictureDecoder = std::make_shared<imaging::PictureDecoder>(nullptr, 3);
    Thumbnails &t = load();
    const QString path = makeFolder({});
    for (int i = 0; i < 10; ++i)
        writePicture(JoinPath(path, QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'))), i, QSize(3000, 2000));
    PictureDecoder->resetPeakFullSizePictures();
    CurrentFolder = path;
    t.ChangePattern();
    waitForPictures();
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(shows(k, k));
    EXPECT_GE(PictureDecoder->peakFullSizePictures(), 1);
    EXPECT_LE(PictureDecoder->peakFullSizePictures(), PictureDecoder->workerCount());
    // The cells hold thumbnails, not the pictures.
    EXPECT_LE(t.ThumbImage[0]->shownPicture().width(), 92);
}

TEST_F(ThumbnailPagesTest, DeletedEntriesShowTheDeletedPictureAndGetNoTip)
{
    Thumbnails &t = load();
    popupData(true);
    const QString path = showFolder({"a.png", "b.png", "c.png", "d.png", "clip1.avi", "clip2.avi", "x.mp3", "y.mp3"});
    PictureFiles[1] = QString();
    PictureFiles[2] = QStringLiteral("(Deleted)");
    VideoFiles[0] = QString();
    AudioFiles[1] = QString();
    t.VScroll_Change(1, 0);
    t.VScroll_Change(2, 0);
    t.VScroll_Change(3, 0);
    const QImage deleted = t.DeletedImage->picture();
    EXPECT_TRUE(samePicture(t.ThumbImage[1]->shownPicture(), deleted));
    EXPECT_TRUE(samePicture(t.ThumbImage[2]->shownPicture(), deleted));
    EXPECT_FALSE(samePicture(t.ThumbImage[3]->shownPicture(), deleted));
    EXPECT_EQ(t.TTHelpText->ToolText(t.ThumbImage[1]), QString());
    EXPECT_EQ(t.TTHelpText->ToolText(t.ThumbImage[2]), QString());
    EXPECT_EQ(t.TTHelpText->ToolText(t.ThumbImage[0]),
              BuildFileInfoText(QStringLiteral("a.png"), JoinPath(path, QStringLiteral("a.png"))));
    EXPECT_EQ(t.TTHelpText->ToolText(t.ThumbImage[3]),
              BuildFileInfoText(QStringLiteral("d.png"), JoinPath(path, QStringLiteral("d.png"))));
    EXPECT_EQ(t.VideoName[0]->caption(), QStringLiteral("(Deleted)"));
    EXPECT_EQ(t.VideoName[1]->caption(), QStringLiteral("clip2.avi"));
    EXPECT_EQ(t.TTHelpText->ToolText(t.VideoIcon[0]), QString());
    EXPECT_EQ(t.TTHelpText->ToolText(t.VideoIcon[1]),
              BuildFileInfoText(QStringLiteral("clip2.avi"), JoinPath(path, QStringLiteral("clip2.avi"))));
    EXPECT_EQ(t.AudioName[1]->caption(), QStringLiteral("(Deleted)"));
    // Every entry of the page stays shown, deleted or not.
    EXPECT_FALSE(t.VideoIcon[0]->isHidden());
    EXPECT_EQ(PageLastVideo, 1);

    // With the pop-up data off, a fill leaves no tip, though there were tips.
    ASSERT_GT(t.TTHelpText->ToolCount(), 0);
    popupData(false);
    t.VScroll_Change(1, 0);
    t.VScroll_Change(2, 0);
    t.VScroll_Change(3, 0);
    EXPECT_EQ(t.TTHelpText->ToolCount(), 0);
}

TEST_F(ThumbnailPagesTest, AlbumEntriesShowTheirFileNames)
{
    Thumbnails &t = load();
    popupData(true);
    const QString path = makeFolder({"one.avi", "two.mp3"});
    AlbumMode = true;
    VideoFiles = {JoinPath(path, QStringLiteral("one.avi")), QString()};
    AudioFiles = {JoinPath(path, QStringLiteral("two.mp3")), QString()};
    t.TotalVideos = t.TotalAudios = 1;
    t.VScroll_Change(2, 0);
    t.VScroll_Change(3, 0);
    EXPECT_EQ(t.VideoName[0]->caption(), QStringLiteral("one.avi"));
    EXPECT_EQ(t.AudioName[0]->caption(), QStringLiteral("two.mp3"));
    EXPECT_EQ(t.TTHelpText->ToolText(t.AudioIcon[0]),
              BuildFileInfoText(QStringLiteral("two.mp3"), JoinPath(path, QStringLiteral("two.mp3"))));
}

TEST_F(ThumbnailPagesTest, LongNamesAreCutAtTheirEndToFitTheirLabels)
{
    Thumbnails &t = load();
    const QString longName = QString(251, QLatin1Char('n')) + QStringLiteral(".avi"); // 255 bytes
    const QString wide = QStringLiteral("A rather long name of a holiday video from the summer of 2003.avi");
    const QString lines = QStringLiteral("two\nlines of a name that goes on and on and on and on and on.avi");
    const QString utf = QString(60, QChar(0x4E2D)) + QStringLiteral(".avi");
    showFolder({"a short.avi", longName, wide, lines, utf});
    const QStringList names = VideoFiles.mid(0, 5);
    for (int k = 0; k < 5; ++k) {
        const ui::LabelControl &label = *t.VideoName[size_t(k)];
        const QString &name = names[k];
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith(label.caption()));
        EXPECT_FALSE(label.caption().contains(QStringLiteral("...")));
        EXPECT_FALSE(label.caption().contains(QChar(0x2026)));
        EXPECT_LE(label.width(), t.MaxNameWidth);
        EXPECT_LE(t.surface().textWidth(label.caption()) + 45, label.width());
        if (name == QStringLiteral("a short.avi")) {
            EXPECT_EQ(label.caption(), name);
            EXPECT_EQ(label.width(), t.surface().textWidth(name) + 45);
        } else if (name != lines) {
            EXPECT_LT(label.caption().size(), name.size());
            EXPECT_EQ(label.width(), t.MaxNameWidth);
            // Cut whole characters: the text stays valid.
            EXPECT_FALSE(label.caption().back().isHighSurrogate());
        }
    }
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_long_names"));
}

TEST_F(ThumbnailPagesTest, LargeCountsShowTheThousandsSeparator)
{
    Thumbnails &t = load();
    QStringList names;
    for (int i = 0; i < 1234; ++i)
        names << QStringLiteral("f%1.avi").arg(i, 4, 10, QLatin1Char('0'));
    showFolder(names);
    EXPECT_EQ(t.ThumbnailTabs->Caption(2), QStringLiteral("Videos (1,234)"));
    EXPECT_EQ(t.CountLabel[2]->caption(), QStringLiteral("1 to 18 of 1,234 video files"));
    t.VScroll[2]->setValue(68);
    EXPECT_EQ(t.CountLabel[2]->caption(), QStringLiteral("1,225 to 1,234 of 1,234 video files"));
    EXPECT_EQ(PageLastVideo, 1233);
    EXPECT_EQ(t.VideoName[9]->caption(), QStringLiteral("f1233.avi"));
    EXPECT_TRUE(t.VideoIcon[10]->isHidden());
}

TEST_F(ThumbnailPagesTest, AFillClosesThePictureAndVideoWindowsAndMinimisesTheAudioWindow)
{
    Thumbnails &t = load();
    showFolder({"a.png", "b.avi", "c.mp3"});
    for (AlbumWindow id : {AlbumWindow::SingleImage, AlbumWindow::SingleVideo, AlbumWindow::SingleAudio})
        windows.LoadWindow(id)->Show();
    ASSERT_TRUE(SingleImageOpen && SingleVideoOpen && SingleAudioOpen);

    // While the windows are rebuilt none of them goes.
    RebuildingForms = true;
    for (int tab = 1; tab <= 3; ++tab)
        t.VScroll_Change(tab, 0);
    RebuildingForms = false;
    EXPECT_TRUE(SingleImageOpen && SingleVideoOpen && SingleAudioOpen);
    EXPECT_EQ(windows.Window(AlbumWindow::SingleAudio)->windowStateCode(), ui::state::Normal);

    t.VScroll_Change(3, 0);
    EXPECT_TRUE(SingleAudioOpen);
    ASSERT_NE(windows.Window(AlbumWindow::SingleAudio), nullptr);
    EXPECT_EQ(windows.Window(AlbumWindow::SingleAudio)->windowStateCode(), ui::state::Minimized);
    t.VScroll_Change(1, 0);
    EXPECT_FALSE(SingleImageOpen);
    EXPECT_EQ(windows.Window(AlbumWindow::SingleImage), nullptr);
    EXPECT_TRUE(SingleVideoOpen);
    t.VScroll_Change(2, 0);
    EXPECT_FALSE(SingleVideoOpen);
    EXPECT_EQ(windows.Window(AlbumWindow::SingleVideo), nullptr);
    EXPECT_TRUE(SingleAudioOpen);
}

// ---- Tabs and scrolling.

TEST_F(ThumbnailPagesTest, ATabSwitchShowsTheTabsOwnControlsAndMovesTheWheel)
{
    SaveSetting(keys::ThumbnailSize, QStringLiteral("990"));
    Thumbnails &t = load();
    QStringList names;
    for (int i = 0; i < 25; ++i)
        names << QStringLiteral("p%1.bmp").arg(i);
    for (int i = 0; i < 30; ++i)
        names << QStringLiteral("v%1.avi").arg(i);
    showFolder(names);
    ASSERT_EQ(t.CurrentTab(), 1);
    EXPECT_TRUE(t.PositionNumber[1]->isVisibleTo(&t)) << "25 pictures on pages of 24";
    EXPECT_TRUE(t.PositionNumber[1]->Enabled());
    EXPECT_TRUE(t.ThumbnailSize->isVisibleTo(&t));

    t.ThumbnailTabs->setCurrentTab(2);
    EXPECT_TRUE(t.VScroll[2]->isVisibleTo(&t));
    EXPECT_TRUE(t.CountLabel[2]->visible());
    EXPECT_TRUE(t.PositionNumber[2]->isVisibleTo(&t)) << "30 videos on pages of 18";
    EXPECT_TRUE(t.Separator->isVisibleTo(&t));
    EXPECT_FALSE(t.ThumbnailSize->isVisibleTo(&t));
    EXPECT_FALSE(t.ThumbnailSize->Enabled());
    EXPECT_FALSE(t.VScroll[1]->isVisibleTo(&t));
    EXPECT_FALSE(t.CountLabel[1]->visible());
    EXPECT_FALSE(t.PositionNumber[1]->isVisibleTo(&t));
    EXPECT_FALSE(t.PositionNumber[1]->Enabled());
    EXPECT_EQ(t.focusWidget(), t.VideoIcon[0]);

    t.ThumbnailTabs->setCurrentTab(1);
    EXPECT_TRUE(t.VScroll[1]->isVisibleTo(&t));
    EXPECT_TRUE(t.CountLabel[1]->visible());
    EXPECT_FALSE(t.VScroll[2]->isVisibleTo(&t));
    EXPECT_FALSE(t.CountLabel[2]->visible());
    EXPECT_FALSE(t.PositionLabel[2]->visible());
    EXPECT_FALSE(t.PositionNumber[2]->isVisibleTo(&t));
    EXPECT_FALSE(t.Separator->isVisibleTo(&t));
    EXPECT_TRUE(t.VScroll[1]->MouseWheel());
    EXPECT_FALSE(t.VScroll[2]->MouseWheel());

    // The same tab again (as after a screen change) leaves the others alone.
    t.VScroll[2]->show();
    qint16 same = 1, current = 1;
    t.ThumbnailTabs_Click(same, current);
    EXPECT_TRUE(t.VScroll[2]->isVisibleTo(&t));

    // 24 pictures on pages of 24: no position box.
    QFile::remove(JoinPath(CurrentFolder, QStringLiteral("p0.bmp")));
    t.ChangeDirectory();
    EXPECT_EQ(t.TotalImages, 24);
    EXPECT_FALSE(t.PositionNumber[1]->isVisibleTo(&t));
    EXPECT_FALSE(t.PositionLabel[1]->visible());
}

TEST_F(ThumbnailPagesTest, AnEmptyTabShowsNoCellsNoDividerAndNoFrame)
{
    Thumbnails &t = load();
    showFolder({"a.bmp", "b.bmp", "c.mp3"});
    PageLastVideo = 7;
    t.ThumbnailTabs->setCurrentTab(2);
    for (size_t i = 0; i < t.VideoIcon.size(); ++i)
        EXPECT_TRUE(t.VideoIcon[i]->isHidden()) << i;
    EXPECT_FALSE(t.Separator->isVisibleTo(&t));
    EXPECT_FALSE(t.HighlightLine[0]->visible());
    EXPECT_EQ(PageLastVideo, 0);
    EXPECT_EQ(t.CountLabel[2]->caption(), QStringLiteral("0 video files available"));
    EXPECT_EQ(t.ThumbnailTabs->Caption(2), QStringLiteral("Videos (0)"));

    // The audio list of a folder becomes empty through the list building.
    EXPECT_EQ(t.ThumbnailTabs->Caption(3), QStringLiteral("Audios (1)"));
    showFolder({"a.bmp"});
    EXPECT_EQ(t.CountLabel[3]->caption(), QStringLiteral("0 audio files available"));
    EXPECT_EQ(t.ThumbnailTabs->Caption(3), QStringLiteral("Audios (0)"));
}

TEST_F(ThumbnailPagesTest, ScrollingToAPageFillsItSelectsItsFirstEntryAndFocusesItsFirstCell)
{
    SaveSetting(keys::ThumbnailSize, QStringLiteral("990"));
    Thumbnails &t = load();
    QStringList names;
    for (int i = 0; i < 80; ++i)
        names << QStringLiteral("p%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
    showFolder(names);
    SelectedPicture = 5;
    t.VScroll[1]->setValue(2);
    EXPECT_EQ(PageFirstPicture, 48);
    EXPECT_EQ(PageLastPicture, 71);
    EXPECT_EQ(SelectedPicture, 48);
    EXPECT_EQ(t.ThumbImage[0]->Picture(), JoinPath(CurrentFolder, QStringLiteral("p48.bmp")));
    EXPECT_EQ(t.ThumbImage[23]->Picture(), JoinPath(CurrentFolder, QStringLiteral("p71.bmp")));
    EXPECT_EQ(t.focusWidget(), t.ThumbImage[0]);
    // The other tabs keep their pages: a switch there and back refills nothing.
    t.ThumbnailTabs->setCurrentTab(2);
    t.ThumbnailTabs->setCurrentTab(1);
    EXPECT_EQ(t.ThumbImage[0]->Picture(), JoinPath(CurrentFolder, QStringLiteral("p48.bmp")));
    EXPECT_EQ(PageFirstPicture, 48);
}

TEST_F(ThumbnailPagesTest, SwitchingAwayAndBackPutsEveryCellWhereTheLayoutPutIt)
{
    Thumbnails &t = load();
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << QStringLiteral("p%1.bmp").arg(i) << QStringLiteral("v%1.avi").arg(i)
              << QStringLiteral("s%1.wav").arg(i);
    showFolder(names);
    const thumbnails::ThumbnailLayout l = thumbnails::LayOutThumbnails(9600, MdiClientHeight, ThumbnailTwips);
    const double h = l.window.height();
    auto check = [&](int current) {
        SCOPED_TRACE(current);
        // Widgets lie on whole pixels, labels where they were put.
        auto at = [](double left, double top) { return QPoint(twips::toPixelsX(left), twips::toPixelsY(top)); };
        for (int k = 0; k < t.PicsPerPage; ++k) {
            const QRectF &r = l.pictureCells[size_t(k)];
            EXPECT_EQ(t.ThumbImage[size_t(k)]->pos(), at(r.left(), r.top() - (current == 1 ? h : 0))) << k;
        }
        for (int video = 0; video < 2; ++video) {
            const auto &rows = video ? l.videoRows : l.audioRows;
            const auto &icons = video ? t.VideoIcon : t.AudioIcon;
            const auto &labels = video ? t.VideoName : t.AudioName;
            const bool shown = current == (video ? 2 : 3);
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(icons[i]->pos(), at(rows[i].icon.left(), rows[i].icon.top() - (shown ? h : 0))) << i;
                EXPECT_EQ(labels[i]->left(), rows[i].name.left());
                EXPECT_EQ(labels[i]->top(), rows[i].name.top() - (shown ? h : 0)) << i;
            }
        }
    };
    check(1);
    for (int tab : {2, 2, 3, 1, 3, 2, 1}) {
        t.ThumbnailTabs->setCurrentTab(qint16(tab));
        check(tab);
    }
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_video_tab_after_switches"));
    t.ThumbnailTabs->setCurrentTab(2);
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_video_tab"));
}

// ---- Audio CDs.

namespace {

class CdPagesTest : public ThumbnailPagesTest {
protected:
    void SetUp() override
    {
        ThumbnailPagesTest::SetUp();
        ASSERT_TRUE(server.isListening());
        server.useForCdTitles();
        source = std::make_shared<support::FakeDriveSource>();
        FileSystem = std::make_shared<FileSystemObject>(source);
        // Two rows a column: four audio cells a page.
        MdiClientHeight = 3230;
    }
    void TearDown() override
    {
        CloseAllMCIDevices();
        CdLookup.reset();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        ThumbnailPagesTest::TearDown();
    }
    // A disc of six tracks whose titles the server knows.
    QString disc(const QStringList &titles)
    {
        QString error;
        auto made = support::MakeAudioCdImage(images.path(), QStringLiteral("disc"), {{1, 1.2, 1, 1, 1, 1}}, &error);
        EXPECT_TRUE(made) << error.toStdString();
        image = *made;
        image.addTo(*source);
        const QString id = QString::fromStdString(image.toc().identity()).left(8);
        server.addEntry(id, QStringLiteral("rock"),
                        support::XmcdEntry(id, QStringLiteral("Artist"), QStringLiteral("Album"),
                                           QStringLiteral("1999"), QStringLiteral("Rock"), titles));
        return QStringLiteral("cdda://disc.cue");
    }
    // The audio list of the disc's tracks in this order, from the start.
    void showTracks(const QStringList &entries)
    {
        AudioFiles = entries;
        AudioFiles.append(QString());
        window->TotalAudios = int(entries.size());
        window->VScroll[3]->setMax(thumbnails::ScrollMax(window->TotalAudios, window->AudiosPerPage));
        window->VScroll_Change(3, 0);
    }
    // Each shown track's caption: its own title, or its entry without one.
    void expectTitles(const QStringList &titles, int page)
    {
        window->VScroll_Change(3, page);
        for (int k = 0; k < window->AudiosPerPage; ++k) {
            const int p = page * window->AudiosPerPage + k;
            if (p >= window->TotalAudios)
                break;
            const auto track = ParseCdTrackAddress(AlbumMode ? AudioFiles[p] : JoinPath(CurrentFolder, AudioFiles[p]));
            ASSERT_TRUE(track) << AudioFiles[p].toStdString();
            const QString wanted =
                track->track <= titles.size() ? titles[track->track - 1] : FileNamePart(AudioFiles[p]);
            EXPECT_EQ(window->AudioName[size_t(k)]->caption(), wanted) << AudioFiles[p].toStdString();
        }
    }

    support::CddbTestServer server;
    QTemporaryDir images;
    std::shared_ptr<support::FakeDriveSource> source;
    support::CdImage image;
};

thumbnails::FolderEntry trackEntry(int track, int day)
{
    const QString name = QStringLiteral("Track%1.cda").arg(track, 2, 10, QLatin1Char('0'));
    return {name.toUtf8(), name, qint64(44 + (track * 7) % 5), 20040300 + day};
}

} // namespace

TEST_F(CdPagesTest, EveryTrackShowsItsOwnTitleUnderEverySortOrder)
{
    const QStringList titles = {"Overture", "Second Song", "Third", "Fourth", "Fifth", "Finale"};
    const QString drive = disc(titles);
    Thumbnails &t = load();
    ASSERT_EQ(t.AudiosPerPage, 4);
    popupData(true);
    CurrentFolder = drive;
    std::vector<thumbnails::FolderEntry> entries;
    for (int track = 1; track <= 6; ++track)
        entries.push_back(trackEntry(track, (track * 5) % 7));
    const thumbnails::Patterns patterns{QString(), QString(), QStringLiteral("*.cda;")};
    for (int order = 1; order <= 4; ++order)
        for (bool descending : {false, true}) {
            SCOPED_TRACE(order * 10 + descending);
            showTracks(thumbnails::FolderLists(entries, patterns, order, descending).files[thumbnails::Audios]);
            expectTitles(titles, 0);
            expectTitles(titles, 1);
        }
    EXPECT_EQ(t.TTHelpText->ToolText(t.AudioIcon[0]),
              QStringLiteral("File:    ") + AudioFiles[4] + QStringLiteral("\r\nType: CD Audio"));
    EXPECT_EQ(DriveEntry->Path(), image.cuePath);
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_cd_titles"));

    // An album of the disc's tracks in an order of its own.
    AlbumMode = true;
    QStringList album;
    for (int track : {5, 2, 6, 1, 3, 4})
        album << QStringLiteral("cdda://disc.cue/Track%1.cda").arg(track, 2, 10, QLatin1Char('0'));
    showTracks(album);
    expectTitles(titles, 0);
    expectTitles(titles, 1);
}

TEST_F(CdPagesTest, ATrackWithoutATitleShowsItsEntry)
{
    const QStringList titles = {"Only One", "Two"};
    const QString drive = disc(titles);
    Thumbnails &t = load();
    CurrentFolder = drive;
    QStringList tracks;
    for (int track = 6; track >= 1; --track)
        tracks << QStringLiteral("Track%1.cda").arg(track, 2, 10, QLatin1Char('0'));
    showTracks(tracks);
    expectTitles(titles, 0);
    EXPECT_EQ(t.AudioName[0]->caption(), QStringLiteral("Track06.cda"));
    expectTitles(titles, 1);
    EXPECT_EQ(t.AudioName[1]->caption(), QStringLiteral("Only One"));
    // Back on page 1 nothing of page 2 stays.
    expectTitles(titles, 0);
}

TEST_F(CdPagesTest, TrackNamesOfNoListedDriveAreShownAsTheyAre)
{
    disc({"One"});
    Thumbnails &t = load();
    AlbumMode = true;
    showTracks({QStringLiteral("cdda://sr7/Track01.cda"), QStringLiteral("cdda://disc.cue/Track01.cda")});
    EXPECT_EQ(t.AudioName[0]->caption(), QStringLiteral("Track01.cda"));
    EXPECT_EQ(t.AudioName[1]->caption(), QStringLiteral("Track01.cda"));
    EXPECT_EQ(DriveEntry, nullptr);
}
