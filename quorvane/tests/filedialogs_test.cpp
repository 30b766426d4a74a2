// The two dialogs of one file, opened as the thumbnails' file commands open
// them: the MP3 tag editor on MP3 files made by sox, and the file
// properties on real files in a zone with summer time, with the pop-up data
// they bring up to date reaching fake windows and the real thumbnail window.
#include "common/DataFile.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/hTooltip.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/ChangeMP3.h"
#include "quorvane/ChangeProperties.h"
#include "quorvane/Main.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/Id3v1Tag.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using namespace quorvane;

namespace {

const QString BusyMessage = QStringLiteral("The file is busy now and cannot be updated");

// The windows of later work: the current tab, and the tips they are given.
class FakeWindows : public AlbumWindows {
public:
    int tab = 1;
    QStringList tips;
    int ThumbnailTab() const override { return tab; }
    void SetCellTip(int t, int cell, const QString &text) override
    {
        tips << QStringLiteral("cell %1 %2: %3").arg(t).arg(cell).arg(text.isNull() ? QStringLiteral("none") : text);
    }
    void SetDisplayWindowTip(int t, const QString &text) override
    {
        tips << QStringLiteral("display %1: %2").arg(t).arg(text.isNull() ? QStringLiteral("none") : text);
    }
};

// A display window of later work with its pop-up data tip.
class FakeDisplayWindow : public ui::Form, public FileDataTipWindow {
public:
    FakeDisplayWindow() : label(new QLabel(this)) { tips.Create(this, false); }
    hTooltip *FileDataTipObject() override { return &tips; }
    QWidget *FileDataTipLabel() override { return label; }
    hTooltip tips;
    QLabel *label;
};

class FileDialogsTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    support::ScratchFolder files;
    support::RecordedMessages messages;
    FakeWindows windows;
    support::RecordedKeys services;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        LoadExtensionLists();
        LoadGenreList();
        RegisterAlbumWindows(windows);
        SetAlbumWindows(&windows);
    }
    void TearDown() override
    {
        for (AlbumWindow id : {AlbumWindow::ChangeMP3, AlbumWindow::ChangeProperties})
            windows.UnloadWindow(id);
        SetAlbumWindows(nullptr);
    }

    ChangeMP3 *mp3() const { return qobject_cast<ChangeMP3 *>(windows.Window(AlbumWindow::ChangeMP3)); }
    ChangeProperties *properties() const
    {
        return qobject_cast<ChangeProperties *>(windows.Window(AlbumWindow::ChangeProperties));
    }
    ChangeMP3 *showMp3(const QString &path)
    {
        windows.ShowMp3Tag(path, 300, 450);
        ChangeMP3 *dialog = mp3();
        EXPECT_TRUE(dialog && QTest::qWaitForWindowActive(dialog));
        return dialog;
    }
    ChangeProperties *showProperties(const QString &path)
    {
        windows.ShowProperties(path, 300, 450);
        ChangeProperties *dialog = properties();
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }
    QString tone(const QString &name)
    {
        const QString path = files.path(name);
        QString why;
        EXPECT_TRUE(support::MakeTone(path, 0.2, &why)) << why.toStdString();
        return path;
    }
    // Another window of the program takes the activation.
    static void activateAnother(ui::Form &other)
    {
        other.Load();
        other.Show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    }
};

} // namespace

// ---- The MP3 tag editor.

