// The Effects menu on the real main window with real effect programs (one
// test program copied under the names of what it does) in the program
// folder's Effects: the items and their enabling, a run on the picture and
// on a floating selection, what each kind of result gets, the rotating
// effect's new window, the wait and the main window closing meanwhile.
#include "common/ProgramVariables.h"
#include "korbelle/EffectsMenu.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/frmPaint.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

class EffectsTest : public support::KorbelleShellTest {
protected:
    QTemporaryDir temp; // the temporary folder of the runs
    QByteArray oldTemp;

    void SetUp() override
    {
        KorbelleShellTest::SetUp();
        ProgramFolder = folder->path();
        oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }
    void TearDown() override
    {
        KorbelleShellTest::TearDown();
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    }
    QString effects() const { return folder->filePath(QStringLiteral("Effects")); }
    // The test program under the name, in Effects.
    void putEffect(const QString &name)
    {
        ASSERT_TRUE(QDir().mkpath(effects()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(EFFECT_PROGRAM), QDir(effects()).filePath(name)));
        QFile(QDir(effects()).filePath(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EffectsMenu &menu() { return *form->findChild<EffectsMenu *>(QStringLiteral("EffectsMenu")); }
    QStringList captions()
    {
        QStringList texts;
        for (QAction *item : menu().Effect)
            texts << item->text();
        return texts;
    }
    // Runs the effect of that name as the menu does.
    void run(const QString &name)
    {
        menu().Effects_Click();
        for (int i = 0; i < int(menu().Effect.size()); ++i) {
            if (QFileInfo(menu().Effect[size_t(i)]->data().toString()).fileName() == name)
                return menu().Effect_Click(i);
        }
        ADD_FAILURE() << "no effect " << name.toStdString();
    }
    PictureWindow *picture(QSize size)
    {
        PictureWindow *window = newPicture(QStringLiteral("Untitled"), true, size);
        window->document().setPicture(support::NoisePicture(size));
        window->setDirty(true);
        return window;
    }
    static QImage inverted(QImage image)
    {
        image.invertPixels();
        return image;
    }
    bool tempIsEmpty() const
    {
        return QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

} // namespace

TEST_F(EffectsTest, TheItemsFollowTheFolderAndAreEnabledForAChangedOrOpenedPicture)
{
    load();
    EXPECT_FALSE(form->Effects->menuAction()->isVisible()) << "no Effects folder";
    closeForm();

    putEffect(QStringLiteral("sharpen.exe"));
    putEffect(QStringLiteral("blur.exe"));
    ASSERT_TRUE(QFile(QDir(effects()).filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly));
    load();
    EXPECT_TRUE(form->Effects->menuAction()->isVisible());
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Blur"), QStringLiteral("Sharpen")}));

    PictureWindow *window = newPicture(QStringLiteral("Untitled"), false);
    menu().Effects_Click();
    for (QAction *item : menu().Effect)
        EXPECT_FALSE(item->isEnabled()) << "an untouched new picture";
    window->setDirty(true);
    menu().Effects_Click();
    for (QAction *item : menu().Effect)
        EXPECT_TRUE(item->isEnabled());
    window->setDirty(false);
    window->setOpenedFile(true);
    menu().Effects_Click();
    for (QAction *item : menu().Effect)
        EXPECT_TRUE(item->isEnabled()) << "a picture opened from a file";
}

TEST_F(EffectsTest, AnEffectWorksOnThePictureOrOnTheFloatingSelectionAlone)
{
    putEffect(QStringLiteral("invert.exe"));
    load();
    PictureWindow *window = picture({20, 12});
    PictureDocument &doc = window->document();
    window->setDirty(false);
    window->setOpenedFile(true);
    const QImage before = doc.Buffer.image().copy();
    run(QStringLiteral("invert.exe"));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), inverted(before), QStringLiteral("effect_invert")));
    EXPECT_TRUE(support::SamePixels(doc.Undo.image(), before, QStringLiteral("effect_invert_undo")));
    EXPECT_TRUE(window->Dirty());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(tempIsEmpty()) << "no temporary file stays";

    // A floating selection: only its pixels go, and the undo copy is of it.
    PlaceFrame(doc, doc.SelectArea, QRect(2, 3, 6, 4));
    ASSERT_TRUE(LiftSelection(doc));
    const QImage selected = doc.BufferSelected.image().copy();
    const QImage picture = doc.Buffer.image().copy();
    run(QStringLiteral("invert.exe"));
    EXPECT_TRUE(support::SamePixels(doc.BufferSelected.image(), inverted(selected), QStringLiteral("effect_sel")));
    EXPECT_EQ(doc.UndoFrom, UndoSource::Selection);
    EXPECT_TRUE(support::SamePixels(doc.Undo.image(), selected, QStringLiteral("effect_sel_undo")));
    EXPECT_EQ(doc.BufferSelected.pixelSize(), QSize(6, 4));
}

TEST_F(EffectsTest, EachKindOfResultGetsWhatItCalls)
{
    const struct {
        const char *name;
        bool changes;
        const char *message;
    } cases[] = {
        {"cancel.exe", false, nullptr},
        {"png.exe", true, nullptr},
        {"forker.exe", true, nullptr},
        {"garbage.exe", false, "Korbelle\tThe effect program gave back no picture."},
        {"bomb.exe", false, "Korbelle\tThe effect program gave back no picture."},
        {"broken.exe", false, "Korbelle\tThe effect program could not be started."},
    };
    for (const auto &c : cases) {
        if (QString::fromLatin1(c.name) == QLatin1String("broken.exe")) {
            ASSERT_TRUE(QDir().mkpath(effects()));
            QFile broken(QDir(effects()).filePath(QStringLiteral("broken.exe")));
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("\x7f"
                         "ELF but not really");
            broken.close();
            broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            putEffect(QString::fromLatin1(c.name));
        }
    }
    load();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PictureWindow *window = picture({16, 9});
        window->setDirty(false);
        window->setOpenedFile(true);
        PictureDocument &doc = window->document();
        const QImage before = doc.Buffer.image().copy();
        const int said = messages().size();
        run(QString::fromLatin1(c.name));
        if (c.changes) {
            EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), inverted(before), QString::fromLatin1(c.name)));
            EXPECT_TRUE(window->Dirty());
        } else {
            EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QString::fromLatin1(c.name)));
            EXPECT_EQ(doc.UndoFrom, UndoSource::None) << "no undo copy";
            EXPECT_FALSE(window->Dirty());
        }
        if (c.message)
            EXPECT_EQ(messages().mid(said), QStringList{QString::fromLatin1(c.message)});
        else
            EXPECT_EQ(messages().size(), said);
        EXPECT_TRUE(form->isEnabled());
        EXPECT_TRUE(tempIsEmpty());
    }
}

