#include "controls/FolderTreePictures.h"

#include <QPainter>
#include <QPolygon>

namespace {

const QColor outline(90, 70, 20);
const QColor folderBack(214, 172, 50);
const QColor folderFront(244, 206, 86);
const QColor folderLight(252, 230, 140);

QPixmap blank()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    return p;
}

void closedFolder(QPainter &p)
{
    p.setPen(outline);
    p.setBrush(folderBack);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(7, 4), QPoint(14, 4), QPoint(14, 13), QPoint(1, 13)}));
    p.setBrush(folderFront);
    p.drawRect(1, 6, 13, 7);
}

void openFolder(QPainter &p, bool paper, const QColor &lines = QColor(150, 150, 190))
{
    p.setPen(outline);
    p.setBrush(folderBack);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(7, 4), QPoint(13, 4), QPoint(13, 13), QPoint(1, 13)}));
    if (paper) {
        p.setPen(QColor(120, 120, 120));
        p.setBrush(Qt::white);
        p.drawRect(3, 2, 8, 8);
        p.setPen(lines);
        for (int y = 4; y <= 8; y += 2)
            p.drawLine(5, y, 9, y);
        p.setPen(outline);
    }
    p.setBrush(paper ? folderLight : folderFront);
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
}

void documents(QPainter &p, bool open)
{
    if (open) {
        openFolder(p, true, QColor(40, 90, 200));
        return;
    }
    p.setPen(outline);
    p.setBrush(folderBack);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(7, 4), QPoint(14, 4), QPoint(14, 13), QPoint(1, 13)}));
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 9);
    p.setPen(QColor(150, 150, 190));
    for (int y = 3; y <= 7; y += 2)
        p.drawLine(6, y, 10, y);
    p.setPen(outline);
    p.setBrush(folderFront);
    p.drawRect(1, 8, 13, 5);
}

void monitor(QPainter &p, bool lit)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(1, 1, 13, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(80, 160, 230) : QColor(40, 100, 160));
    p.drawRect(3, 3, 10, 7);
    if (lit) {
        p.setBrush(Qt::white);
        p.drawRect(5, 5, 5, 3);
    }
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(6, 12, 4, 2);
    p.drawRect(3, 14, 10, 1);
}

// A flat drive case; `light` is the colour of its lamp.
void driveCase(QPainter &p, const QColor &body, const QColor &light, bool slot)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(body);
    p.drawRect(1, 5, 13, 7);
    if (slot) {
        p.setPen(QColor(30, 30, 30));
        p.drawLine(3, 7, 9, 7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(11, 9, 2, 2);
}

void disc(QPainter &p, bool shine)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(110, 110, 120));
    p.setBrush(shine ? QColor(170, 210, 240) : QColor(215, 215, 222));
    p.drawEllipse(QRectF(1, 1, 13, 13));
    if (shine) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 255));
        p.drawPie(QRectF(2, 2, 11, 11), 30 * 16, 50 * 16);
    }
    p.setPen(QColor(110, 110, 120));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5.5, 5.5, 4, 4));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The on-the-path marker: a small blue arrow at the lower right.
void marker(QPainter &p)
{
    p.setPen(QColor(255, 255, 255));
    p.setBrush(QColor::fromRgb(treepicture::MarkerColour));
    p.drawPolygon(QPolygon({QPoint(10, 9), QPoint(15, 12), QPoint(10, 15)}));
}

template <typename Draw>
QPixmap drawn(Draw draw, bool onPath = false)
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    draw(p);
    if (onPath)
        marker(p);
    return pixmap;
}

} // namespace

QList<QPixmap> FolderTreePictures()
{
    const QColor dark(40, 60, 40), green(40, 210, 60);
    const QColor removable(225, 225, 225), fixed(165, 165, 170);
    QList<QPixmap> pictures(treepicture::Count);
    auto set = [&](int number, QPixmap pixmap) { pictures[number - 1] = std::move(pixmap); };
    using namespace treepicture;
    set(Desktop, drawn([](QPainter &p) { monitor(p, false); }));
    set(Documents, drawn([](QPainter &p) { documents(p, false); }));
    set(Unused, blank());
    set(OtherDrive, drawn([&](QPainter &p) { driveCase(p, removable, dark, true); }));
    set(OtherDriveSelected, drawn([&](QPainter &p) { driveCase(p, removable, green, true); }));
    set(OtherDriveOnPath, drawn([&](QPainter &p) { driveCase(p, removable, dark, true); }, true));
    set(FixedDisk, drawn([&](QPainter &p) { driveCase(p, fixed, dark, false); }));
    set(FixedDiskSelected, drawn([&](QPainter &p) { driveCase(p, fixed, green, false); }));
    set(FixedDiskOnPath, drawn([&](QPainter &p) { driveCase(p, fixed, dark, false); }, true));
    set(CdDrive, drawn([](QPainter &p) { disc(p, false); }));
    set(CdDriveSelected, drawn([](QPainter &p) { disc(p, true); }));
    set(CdDriveOnPath, drawn([](QPainter &p) { disc(p, false); }, true));
    set(ClosedFolder, drawn([](QPainter &p) { closedFolder(p); }));
    set(OpenFolder, drawn([](QPainter &p) { openFolder(p, false); }));
    set(FolderSelected, drawn([](QPainter &p) { openFolder(p, true); }));
    set(FolderOnPath, drawn([](QPainter &p) { openFolder(p, false); }, true));
    set(DocumentsSelected, drawn([](QPainter &p) { documents(p, true); }));
    set(DocumentsOnPath, drawn([](QPainter &p) { documents(p, false); }, true));
    set(DesktopSelected, drawn([](QPainter &p) { monitor(p, true); }));
    set(DesktopOnPath, drawn([](QPainter &p) { monitor(p, false); }, true));
    return pictures;
}
