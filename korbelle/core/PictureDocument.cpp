#include "korbelle/core/PictureDocument.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureLimits.h"
#include "platform/core/Twips.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace korbelle {

namespace {

constexpr int MagnifierTool = tool::Magnifier;
constexpr int SelectAreaTool = tool::SelectArea;

// The layer's resolution, without copying a picture nobody else holds.
void atLayerResolution(QImage &image)
{
    if (image.dotsPerMeterX() != PictureDocument::DotsPerMeter)
        image.setDotsPerMeterX(PictureDocument::DotsPerMeter);
    if (image.dotsPerMeterY() != PictureDocument::DotsPerMeter)
        image.setDotsPerMeterY(PictureDocument::DotsPerMeter);
}

} // namespace

PictureDocument::PictureDocument()
{
    for (ui::Surface *layer : {&Buffer, &Undo, &BufferSelected, &SelectedBack})
        layer->setScaleMode(ui::ScaleMode::Pixels);
    Buffer.setBackColor(SystemColour::Window);
    Buffer.setForeColor(SystemColour::WindowText);
    Buffer.onChanged = [this] { viewChanged(); };
}

void PictureDocument::viewChanged() const
{
    if (onViewChanged)
        onViewChanged();
}

QImage PictureDocument::BlankLayer(QSize size, Colour colour)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    atLayerResolution(image);
    image.fill(ToQColor(colour));
    return image;
}

QSize MeasureTextBox(const TextBox &box)
{
    // A label sized to its caption: every line, tabs expanded.
    const QFontMetrics metrics(box.Font);
    return metrics.boundingRect(QRect(), Qt::TextExpandTabs, box.SizeCaption).size();
}

void PictureDocument::textInputChanged() const
{
    if (onTextInputChanged)
        onTextInputChanged();
}

bool PictureDocument::setPicture(QImage picture)
{
    if (!WithinPictureLimits(picture.size()))
        return false;
    QImage image =
        picture.format() == QImage::Format_RGB32 ? std::move(picture) : picture.convertToFormat(QImage::Format_RGB32);
    atLayerResolution(image);
    Buffer.setImage(image);
    PaintAreaSize = ZoomedSize();
    viewChanged();
    return true;
}

bool PictureDocument::newPicture(QSize size, Colour colour)
{
    if (!WithinPictureLimits(size))
        return false;
    return setPicture(BlankLayer(size, colour));
}

QPointF PictureDocument::PicturePoint(QPointF view) const
{
    const double k = ZoomFactor / 100.0;
    return {(view.x() + 0.5) / k - 0.5, (view.y() + 0.5) / k - 0.5};
}

