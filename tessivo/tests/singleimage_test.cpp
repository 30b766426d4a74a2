// The picture window over generated picture files, a copy of the data file
// for the captions and fake windows around it: every format's road to the
// screen, the fit into the work area, the deferred re-fit, Home, captions,
// placement, the clipboard left alone, and files that give no picture.
#include "common/CaptionTable.h"
#include "common/DataFile.h"
#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "controls/AniGif.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tessivo/SingleImage.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMovie>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class PictureWindows : public support::FakePlayerWindows {
public:
    SingleImageWindow picture;
    PlayerFace &SingleImage() override { return picture; }
};

QRectF workArea()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return QRectF(area.left() * 15.0, area.top() * 15.0, area.width() * 15.0, area.height() * 15.0);
}

class SingleImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        for (const SettingKey &key : {keys::ImageTop, keys::ImageLeft, keys::ShowCaptions})
            DeleteSetting(key);
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.picture.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseDataFile();
        MediaCommand.clear();
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = pictures.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        support::WriteFile(path, bytes);
        return path;
    }
    // The picture window for the file, as the dispatch opens it.
    SingleImage *open(const QString &path)
    {
        if (ui::Form *shown = windows.picture.loadedForm())
            shown->Unload();
        MediaCommand = path;
        windows.picture.form();
        return windows.picture.window();
    }
    QStringList messages() const { return messageLog.messages(); }
    // Which holder shows the picture: 1 the still picture, 2 the MNG, 3 the GIF animation.
    static int shownHolder(SingleImage *w)
    {
        const int count = int(w->Picture1->visible()) + int(w->Picture2->isVisible()) + int(w->Picture3->isVisible());
        if (count != 1)
            return -count;
        return w->Picture1->visible() ? 1 : w->Picture2->isVisible() ? 2 : 3;
    }
    static QSizeF holderSize(SingleImage *w)
    {
        switch (shownHolder(w)) {
        case 1: return QSizeF(w->Picture1->width(), w->Picture1->height());
        case 2: return QSizeF(w->Picture2->widthUnits(), w->Picture2->heightUnits());
        case 3: return QSizeF(w->Picture3->widthUnits(), w->Picture3->heightUnits());
        default: return QSizeF();
        }
    }

    support::MessageLogFile messageLog;
    support::TempProgramFolder folder;
    QTemporaryDir pictures;
    PictureWindows windows;
};

} // namespace

TEST_F(SingleImageTest, EveryFormatTakesItsRoadIntoItsHolder)
{
    const QSize size(200, 120); // 3000 x 1800 twips
    QList<support::PictureSample> samples = support::PictureSamples(size);
    samples.append({QStringLiteral("JPEG"), samples[5].bytes, samples[5].colours, 24});
    const QImage picture = support::QuadrantPicture(size);
    const QByteArray png = support::EncodePicture(picture, "png");
    struct Row {
        QString name;
        QByteArray bytes;
        int holder;
        bool good;
        support::Quadrants colours = support::DefaultQuadrants();
    };
    QList<Row> rows;
    for (const support::PictureSample &sample : samples) {
        const int holder = sample.extension == QLatin1String("mng") ? 2 : 1;
        rows.append({QStringLiteral("sample.") + sample.extension, sample.bytes, holder, true, sample.colours});
    }
    rows.append({QStringLiteral("animated.gif"), support::MakeGifPicture(picture, 3), 3, true});
    rows.append({QStringLiteral("damaged.png"), png.left(png.size() / 2), 1, false});
    rows.append({QStringLiteral("zero.png"), support::WithPngSize(png, QSize(0, 0)), 1, false});
    rows.append({QStringLiteral("text.jpg"), "This is a note, not a picture.\n", 1, false});
    rows.append({QStringLiteral("png.jfx"), png, 1, false});

    QList<QImage> shots;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        SingleImage *w = open(file(row.name, row.bytes));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->LoadGood, row.good);
        EXPECT_EQ(shownHolder(w), row.holder);
        const QSizeF shown = row.good ? QSizeF(3000, 1800) : QSizeF(39 * 2 * 15, 39 * 2 * 15);
        EXPECT_EQ(holderSize(w), shown);
        EXPECT_EQ(w->Width(), std::max(shown.width() + SingleImage::HorizontalMargin, 2580.0));
        EXPECT_EQ(w->Height(), shown.height() + 330 + MeasureTitleHeight(w));
        EXPECT_EQ(w->DescriptionLabel->caption(), QStringLiteral(" ") + row.name);
        if (row.holder == 1 && row.good) {
            EXPECT_TRUE(support::HasQuadrants(w->Picture1->picture(), size, row.colours, 24));
        }
        if (!row.good) {
            EXPECT_EQ(w->Picture1->picture(), SingleImage::InvalidPicture());
        }
        if (row.holder == 3) {
            EXPECT_GT(w->Picture3->frameCount(), 1);
        }
        shots << w->grab().toImage();
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    support::SaveSnapshotRow(shots.mid(0, 8), QStringLiteral("singleimage_formats"));
    support::SaveSnapshotRow(shots.mid(shots.size() - 6), QStringLiteral("singleimage_animated_and_failed"));
}