TEST_F(FileDialogsTest, TheTagEditorShowsTheTagAndWritesItBack)
{
    const QString path = tone(QStringLiteral("tagged.mp3"));
    ASSERT_TRUE(support::AppendId3v1(path, QStringLiteral("A song"), QStringLiteral("A band")));
    const QByteArray before = support::ContentsOf(path);

    ChangeMP3 *dialog = showMp3(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->MP3File, path);
    EXPECT_EQ(dialog->caption(), QStringLiteral(" MP3 Song Title"));
    EXPECT_EQ(dialog->TitleLabel->text(), QStringLiteral("A song"));
    EXPECT_EQ(dialog->AuthorLabel->text(), QStringLiteral("A band"));
    EXPECT_EQ(dialog->AlbumLabel->text(), QString());
    EXPECT_EQ(dialog->TrackLabel->value(), 1);
    EXPECT_EQ(dialog->YearLabel->value(), 0);
    EXPECT_EQ(dialog->CategoryLabel->count(), 126);
    EXPECT_EQ(dialog->CategoryLabel->currentIndex(), 12);
    EXPECT_EQ(dialog->CategoryLabel->currentText(), GenreNames[12]);
    EXPECT_EQ(dialog->size(), QSize(234, 163));
    EXPECT_EQ(windows.Mp3TagSize().width(), qRound(dialog->Width()));
    EXPECT_EQ(dialog->pos(), QPoint(20, 30)) << "placed where the opener said (no main window here)";
    support::SaveSnapshot(dialog, QStringLiteral("quorvane_changemp3"));

    dialog->TitleLabel->setText(QStringLiteral("Ünïcode ☃ title that is longer than the tag"));
    dialog->AlbumLabel->setText(QStringLiteral("Album"));
    dialog->YearLabel->setValue(1999);
    dialog->TrackLabel->setValue(12);
    dialog->CategoryLabel->setCurrentIndex(125);
    QTest::keyClick(dialog->AlbumLabel, Qt::Key_Return);
    EXPECT_EQ(mp3(), nullptr) << "OK closes it";
    EXPECT_TRUE(messages.shown.isEmpty());
    const QByteArray after = support::ContentsOf(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(before.size() - 128), before.left(before.size() - 128));
    const std::optional<id3v1::TagFields> tag = id3v1::ReadTag(path);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->title, QStringLiteral("Ünïcode ? title that is longer"));
    EXPECT_EQ(tag->album, QStringLiteral("Album"));
    EXPECT_EQ(tag->year, 1999);
    EXPECT_EQ(tag->track, 12);
    EXPECT_EQ(tag->genre, 125);
}

TEST_F(FileDialogsTest, TheBoxesTakeTheTagsEdgeValues)
{
    const QString path = tone(QStringLiteral("edges.mp3"));
    ASSERT_TRUE(support::AppendId3v1(path, QStringLiteral("Title"), QStringLiteral("Artist")));
    QByteArray bytes = support::ContentsOf(path);
    bytes.replace(bytes.size() - 35, 4, "  19");
    bytes[bytes.size() - 2] = char(255); // track
    bytes[bytes.size() - 1] = char(200); // no genre
    support::WriteFile(path, bytes);

    ChangeMP3 *dialog = showMp3(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TrackLabel->value(), 255);
    EXPECT_EQ(dialog->YearLabel->value(), 19);
    EXPECT_EQ(dialog->CategoryLabel->currentIndex(), -1);
    // A text box selects its whole text as it gets the focus.
    dialog->AuthorLabel->setFocus();
    EXPECT_TRUE(support::WaitFor([&] { return dialog->AuthorLabel->selectedText() == QStringLiteral("Artist"); }));
    dialog->OKButton->click();
    const QByteArray after = support::ContentsOf(path);
    EXPECT_EQ(after.mid(after.size() - 35, 4), QByteArray("19  "));
    EXPECT_EQ(quint8(after[after.size() - 2]), 255);
    EXPECT_EQ(quint8(after[after.size() - 1]), 200) << "a stored none stays";
}