QPoint PictureDocument::PicturePixel(QPointF view) const
{
    const auto whole = [](double v) {
        const double f = std::floor(v);
        return int(std::clamp(f, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
    };
    return {whole(view.x() * 100.0 / ZoomFactor), whole(view.y() * 100.0 / ZoomFactor)};
}

qint16 PictureDocument::EnginePoint(int value)
{
    return qint16(std::clamp(value, int(std::numeric_limits<qint16>::min()), int(std::numeric_limits<qint16>::max())));
}

QString PictureDocument::ZoomText(double zoom)
{
    return QString::number(zoom, 'g', 15);
}

QString PictureDocument::caption() const
{
    return Tag + QStringLiteral(" - ") + ZoomText(ZoomFactor) + QLatin1Char('%');
}

QSize PictureDocument::ZoomedSize() const
{
    const double k = ZoomFactor / 100.0;
    const QSize picture = pictureSize();
    return {twips::roundHalfEven(picture.width() * k), twips::roundHalfEven(picture.height() * k)};
}

void PictureDocument::FitPaintAreaToZoom()
{
    PaintAreaSize = ZoomedSize();
    viewChanged();
}

ViewLayout PictureDocument::LayOut(QSize client, int hScrollHeight, int vScrollWidth, int hValue, int vValue) const
{
    ViewLayout out;
    const int backWidth = std::max(0, client.width() - vScrollWidth);
    const int backHeight = std::max(0, client.height() - hScrollHeight);
    out.hScroll = QRect(0, client.height() - hScrollHeight, backWidth, hScrollHeight);
    out.vScroll = QRect(client.width() - vScrollWidth, 0, vScrollWidth, backHeight);
    out.back = QRect(0, 0, backWidth, backHeight);
    const int outerWidth = PaintAreaSize.width() + 2;
    const int outerHeight = PaintAreaSize.height() + 2;
    // A view smaller than the viewport is centred and nothing scrolls.
    if (outerWidth < backWidth) {
        out.paintArea.setX(twips::roundHalfEven((backWidth - outerWidth) / 2.0));
    } else {
        out.hMax = outerWidth - backWidth;
        out.hLargeChange = backWidth;
        out.paintArea.setX(-std::clamp(hValue, 0, out.hMax));
    }
    if (outerHeight < backHeight) {
        out.paintArea.setY(twips::roundHalfEven((backHeight - outerHeight) / 2.0));
    } else {
        out.vMax = outerHeight - backHeight;
        out.vLargeChange = backHeight;
        out.paintArea.setY(-std::clamp(vValue, 0, out.vMax));
    }
    return out;
}

void PictureDocument::RealignFrames()
{
    const double k = ZoomFactor / 100.0;
    const QRectF zoomed(BufferSelectedRect.x() * k, BufferSelectedRect.y() * k, BufferSelectedRect.width() * k,
                        BufferSelectedRect.height() * k);
    if (CropArea.shown)
        CropArea.rect = zoomed;
    if (SelectArea.shown) {
        SelectArea.rect = zoomed;
        SelectionOrigin = QPoint(twips::roundHalfEven(zoomed.left()), twips::roundHalfEven(zoomed.top()));
    }
}

void PictureDocument::callEngine(QPointF view)
{
    const QPoint pixel = PicturePixel(view);
    qint16 x = EnginePoint(pixel.x());
    qint16 y = EnginePoint(pixel.y());
    double zoom = ZoomFactor;
    if (engine)
        engine(*this, x, y, zoom, DrawingFlag);
}

void PictureDocument::paintAreaMouseDown(int button, double x, double y)
{
    PressSeen = true;
    if (button != 1 && button != 2) {
        Drawing().MouseButtonHeld = 0;
        DrawingFlag = false;
        return;
    }
    Drawing().MouseButtonHeld = qint16(button);
    // One level of undo, taken at every press whatever the tool: of the
    // floating selection while it shows, but of the whole picture for the
    // tools that drop the selection and change the picture.
    const int current = Drawing().CurrentTool;
    const bool dropsSelection = current == tool::Crop || current == tool::Text;
    TakeUndoCopy(*this, dropsSelection ? UndoCopy::Picture : UndoCopy::Target);
    DrawingFlag = true;
    const QPointF point = PicturePoint({x, y});
    Buffer.setCurrentX(point.x());
    Buffer.setCurrentY(point.y());
    BufferSelected.setCurrentX(point.x() - BufferSelectedRect.x());
    BufferSelected.setCurrentY(point.y() - BufferSelectedRect.y());
    const QPoint pixel = PicturePixel({x, y});
    PressX = pixel.x();
    PressY = pixel.y();
    callEngine({x, y});
}

PictureDocument::MoveReport PictureDocument::paintAreaMouseMove(double x, double y)
{
    MoveReport report;
    report.pixel = PicturePixel({x, y});
    if (DrawingFlag) {
        callEngine({x, y});
        report.area = QSize(std::abs(PressX - report.pixel.x()), std::abs(PressY - report.pixel.y()));
    }
    return report;
}

std::optional<QPointF> PictureDocument::paintAreaMouseUp(int button, double x, double y)
{
    if (!std::exchange(PressSeen, false))
        return std::nullopt;
    // Selecting never marks the picture changed.
    const bool selecting = Drawing().CurrentTool == SelectAreaTool;
    const bool dirty = Dirty;
    std::optional<QPointF> realign = finishMouseAction(button, x, y);
    if (selecting)
        Dirty = dirty;
    return realign;
}

std::optional<QPointF> PictureDocument::finishMouseAction(int button, double x, double y)
{
    const QSize noted = PaintAreaSize;
    const bool magnifier = Drawing().CurrentTool == MagnifierTool;
    if (!magnifier)
        Dirty = true;
    DrawingFlag = false;
    if (button == 1 || button == 2)
        callEngine({x, y});
    if (!magnifier || (button != 1 && button != 2))
        return std::nullopt;
    FitPaintAreaToZoom();
    // The point stays at the same place of the enlarged view.
    const float fx = noted.width() > 0 ? float(x) / float(noted.width()) : 0.0f;
    const float fy = noted.height() > 0 ? float(y) / float(noted.height()) : 0.0f;
    return QPointF(fx, fy);
}

} // namespace korbelle
