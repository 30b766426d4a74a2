#include "common/Logo.h"

#include "common/FormUtilities.h"
#include "common/ProgramVersion.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"

#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <thread>

int Logo::WaitMilliseconds = 1000;

namespace {

constexpr int PictureSize = 64;

QImage blankPicture()
{
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A framed photograph: sky, sun and two hills.
QImage photoPicture()
{
    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(250, 250, 245), 4));
    p.setBrush(QColor(120, 180, 240));
    p.drawRect(QRectF(4, 10, 56, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(44, 22), 6, 6);
    p.setBrush(QColor(60, 140, 70));
    QPainterPath hills;
    hills.moveTo(6, 52);
    hills.lineTo(22, 30);
    hills.lineTo(34, 42);
    hills.lineTo(42, 34);
    hills.lineTo(58, 52);
    hills.closeSubpath();
    p.drawPath(hills);
    return image;
}

// A strip of film with three frames.
QImage filmPicture()
{
    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(10, 2, 44, 60), 3, 3);
    p.setBrush(QColor(235, 235, 235));
    for (int y = 6; y < 60; y += 8) {
        p.drawRect(QRectF(13, y, 4, 4));
        p.drawRect(QRectF(47, y, 4, 4));
    }
    p.setBrush(QColor(150, 200, 250));
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(21, 6 + k * 19, 22, 15));
    return image;
}

// Two beamed music notes.
QImage notePicture()
{
    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(250, 250, 245);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(8, 44, 16, 12));
    p.drawEllipse(QRectF(36, 38, 16, 12));
    p.setPen(QPen(ink, 3));
    p.drawLine(QPointF(22, 50), QPointF(22, 12));
    p.drawLine(QPointF(50, 44), QPointF(50, 6));
    p.setPen(QPen(ink, 6));
    p.drawLine(QPointF(22, 13), QPointF(50, 7));
    return image;
}

std::unique_ptr<ui::LabelControl> makeLabel(ui::SurfaceWidget *on, double left, double top, double width,
                                            const QFont &font)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setBackOpaque(false);
    label->setForeColor(RGB(255, 255, 255));
    label->setFont(font);
    label->setAlignment(ui::LabelControl::Center);
    label->move(left, top, width, QFontMetrics(font).height() * twips::perPixelY());
    return label;
}

std::unique_ptr<ui::ImageControl> makeImage(ui::SurfaceWidget *on, double left, double top, const QImage &picture)
{
    auto image = std::make_unique<ui::ImageControl>(on);
    image->setPicture(picture);
    image->move(left, top);
    return image;
}

} // namespace

Logo::Logo()
{
    setBorderStyle(ui::border::None);
    setCaption(QString());
    Move(0, 0, DesignWidth, DesignHeight);
    setAutoRedraw(true);

    const int margin = 240;
    const int inner = DesignWidth - 2 * margin;
    Label[0] = makeLabel(this, margin, 240, inner, OriginalFont(QStringLiteral("Arial"), 26, true));
    Label[0]->setCaption(QStringLiteral("Quorvane"));
    Label[1] = makeLabel(this, margin, 960, inner, OriginalFont(QStringLiteral("Arial"), 8.25));
    Label[2] = makeLabel(this, margin, 1020, inner, OriginalFont(QStringLiteral("Arial"), 9.75, true));
    Message = makeLabel(this, margin, DesignHeight - 600, inner, OriginalFont(QStringLiteral("Arial"), 9, true));
    Message->setForeColor(RGB(255, 255, 160));
    Message->setCaption(QStringLiteral("PLEASE WAIT... Setting up display data"));

    // Three pictures side by side under the version line.
    const int picture = PictureSize * twips::perPixelX();
    const int gap = (DesignWidth - 3 * picture) / 4;
    const int top = 1560;
    Image1 = makeImage(this, gap, top, photoPicture());
    Image2 = makeImage(this, 2 * gap + picture, top, filmPicture());
    Image3 = makeImage(this, 3 * gap + 2 * picture, top, notePicture());
    PaintBackground();
}

Logo::~Logo() = default;

void Logo::PaintBackground()
{
    surface().setBackColor(RGB(0, 0, 0));
    surface().cls();
    PaintGradient(this, 90, 130, 230, 1);
}

void Logo::Form_Load()
{
    setWindowStateCode(ui::state::Normal);
    Label[2]->setCaption(VersionLine());
    // Rounded corners: the region runs from pixel (1, 1) to the window's size.
    const int w = twips::toPixelsX(Width()), h = twips::toPixelsY(Height());
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, w - 1, h - 1), CornerEllipse / 2.0, CornerEllipse / 2.0);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void Logo::ShowSplash()
{
    Show(false);
    activateWindow();
    Form_Activate();
}

void Logo::SetMessage(const QString &text)
{
    Message->setCaption(text);
    repaint();
}

void Logo::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    SetFormOnTop(this, true);
    repaint();
    // The start-up waits here on purpose: nothing else may run meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(WaitMilliseconds));
}