TEST_F(SingleImageTest, ThePictureFitsTheRoomTheWorkAreaLeavesAndNeverMore)
{
    const QRectF area = workArea();
    SaveSetting(keys::ImageLeft, QStringLiteral("1500"));
    SaveSetting(keys::ImageTop, QStringLiteral("600"));
    const QSize huge(3200, 1200);
    SingleImage *w =
        open(file(QStringLiteral("wide.png"), support::EncodePicture(support::QuadrantPicture(huge), "png")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NaturalSize, huge);
    EXPECT_LE(w->Left() + w->Width(), area.right());
    EXPECT_LE(w->Top() + w->Height(), area.bottom());
    EXPECT_NEAR(w->PictureWidth, area.right() - 1500 - SingleImage::HorizontalMargin, 30);
    EXPECT_NEAR(w->PictureWidth / w->PictureHeight, 3200.0 / 1200.0, 0.01);
    // Decoded no larger than the work area.
    EXPECT_LE(w->DimensionPicture.width(), area.width() / 15);
    EXPECT_TRUE(
        support::HasQuadrants(w->Picture1->picture(), w->DimensionPicture.size(), support::DefaultQuadrants(), 8));

    // A tall one in a tall room.
    w = open(
        file(QStringLiteral("tall.png"), support::EncodePicture(support::QuadrantPicture(QSize(300, 2000)), "png")));
    EXPECT_NEAR(w->PictureHeight, area.bottom() - 600 - w->VerticalChrome, 30);
    EXPECT_NEAR(w->PictureWidth / w->PictureHeight, 300.0 / 2000.0, 0.01);

    // A small one at its size, in a window of at least 2580.
    w = open(file(QStringLiteral("small.png"), support::EncodePicture(support::QuadrantPicture(QSize(40, 40)), "png")));
    EXPECT_EQ(w->PictureWidth, 600);
    EXPECT_EQ(w->Width(), 2580);
}

TEST_F(SingleImageTest, ATinyPictureGrowsTheWindowWithinTwoTimerRounds)
{
    for (const bool captions : {false, true}) {
        SCOPED_TRACE(captions ? "with captions" : "without");
        SaveSetting(keys::ShowCaptions, captions ? QStringLiteral("1") : QStringLiteral("0"));
        SingleImage *w = open(
            file(QStringLiteral("tiny.png"), support::EncodePicture(support::QuadrantPicture(QSize(10, 10)), "png")));
        ASSERT_NE(w, nullptr);
        const int minimum = captions ? 1185 : 885;
        EXPECT_EQ(w->MinWindowHeight, minimum);
        EXPECT_LT(w->Height(), minimum);
        EXPECT_TRUE(support::WaitFor([&] { return w->Height() == minimum; }, 1000)) << "one round to grow";
        const double filled = minimum - w->VerticalChrome;
        EXPECT_TRUE(support::WaitFor([&] { return w->Picture1->height() == filled; }, 1000)) << "one to fit";
        EXPECT_EQ(w->Picture1->width(), filled) << "square still";
        if (captions) {
            EXPECT_EQ(w->CaptionLabel->top(), MeasureClientHeight(w) - w->CaptionLabel->height());
            support::SaveSnapshot(w, QStringLiteral("singleimage_tiny_with_caption"));
        }
    }
}

TEST_F(SingleImageTest, HomePutsTheWindowBackAsLoadedAndResizingKeepsTheProportions)
{
    SingleImage *w = open(
        file(QStringLiteral("home.png"), support::EncodePicture(support::QuadrantPicture(QSize(400, 200)), "png")));
    const double width = w->LoadedWidth, height = w->LoadedHeight;
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->Width(), width) << "in place nothing moves";

    w->Move(1500, 900, 9000, 4000);
    ASSERT_TRUE(support::WaitFor([&] { return w->Picture1->height() == w->Height() - w->VerticalChrome; }, 1000));
    EXPECT_EQ(w->Picture1->width(), 2 * w->Picture1->height());
    w->Move(1500, 900, 5000, 6000);
    ASSERT_TRUE(
        support::WaitFor([&] { return w->Picture1->width() == w->Width() - SingleImage::HorizontalMargin; }, 1000))
        << "the width limits";
    EXPECT_NEAR(w->Picture1->height(), w->Picture1->width() / 2, 1);

    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->Left(), workArea().left());
    EXPECT_EQ(w->Top(), workArea().top());
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
    EXPECT_EQ(w->caption(), QStringLiteral(" home.png"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(windows.picture.loadedForm(), nullptr);
}

TEST_F(SingleImageTest, CaptionsFollowTheFileNameWhereverItLies)
{
    SaveSetting(keys::ShowCaptions, QStringLiteral("1"));
    const QByteArray png = support::EncodePicture(support::QuadrantPicture(QSize(60, 40)), "png");
    SingleImage *w = open(file(QStringLiteral("one/a'b.jpg"), png));
    ASSERT_TRUE(w->CaptionText->isVisible());
    const QString typed = QStringLiteral("Anna's \"best\" day; ") + QString(10000, QLatin1Char('x'));
    w->CaptionText->setText(typed);
    w->Unload();
    EXPECT_EQ(readCaption(QStringLiteral("ab.jpg")), typed) << "stored under the key without the apostrophe";

    w = open(file(QStringLiteral("two/ab.jpg"), png));
    EXPECT_EQ(w->CaptionText->text(), typed) << "another folder, the same name";
    w->CaptionText->clear();
    w->Unload();
    EXPECT_EQ(readCaption(QStringLiteral("ab.jpg")), QString()) << "emptied: gone";

    auto rows = [] {
        Statement count = DataConnection.prepare(QStringLiteral("SELECT COUNT(*) FROM FileCaptions"));
        return count.next() ? count.columnInt(0) : -1;
    };
    const int before = rows();
    w = open(file(QStringLiteral("two/none.jpg"), png));
    w->Unload();
    EXPECT_EQ(rows(), before) << "an empty box with nothing stored adds no row";

    // Only exactly "1" shows captions.
    for (const char *value : {" 1", "yes", "0", ""}) {
        SaveSetting(keys::ShowCaptions, QString::fromLatin1(value));
        w = open(file(QStringLiteral("two/ab.jpg"), png));
        EXPECT_FALSE(w->CaptionsShown) << value;
        EXPECT_FALSE(w->CaptionText->isVisibleTo(w)) << value;
        EXPECT_EQ(w->MinWindowHeight, 885);
        w->Unload();
    }
}

TEST_F(SingleImageTest, NoLoadTouchesTheClipboardAndAMinimisedCloseKeepsThePlace)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
    const QImage picture = support::QuadrantPicture(QSize(80, 60));
    for (const QString &name : {QStringLiteral("c.tif"), QStringLiteral("c.pcx")}) {
        const QByteArray bytes = name.endsWith(QLatin1String("tif")) ? support::EncodePicture(picture, "tiff")
                                                                     : support::MakePcx(picture, 8, 3);
        SingleImage *w = open(file(name, bytes));
        EXPECT_TRUE(w->LoadGood) << name.toStdString();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text")) << name.toStdString();
        w->Unload();
    }

    SingleImage *w = open(file(QStringLiteral("place.png"), support::EncodePicture(picture, "png")));
    w->Move(1200, 900);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::ImageTop), QStringLiteral("900"));
    EXPECT_EQ(GetSetting(keys::ImageLeft), QStringLiteral("1200"));
    w = open(file(QStringLiteral("place.png"), support::EncodePicture(picture, "png")));
    EXPECT_EQ(w->Top(), 900);
    w->Move(3000, 3000);
    w->setWindowStateCode(ui::state::Minimized);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::ImageTop), QStringLiteral("900")) << "minimised: the stored place stays";

    for (const char *top : {"abc", "1e9"}) {
        SaveSetting(keys::ImageTop, QString::fromLatin1(top));
        w = open(file(QStringLiteral("place.png"), support::EncodePicture(picture, "png")));
        EXPECT_EQ(w->Top(), workArea().top()) << top;
        EXPECT_EQ(w->Left(), workArea().left()) << top;
        w->Unload();
    }
}

