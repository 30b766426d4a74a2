// The Edit menu's clipboard and the image size dialog's setting with another
// process on the same X display: a picture it puts on the clipboard is
// pasted, ours is read by it pixel for pixel, and the tick is read back by it.
#include "korbelle/EditMenu.h"
#include "korbelle/ImageMenu.h"
#include "korbelle/frmPaint.h"
#include "korbelle/frmSize.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

using namespace korbelle;

namespace {

class ClipboardPeerTest : public support::KorbelleShellTest {
protected:
    frmPaint *open(QSize size)
    {
        auto *w = static_cast<frmPaint *>(newPicture(QStringLiteral("Untitled"), false, size));
        w->document().setPicture(support::NoisePicture(size));
        QTest::qWait(20);
        return w;
    }
    static QString Peer() { return QStringLiteral(CLIPBOARD_PEER_PROGRAM); }
};

} // namespace

TEST_F(ClipboardPeerTest, APictureFromAnotherProgramIsPastedAndOursIsReadByIt)
{
    load();
    frmPaint *w = open({80, 60});
    QProcess peer;
    peer.start(Peer(), {QStringLiteral("put"), QStringLiteral("37"), QStringLiteral("23")});
    ASSERT_TRUE(peer.waitForStarted());
    ASSERT_TRUE(peer.waitForReadyRead(10000));
    ASSERT_EQ(peer.readLine().trimmed(), QByteArray("ready"));
    // The clipboard changes hands through the display.
    ASSERT_TRUE(support::WaitFor([] {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasImage();
    }));
    form->Edit->aboutToShow();
    ASSERT_TRUE(form->EditCommands->Paste->isEnabled());
    form->EditCommands->Paste->trigger();
    EXPECT_EQ(w->document().BufferSelectedRect, QRect(0, 0, 37, 23));
    EXPECT_TRUE(support::SamePixels(w->document().BufferSelected.image(), support::NoisePicture({37, 23}),
                                    QStringLiteral("clipboard-from-peer")));
    peer.closeWriteChannel();
    EXPECT_TRUE(peer.waitForFinished(10000));

    // Ours, read by the other program.
    w->document().SelectArea.shown = false;
    w->document().setPicture(support::QuadrantPicture({50, 40}));
    form->EditCommands->Copy->trigger();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("read.png"));
    QProcess reader;
    reader.start(Peer(), {QStringLiteral("read"), file});
    // Our clipboard is served while the other program asks for it.
    ASSERT_TRUE(support::WaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(reader.exitCode(), 0);
    EXPECT_TRUE(
        support::SamePixels(QImage(file), support::QuadrantPicture({50, 40}), QStringLiteral("clipboard-to-peer")));
}

TEST_F(ClipboardPeerTest, TheProportionsTickIsReadBackByANewProcess)
{
    load();
    open({400, 300});
    form->ImageCommands->ImageSize->trigger();
    auto *dialog = qobject_cast<frmSize *>(Windows().Window(KorbelleWindow::frmSize));
    ASSERT_NE(dialog, nullptr);
    for (const char *want : {"1", "0"}) {
        dialog->Check1->click();
        QProcess reader;
        reader.start(Peer(), {QStringLiteral("setting"), QStringLiteral("ImageKeepProportions")});
        ASSERT_TRUE(reader.waitForFinished(10000));
        EXPECT_EQ(reader.readAllStandardOutput().trimmed(), QByteArray(want));
    }
    dialog->Command1_Click(0);
}