TEST_F(FileDialogsTest, TheTagEditorClosesWithoutWritingUnlessOK)
{
    const QString path = tone(QStringLiteral("song.mp3"));
    const QByteArray before = support::ContentsOf(path);
    const struct {
        const char *name;
        std::function<void(ChangeMP3 *)> act;
    } cases[] = {
        {"Cancel", [](ChangeMP3 *d) { d->cancelButton->click(); }},
        {"another window",
         [](ChangeMP3 *) {
             ui::Form other;
             activateAnother(other);
             other.Unload();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ChangeMP3 *dialog = showMp3(path);
        ASSERT_NE(dialog, nullptr);
        dialog->TitleLabel->setText(QStringLiteral("changed"));
        c.act(dialog);
        EXPECT_TRUE(support::WaitFor([&] { return mp3() == nullptr; }));
        EXPECT_EQ(support::ContentsOf(path), before);
    }

    // Keys go to the shared key handler: unload on F2, no folder tree.
    ChangeMP3 *dialog = showMp3(path);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->TitleLabel, Qt::Key_Escape);
    ASSERT_EQ(services.keys.size(), 1);
    EXPECT_EQ(services.keys[0], QStringLiteral("ChangeMP3 27 0 1 0"));
}

TEST_F(FileDialogsTest, AFileWithoutATagGetsOneAndAShortFileNone)
{
    const QString path = tone(QStringLiteral("untagged.mp3"));
    const QByteArray audio = support::ContentsOf(path);
    ChangeMP3 *dialog = showMp3(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleLabel->text(), QStringLiteral("Unknown"));
    EXPECT_EQ(dialog->AuthorLabel->text(), QStringLiteral("Unknown"));
    EXPECT_EQ(dialog->CategoryLabel->currentIndex(), -1);
    dialog->OKButton->click();
    const QByteArray after = support::ContentsOf(path);
    ASSERT_EQ(after.size(), audio.size() + 128);
    EXPECT_EQ(after.left(audio.size()), audio);
    EXPECT_EQ(id3v1::ReadTag(path)->title, QStringLiteral("Unknown"));
    EXPECT_EQ(quint8(after.back()), 255) << "a new tag without a genre";

    // Another program tags the file while the dialog shows it untagged: that tag is written over.
    const QString retagged = tone(QStringLiteral("retagged.mp3"));
    dialog = showMp3(retagged);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(support::AppendId3v1(retagged, QStringLiteral("Other"), QStringLiteral("Program")));
    const qint64 tagged = QFileInfo(retagged).size();
    dialog->TitleLabel->setText(QStringLiteral("Mine"));
    dialog->OKButton->click();
    EXPECT_EQ(QFileInfo(retagged).size(), tagged);
    EXPECT_EQ(id3v1::ReadTag(retagged)->title, QStringLiteral("Mine"));
    EXPECT_EQ(id3v1::ReadTag(retagged)->genre, -1) << "no genre, as the dialog showed";

    // 127 bytes: the defaults; OK makes it writable for its owner and writes nothing.
    const QString shortFile = files.write(QStringLiteral("short.mp3"), QByteArray(127, 'x'));
    ASSERT_TRUE(QFile::setPermissions(shortFile, QFile::ReadOwner));
    dialog = showMp3(shortFile);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleLabel->text(), QStringLiteral("Unknown"));
    dialog->OKButton->click();
    EXPECT_EQ(support::ContentsOf(shortFile), QByteArray(127, 'x'));
    EXPECT_TRUE(QFile::permissions(shortFile) & QFile::WriteOwner);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileDialogsTest, AFileThatCannotBeWrittenGivesTheMessageAndStaysAsItWas)
{
    QString whyNot;
    const auto mount = support::PrivateTmpfs::Mount(1 << 20, &whyNot);
    if (!mount)
        GTEST_SKIP() << whyNot.toStdString();
    const QString path = mount->filePath(QStringLiteral("song.mp3"));
    support::WriteFile(path, QByteArray(500, 'a'));
    ASSERT_TRUE(support::AppendId3v1(path, QStringLiteral("Old"), QStringLiteral("Tag")));
    const QByteArray before = support::ContentsOf(path);
    ASSERT_TRUE(mount->setReadOnly(true));

    ChangeMP3 *dialog = showMp3(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleLabel->text(), QStringLiteral("Old"));
    dialog->TitleLabel->setText(QStringLiteral("New"));
    dialog->OKButton->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].prompt, BusyMessage);
    EXPECT_EQ(messages.shown[0].buttons, 48);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Change MP3 Title"));
    EXPECT_EQ(mp3(), nullptr);
    EXPECT_EQ(support::ContentsOf(path), before);
    ASSERT_TRUE(mount->setReadOnly(false));
}