TEST_F(EffectsTest, TheRotatingEffectOpensItsResultInANewWindowInTheOldOnesPlace)
{
    putEffect(QStringLiteral("ROTATE.exe"));
    load();
    PictureWindow *old = picture({30, 20});
    old->document().BufferTag = QStringLiteral("/pictures/holiday.png");
    old->setTag(QStringLiteral("/pictures/holiday.png"));
    old->setCaption(QStringLiteral("/pictures/holiday.png - 100%"));
    old->form()->Move(450, 300);
    const double left = old->form()->Left(), top = old->form()->Top();
    QPointer<ui::Form> oldForm = old->form();
    const QImage before = old->document().Buffer.image().copy();
    run(QStringLiteral("ROTATE.exe"));

    EXPECT_TRUE(oldForm.isNull() || !oldForm->isVisible()) << "the old window closed";
    EXPECT_TRUE(messages().isEmpty()) << "closing it asked nothing";
    ASSERT_EQ(Windows().PaintWindows().size(), 1);
    PictureWindow *made = Windows().PaintWindows().first();
    ASSERT_NE(made->form(), oldForm.data());
    EXPECT_EQ(made->document().pictureSize(), QSize(20, 30));
    EXPECT_TRUE(support::SamePixels(made->document().Buffer.image(), before.transformed(QTransform().rotate(90)),
                                    QStringLiteral("effect_rotate")));
    EXPECT_EQ(made->Tag(), QStringLiteral("/pictures/holiday.png"));
    EXPECT_EQ(made->document().BufferTag, QStringLiteral("/pictures/holiday.png"));
    EXPECT_EQ(made->caption(), QStringLiteral("/pictures/holiday.png - 100%"));
    EXPECT_EQ(made->form()->Left(), left);
    EXPECT_EQ(made->form()->Top(), top);
    EXPECT_TRUE(made->Dirty());
    EXPECT_TRUE(made->OpenedFile());
    EXPECT_TRUE(form->isEnabled());

    // With a floating selection the old window stays as it was; the new
    // one holds the rotated selection.
    PictureDocument &doc = made->document();
    PlaceFrame(doc, doc.SelectArea, QRect(1, 2, 8, 3));
    ASSERT_TRUE(LiftSelection(doc));
    const QImage whole = doc.Buffer.image().copy();
    run(QStringLiteral("ROTATE.exe"));
    ASSERT_EQ(Windows().PaintWindows().size(), 2);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), whole, QStringLiteral("effect_rotate_kept")));
    EXPECT_EQ(Windows().ActivePaintWindow()->document().pictureSize(), QSize(3, 8));
}

TEST_F(EffectsTest, TheWindowsKeepPaintingDuringTheWaitAndClosingEndsTheEffect)
{
    putEffect(QStringLiteral("slow.exe"));
    load();
    PictureWindow *window = picture({10, 10});
    PictureDocument &doc = window->document();
    auto *paintArea = static_cast<frmPaint *>(window)->PaintArea;
    const QImage before = doc.Buffer.image().copy();

    // During the wait: the picture window paints, then the effect may go on.
    int paints = 0;
    bool disabled = false;
    struct Counter : QObject {
        int &count;
        explicit Counter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } counter(paints);
    paintArea->installEventFilter(&counter);
    QTimer::singleShot(300, [&] {
        disabled = !form->isEnabled();
        paintArea->update();
    });
    QTimer::singleShot(900, [&] {
        QFile go(QDir(effects()).filePath(QStringLiteral("go")));
        go.open(QIODevice::WriteOnly);
    });
    run(QStringLiteral("slow.exe"));
    paintArea->removeEventFilter(&counter);
    EXPECT_TRUE(disabled) << "the main window is disabled while it waits";
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), inverted(before), QStringLiteral("effect_slow")));
    EXPECT_TRUE(form->isEnabled());

    // The main window closing meanwhile ends the effect and leaves the picture.
    QFile::remove(QDir(effects()).filePath(QStringLiteral("go")));
    window->setDirty(false);
    window->setOpenedFile(true);
    bool closed = false;
    QTimer::singleShot(300, [&] { closed = form->Unload(); });
    run(QStringLiteral("slow.exe"));
    EXPECT_TRUE(closed) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_TRUE(tempIsEmpty());
}