TEST_F(SingleImageTest, BadPicturesShowTheInvalidImageQuietly)
{
    const QImage picture = support::QuadrantPicture(QSize(64, 48));
    QByteArray pcx = support::MakePcx(picture, 8, 3);
    // Runs that claim more than the picture holds, then the file ends.
    pcx = pcx.left(128) + QByteArray(64, char(0xFF));
    QByteArray ico = support::EncodePicture(picture, "ico");
    // The first entry's data lies far beyond the file.
    ico[18] = char(0xFF);
    ico[19] = char(0xFF);
    ico[20] = char(0xFF);
    ico[21] = char(0x7F);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"huge.png", support::WithPngSize(support::EncodePicture(picture, "png"), QSize(100000, 100000))},
        {"runs.pcx", pcx},
        {"entries.ico", ico},
        {"cut.jpg", support::EncodePicture(picture, "jpeg").left(300)},
        {"header.gif", QByteArray("GIF89a\x10\x00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SingleImage *w = open(file(QString::fromLatin1(c.name), c.bytes));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->LoadGood);
        EXPECT_EQ(shownHolder(w), 1);
        EXPECT_EQ(holderSize(w), QSizeF(1170, 1170));
    }
    EXPECT_TRUE(messages().isEmpty());

    // Thousands of frames play from a bounded cache.
    support::GifRecipe recipe;
    recipe.width = 64;
    recipe.height = 64;
    for (int i = 0; i < 3000; ++i) {
        support::GifFrameRecipe frame;
        frame.width = 64;
        frame.height = 64;
        frame.delay = 1;
        frame.fill = i % 2;
        recipe.frames.push_back(frame);
    }
    SingleImage *w = open(file(QStringLiteral("thousands.gif"), support::MakeGif(recipe)));
    EXPECT_EQ(shownHolder(w), 3);
    EXPECT_EQ(w->Picture3->frameCount(), 3000);
    EXPECT_TRUE(w->Picture3->TimerStatus());
}