// ---- The file properties.

TEST_F(FileDialogsTest, ThePropertiesShowTheFile)
{
    support::ScopedTimeZone zone(QStringLiteral("Europe/Berlin"));
    const QString path = files.write(QStringLiteral(".hidden picture.jpg"), "x");
    const QDateTime accessed({2003, 2, 1}, {14, 5, 6}, Qt::LocalTime);
    struct timespec times[2] = {{time_t(accessed.toSecsSinceEpoch()), 0}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));

    ChangeProperties *dialog = showProperties(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PropertiesFile, path);
    EXPECT_EQ(dialog->caption(), QStringLiteral(" File Properties"));
    EXPECT_TRUE(dialog->chkReadOnly->isChecked());
    EXPECT_TRUE(dialog->chkHidden->isChecked());
    for (QCheckBox *box : {dialog->chkArchive, dialog->chkSystem, dialog->chkTemporary, dialog->chkCompressed})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(1700000000);
    EXPECT_EQ(dialog->DateModified->date(), modified.date());
    EXPECT_EQ(dialog->TimeModified->time(), modified.time());
    EXPECT_EQ(dialog->DateAccessed->caption(), QStringLiteral("02/01/2003 "));
    EXPECT_EQ(dialog->TimeAccessed->caption(), QStringLiteral("02:05:06 PM "));
    EXPECT_FALSE(dialog->DateCreated->isEnabled());
    EXPECT_FALSE(dialog->TimeCreated->isEnabled());
    const std::optional<files::FileProperties> file = files::ReadFileProperties(path);
    if (file->created.isValid()) {
        EXPECT_EQ(dialog->DateCreated->date(), file->created.date());
        EXPECT_EQ(dialog->TimeCreated->time(), file->created.time());
    } else {
        EXPECT_EQ(dialog->DateCreated->text(), QStringLiteral("Unknown"));
    }
    EXPECT_EQ(dialog->size(), QSize(258, 215));
    EXPECT_TRUE(dialog->BoxesArmed);
    support::SaveSnapshot(dialog, QStringLiteral("quorvane_changeproperties"));
    const QImage shot = dialog->grab().toImage();
    const QRect hiddenBox = dialog->chkHidden->geometry();
    EXPECT_EQ(shot.pixelColor(hiddenBox.right() - 2, hiddenBox.center().y()), QColor(103, 103, 103));

    // The boxes that only show the file's state stay as they are.
    for (QCheckBox *held :
         {dialog->chkHidden, dialog->chkArchive, dialog->chkSystem, dialog->chkTemporary, dialog->chkCompressed}) {
        const bool was = held->isChecked();
        QTest::mouseClick(held, Qt::LeftButton);
        EXPECT_EQ(held->isChecked(), was) << held->text().toStdString();
    }
    QTest::mouseClick(dialog->chkReadOnly, Qt::LeftButton);
    EXPECT_FALSE(dialog->chkReadOnly->isChecked());
    QTest::keyClick(dialog->chkReadOnly, Qt::Key_F2);
    ASSERT_EQ(services.keys.size(), 1);
    EXPECT_EQ(services.keys[0], QStringLiteral("ChangeProperties 113 0 1 0"));

    // A file that cannot be looked at gets no dialog.
    EXPECT_EQ(showProperties(files.path(QStringLiteral("gone.jpg"))), nullptr);
    EXPECT_FALSE(windows.IsRegistered(AlbumWindow::ChangeProperties) && properties());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileDialogsTest, ReadOnlyAndTheModifiedTimeAreWrittenAsSet)
{
    support::ScopedTimeZone zone(QStringLiteral("Europe/Berlin"));
    const QString path = files.write(QStringLiteral("song.mp3"), "x");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                                | QFile::ReadOther));

    // Read-only on: every write bit goes, and the times of a read-only file still change.
    ChangeProperties *dialog = showProperties(path);
    ASSERT_NE(dialog, nullptr);
    dialog->chkReadOnly->click();
    dialog->DateModified->setDate({2024, 3, 31});
    dialog->TimeModified->setTime({1, 45, 0});
    dialog->OKButton->click();
    EXPECT_EQ(properties(), nullptr);
    EXPECT_EQ(support::StatOf(path).st_mode & 0777, 0444u);
    EXPECT_EQ(support::StatOf(path).st_mtim.tv_sec, QDateTime({2024, 3, 31}, {0, 45, 0}, Qt::UTC).toSecsSinceEpoch());

    const struct {
        QDate date;
        QTime time;
    } times[] = {{{2024, 3, 31}, {3, 15, 0}},
                 {{2024, 10, 27}, {1, 59, 59}},
                 {{2024, 10, 27}, {3, 0, 1}},
                 {{1960, 1, 1}, {0, 0, 0}},
                 {{2050, 12, 31}, {23, 59, 59}}};
    for (const auto &t : times) {
        SCOPED_TRACE(t.date.toString(Qt::ISODate).toStdString() + " " + t.time.toString().toStdString());
        dialog = showProperties(path);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->chkReadOnly->isChecked());
        dialog->DateModified->setDate(t.date);
        dialog->TimeModified->setTime(t.time);
        dialog->OKButton->click();
        dialog = showProperties(path);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DateModified->date(), t.date);
        EXPECT_EQ(dialog->TimeModified->time(), t.time);
        dialog->cancelButton->click();
    }

    // Read-only off: the owner may write again. A time not touched keeps its nanoseconds.
    struct timespec exact[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), exact, 0), 0);
    dialog = showProperties(path);
    ASSERT_NE(dialog, nullptr);
    dialog->chkReadOnly->click();
    dialog->OKButton->click();
    EXPECT_EQ(support::StatOf(path).st_mode & 0777, 0644u);
    EXPECT_EQ(support::StatOf(path).st_mtim.tv_nsec, 123456789);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileDialogsTest, AFailedChangeGivesTheMessage)
{
    const QString path = files.write(QStringLiteral("song.mp3"), "x");
    const struct stat before = support::StatOf(path);
    const struct {
        const char *name;
        files::FileCall fail;
        std::function<void(ChangeProperties *)> change;
    } cases[] = {
        {"the time", files::FileCall::Times,
         [](ChangeProperties *d) {
             d->DateModified->setDate({2001, 1, 1});
         }},
        {"Read-Only", files::FileCall::Chmod, [](ChangeProperties *d) { d->chkReadOnly->click(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ChangeProperties *dialog = showProperties(path);
        ASSERT_NE(dialog, nullptr);
        c.change(dialog);
        support::FaultyFileLayer layer;
        layer.FailEvery(c.fail, EPERM);
        dialog->OKButton->click();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].prompt, BusyMessage);
        EXPECT_EQ(messages.shown[0].buttons, 48);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Change File Properties"));
        EXPECT_EQ(properties(), nullptr);
        EXPECT_EQ(support::StatOf(path).st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(support::StatOf(path).st_mode, before.st_mode);
    }
    // Another window taking the activation closes it without a change.
    ChangeProperties *dialog = showProperties(path);
    ASSERT_NE(dialog, nullptr);
    dialog->chkReadOnly->click();
    ui::Form other;
    activateAnother(other);
    EXPECT_TRUE(support::WaitFor([&] { return properties() == nullptr; }));
    EXPECT_EQ(support::StatOf(path).st_mode, before.st_mode);
}

TEST_F(FileDialogsTest, TheFileDataTipsFollowTheCurrentTab)
{
    const QString picture = files.write(QStringLiteral("a.jpg"), "x");
    PictureFiles = QStringList{"z.jpg", "a.jpg", "y.jpg", ""};
    VideoFiles = QStringList{"a.jpg", ""};
    AudioFiles = QStringList{"first.mp3", "Track03.cda", ""};
    SelectedPicture = 1, PageFirstPicture = 0;
    SelectedVideo = 0, PageFirstVideo = 0;
    SelectedAudio = 1, PageFirstAudio = 1;
    const QString info = BuildFileInfoText(QStringLiteral("a.jpg"), picture);
    const QString cd = QStringLiteral("File:    Track03.cda\r\nType: CD Audio");
    const struct {
        const char *name;
        int tab;
        bool data, displayOpen;
        QStringList tips;
    } cases[] = {
        {"pictures, display window open", 1, true, true, {"cell 1 1: " + info, "display 1: " + info}},
        {"pictures, data off", 1, false, true, {"cell 1 1: none", "display 1: none"}},
        {"videos, display window closed", 2, true, false, {"cell 2 0: " + info}},
        {"audios, a CD track", 3, true, true, {"cell 3 0: " + cd}},
        {"audios, data off", 3, false, true, {"cell 3 0: none"}},
        {"no tab", 0, true, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        windows.tab = c.tab;
        windows.tips.clear();
        ShowPopupDataFlag = c.data;
        SingleImageOpen = SingleVideoOpen = SingleAudioOpen = c.displayOpen;
        ChangeProperties *dialog = showProperties(picture);
        ASSERT_NE(dialog, nullptr);
        dialog->OKButton->click();
        EXPECT_EQ(windows.tips, c.tips);
    }
}

TEST_F(FileDialogsTest, TipsReachTheThumbnailCellsAndTheDisplayWindow)
{
    ASSERT_TRUE(OpenDataFile());
    MdiClientHeight = 6000;
    AlbumWindows real;
    real.RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
    real.RegisterWindow(AlbumWindow::SingleImage, [] { return std::make_unique<FakeDisplayWindow>(); });
    SetAlbumWindows(&real);
    auto *thumbnails = qobject_cast<Thumbnails *>(real.LoadWindow(AlbumWindow::Thumbnails));
    ASSERT_NE(thumbnails, nullptr);
    auto *display = dynamic_cast<FakeDisplayWindow *>(real.LoadWindow(AlbumWindow::SingleImage));
    ASSERT_NE(display, nullptr);
    if (!thumbnails->TTHelpText) {
        thumbnails->TTHelpText = std::make_unique<hTooltip>();
        thumbnails->TTHelpText->Create(thumbnails, false);
    }
    hTooltip &tips = *thumbnails->TTHelpText;
    QWidget *cell = thumbnails->ThumbImage[0];

    real.SetCellTip(1, 0, QStringLiteral("File:    a.jpg"));
    EXPECT_EQ(tips.ToolText(cell), QStringLiteral("File:    a.jpg"));
    real.SetCellTip(1, 0, QStringLiteral("File:    b.jpg"));
    EXPECT_EQ(tips.ToolText(cell), QStringLiteral("File:    b.jpg")) << "the old tip goes first";
    real.SetCellTip(1, 0, QString());
    EXPECT_TRUE(tips.ToolText(cell).isEmpty());
    real.SetCellTip(1, int(thumbnails->ThumbImage.size()), QStringLiteral("beyond the page"));
    real.SetCellTip(4, 0, QStringLiteral("no such tab"));
    EXPECT_EQ(tips.ToolCount(), 0);
    real.SetCellTip(3, 0, QStringLiteral("an audio cell"));
    EXPECT_EQ(tips.ToolText(thumbnails->AudioIcon[0]), QStringLiteral("an audio cell"));

    real.SetDisplayWindowTip(1, QStringLiteral("the shown picture"));
    EXPECT_EQ(display->tips.ToolText(display->label), QStringLiteral("the shown picture"));
    real.SetDisplayWindowTip(1, QString());
    EXPECT_EQ(display->tips.ToolCount(), 0);
    real.SetDisplayWindowTip(2, QStringLiteral("no video window: nothing"));

    real.UnloadWindow(AlbumWindow::SingleImage);
    real.UnloadWindow(AlbumWindow::Thumbnails);
    SetAlbumWindows(&windows);
    CloseDataFile();
}
