#include "controls/NewImage.h"

#include "common/ProgramServices.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The thumbnail window's picture for deleted files.
struct DeletedPictureServices : ProgramServices {
    int asked = 0;
    QPixmap DeletedImage() override
    {
        ++asked;
        QPixmap p(8, 8);
        p.fill(QColor(0, 0, 255));
        return p;
    }
};

struct Host {
    ui::Form form;
    NewImage *cell;
    ui::PictureBox *dimension;

    Host()
    {
        form.resize(200, 100);
        form.setBackColor(RGB(255, 255, 255));
        cell = new NewImage(&form);
        cell->initNew();
        cell->moveUnits(150, 150, 900, 900); // 60 x 60 pixels
        cell->setBackColor(RGB(255, 255, 255));
        dimension = new ui::PictureBox(&form);
        dimension->setVisible(false);
        dimension->resize(4, 4);
        dimension->surface().setBackColor(RGB(255, 0, 0));
        dimension->surface().setScaleMode(ui::ScaleMode::Pixels);
        dimension->surface().box(2, 0, 3, 3, RGB(0, 255, 0), true); // the right half green
        form.show();
        QApplication::setActiveWindow(&form);
    }
    QRgb pixel(int x, int y) const { return cell->grab().toImage().pixel(x, y) & 0xFFFFFF; }
};

} // namespace

