// No picture load touches the clipboard: what the user put there before is
// still there after a load of every format the paint program opens.
#include "korbelle/core/PictureFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TestPictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(PictureClipboard, EveryLoadLeavesTheClipboardAlone)
{
    support::ScratchFolder files;
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
    for (const support::PictureSample &sample : support::PictureSamples(QSize(30, 20))) {
        const QString path = files.write(QStringLiteral("s.") + sample.extension, sample.bytes);
        QImage box;
        EXPECT_TRUE(korbelle::LoadPictureIntoBox(path, box)) << sample.extension.toStdString();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"))
            << sample.extension.toStdString();
    }
}