TEST(NewImage, ShowsThePictureDrawnForItsFileStretched)
{
    Host h;
    EXPECT_EQ(h.cell->Picture(), QString());
    h.cell->LoadFile(QStringLiteral("/pictures/sea.jpg"), h.dimension);
    EXPECT_EQ(h.cell->Picture(), QStringLiteral("/pictures/sea.jpg"));
    EXPECT_EQ(h.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(h.pixel(59, 59), 0x00FF00u);
    EXPECT_EQ(h.pixel(20, 30), 0xFF0000u);
    EXPECT_EQ(h.pixel(40, 30), 0x00FF00u);
    support::SaveSnapshot(&h.form, QStringLiteral("newimage"));

    // The cell follows its size.
    h.cell->moveUnits(150, 150, 450, 450);
    EXPECT_EQ(h.pixel(29, 29), 0x00FF00u);

    h.cell->LoadFile(QString(), h.dimension);
    EXPECT_EQ(h.cell->Picture(), QString());
    EXPECT_TRUE(h.cell->shownPicture().isNull());
    EXPECT_EQ(h.pixel(10, 10), 0xFFFFFFu);

    // Without a picture box only the file name is taken.
    h.cell->setImage(QImage(2, 2, QImage::Format_RGB32));
    h.cell->LoadFile(QStringLiteral("/pictures/b.png"), nullptr);
    EXPECT_EQ(h.cell->Picture(), QStringLiteral("/pictures/b.png"));
    EXPECT_FALSE(h.cell->shownPicture().isNull());
}

TEST(NewImage, ClearingAndTheDeletedPictureKeepTheFileName)
{
    Host h;
    DeletedPictureServices services;
    SetProgramServices(&services);
    h.cell->LoadFile(QStringLiteral("/pictures/sea.jpg"), h.dimension);
    h.cell->Cls();
    EXPECT_EQ(h.pixel(30, 30), 0xFFFFFFu);
    EXPECT_EQ(h.cell->Picture(), QStringLiteral("/pictures/sea.jpg"));
    h.cell->LoadDeleted();
    EXPECT_EQ(services.asked, 1);
    EXPECT_EQ(h.pixel(30, 30), 0x0000FFu);
    EXPECT_EQ(h.cell->Picture(), QStringLiteral("/pictures/sea.jpg"));
    support::SaveSnapshot(&h.form, QStringLiteral("newimage_deleted"));
    SetProgramServices(nullptr);
}

TEST(NewImage, TheCustomPointer)
{
    Host h;
    EXPECT_EQ(h.cell->MousePointer(), 0);
    h.cell->setMousePointer(5);
    EXPECT_EQ(h.cell->MousePointer(), 1);
    EXPECT_EQ(h.cell->pointerCode(), 99);
    EXPECT_EQ(h.cell->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(h.cell->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_EQ(h.cell->cursor().pixmap().size(), QSize(32, 32));
    support::SaveSnapshot(h.cell->cursor().pixmap().toImage(), QStringLiteral("newimage_pointer"));
    h.cell->setMousePointer(0);
    EXPECT_EQ(h.cell->pointerCode(), 0);
    EXPECT_FALSE(h.cell->testAttribute(Qt::WA_SetCursor));

    struct Stored {
        QVariant code;
        int pointer, reads;
        Qt::CursorShape shape;
    };
    const Stored cases[] = {
        {99, 99, 1, Qt::BitmapCursor},
        {7, 7, 1, Qt::SizeVerCursor},
        {QVariant(), 0, 0, Qt::ArrowCursor},
        {QStringLiteral("rubbish"), 0, 0, Qt::ArrowCursor},
    };
    for (const Stored &c : cases) {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("MouseIcon"), QStringLiteral("icon data"));
        if (c.code.isValid())
            bag.WriteProperty(QStringLiteral("MousePointer"), c.code);
        NewImage placed(&h.form);
        placed.load(bag);
        EXPECT_EQ(placed.pointerCode(), c.pointer);
        EXPECT_EQ(placed.MousePointer(), c.reads);
        EXPECT_EQ(placed.cursor().shape(), c.shape);
        PropertyBag written;
        placed.save(written);
        EXPECT_EQ(written.ReadProperty(QStringLiteral("MousePointer"), 0).toInt(), c.pointer);
        EXPECT_EQ(written.ReadProperty(QStringLiteral("MouseIcon")).toString(), QStringLiteral("icon data"));
    }
}

TEST(NewImage, PassesClicksKeysAndTheMouseToItsHost)
{
    Host h;
    h.cell->LoadFile(QStringLiteral("/pictures/sea.jpg"), h.dimension);
    QStringList heard;
    h.cell->Click.connect([&] { heard << QStringLiteral("Click"); });
    h.cell->DblClick.connect([&] { heard << QStringLiteral("DblClick"); });
    h.cell->MouseDown.connect([&](int &b, int &s, double &x, double &y) {
        heard << QStringLiteral("MouseDown %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    h.cell->MouseMove.connect(
        [&](int &b, int &, double &x, double &) { heard << QStringLiteral("MouseMove %1 %2").arg(b).arg(x); });
    h.cell->MouseUp.connect([&](int &b, int &, double &, double &) { heard << QStringLiteral("MouseUp %1").arg(b); });
    h.cell->KeyDown.connect([&](int &code, int &) { heard << QStringLiteral("KeyDown %1").arg(code); });
    h.cell->KeyPress.connect([&](int &ascii) { heard << QStringLiteral("KeyPress %1").arg(ascii); });
    h.cell->KeyUp.connect([&](int &code, int &) { heard << QStringLiteral("KeyUp %1").arg(code); });

    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), h.cell->mapToGlobal(QPointF(10, 20)), Qt::NoButton, {},
                     Qt::NoModifier);
    QApplication::sendEvent(h.cell, &move);
    QTest::mouseClick(h.cell, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));
    QTest::mouseDClick(h.cell, Qt::LeftButton, {}, QPoint(30, 40));
    h.cell->setFocus();
    QTest::keyClick(h.cell, Qt::Key_A);
    EXPECT_EQ(heard.mid(0, 4), (QStringList{QStringLiteral("MouseMove 0 150"), QStringLiteral("MouseDown 1 1 450 600"),
                                            QStringLiteral("MouseUp 1"), QStringLiteral("Click")}));
    EXPECT_TRUE(heard.contains(QStringLiteral("DblClick")));
    EXPECT_EQ(heard.mid(heard.size() - 3),
              (QStringList{QStringLiteral("KeyDown 65"), QStringLiteral("KeyPress 97"), QStringLiteral("KeyUp 65")}));
    bool ok = false;
    EXPECT_GT(h.cell->hwnd(), 0);
    h.cell->ui::SurfaceWidget::hwnd().toLongLong(&ok);
    EXPECT_TRUE(ok);
}
