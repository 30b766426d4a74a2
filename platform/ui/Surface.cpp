#include "platform/ui/Surface.h"

#include "platform/core/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

double UnitsPerPixel(ScaleMode mode, bool vertical)
{
    const double tpp = vertical ? twips::perPixelY() : twips::perPixelX();
    switch (mode) {
    case ScaleMode::Twips: return tpp;
    case ScaleMode::Points: return tpp / 20.0;
    case ScaleMode::Characters: return tpp / (vertical ? 240.0 : 120.0);
    case ScaleMode::Inches: return tpp / 1440.0;
    case ScaleMode::Millimetres: return tpp / 1440.0 * 25.4;
    case ScaleMode::Centimetres: return tpp / 1440.0 * 2.54;
    case ScaleMode::User:
    case ScaleMode::Pixels: break;
    }
    return 1.0;
}

double ConvertScale(double value, ScaleMode from, ScaleMode to, bool vertical)
{
    return value / UnitsPerPixel(from, vertical) * UnitsPerPixel(to, vertical);
}

QRegion LinePixels(QPoint a, QPoint b, int width)
{
    QRegion region;
    if (a == b)
        return region;
    if (width < 1)
        width = 1;
    const int before = width / 2;
    auto stamp = [&](int x, int y) { region += QRect(x - before, y - before, width, width); };

    // Straight lines are one rectangle each: the common case of every face and frame.
    if (a.y() == b.y()) {
        int x0, x1;
        if (b.x() < a.x()) {
            x0 = b.x() + 1;
            x1 = a.x();
        } else {
            x0 = a.x();
            x1 = b.x() - 1;
        }
        return QRegion(QRect(x0 - before, a.y() - before, x1 - x0 + width, width));
    }
    if (a.x() == b.x()) {
        int y0, y1;
        if (b.y() < a.y()) {
            y0 = b.y() + 1;
            y1 = a.y();
        } else {
            y0 = a.y();
            y1 = b.y() - 1;
        }
        return QRegion(QRect(a.x() - before, y0 - before, width, y1 - y0 + width));
    }

    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy;
    while (x != b.x() || y != b.y()) {
        stamp(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return region;
}

void DrawSunkenFrame(QPainter &painter, const QRect &bounds)
{
    // A QRect's right and bottom are its last pixels: the lines lie on the outermost ones.
    const QRect &r = bounds;
    painter.save();
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect i = r.adjusted(1, 1, -1, -1);
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(i.topLeft(), i.topRight());
    painter.drawLine(i.topLeft(), i.bottomLeft());
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(i.bottomLeft(), i.bottomRight());
    painter.drawLine(i.topRight(), i.bottomRight());
    painter.restore();
}

int CompositionModeOf(DrawMode mode)
{
    switch (mode) {
    case DrawMode::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case DrawMode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case DrawMode::NotCopyPen: return QPainter::RasterOp_NotSource;
    case DrawMode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case DrawMode::Invert: return QPainter::RasterOp_NotDestination;
    case DrawMode::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case DrawMode::MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case DrawMode::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case DrawMode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case DrawMode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case DrawMode::MergePen: return QPainter::RasterOp_SourceOrDestination;
    case DrawMode::Blackness:
    case DrawMode::Whiteness:
    case DrawMode::Nop:
    case DrawMode::CopyPen: break;
    }
    return QPainter::CompositionMode_Source;
}

Surface::Surface()
{
    resize(QSize(0, 0));
}

namespace {

// An image for the surface: fonts are sized for the screen the twips are measured on.
QImage surfaceImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(1440.0 / twips::perPixelX() / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(1440.0 / twips::perPixelY() / 0.0254)));
    return image;
}

} // namespace

void Surface::makeImage() const
{
    if (!m_plain || m_size.isEmpty())
        return;
    m_image = surfaceImage(m_size);
    m_image.fill(ToQColor(m_backColor));
    m_plain = false;
}

const QImage &Surface::image() const
{
    makeImage();
    return m_image;
}

void Surface::resize(QSize pixels)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    if (pixels == m_size && !pixels.isEmpty())
        return;
    if (pixels.isEmpty()) {
        m_image = QImage();
        m_plain = true;
    } else if (!m_plain) {
        // What was drawn stays; the new area gets the back colour.
        QImage next = surfaceImage(pixels);
        next.fill(ToQColor(m_backColor));
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
        p.end();
        m_image = next;
    }
    m_size = pixels;
    if (m_scaleMode != ScaleMode::User)
        updateFixedScale();
    changed();
}

void Surface::setImage(const QImage &image)
{
    m_image =
        image.format() == QImage::Format_RGB32 || image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
    m_size = m_image.size();
    m_plain = m_image.isNull();
    if (m_scaleMode != ScaleMode::User)
        updateFixedScale();
    changed();
}

void Surface::updateFixedScale()
{
    m_scaleLeft = 0;
    m_scaleTop = 0;
    m_scaleWidth = m_size.width() * UnitsPerPixel(m_scaleMode, false);
    m_scaleHeight = m_size.height() * UnitsPerPixel(m_scaleMode, true);
}

void Surface::setScaleMode(ScaleMode mode)
{
    if (mode == ScaleMode::User) {
        m_scaleMode = mode;
        return;
    }
    m_scaleMode = mode;
    updateFixedScale();
}

void Surface::setScaleLeft(double v)
{
    m_scaleMode = ScaleMode::User;
    m_scaleLeft = v;
}

void Surface::setScaleTop(double v)
{
    m_scaleMode = ScaleMode::User;
    m_scaleTop = v;
}

void Surface::setScaleWidth(double v)
{
    m_scaleMode = ScaleMode::User;
    m_scaleWidth = v;
}

void Surface::setScaleHeight(double v)
{
    m_scaleMode = ScaleMode::User;
    m_scaleHeight = v;
}

void Surface::setScale(double x1, double y1, double x2, double y2)
{
    m_scaleMode = ScaleMode::User;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
}

double Surface::unitsPerPixelX() const
{
    if (m_scaleMode != ScaleMode::User)
        return UnitsPerPixel(m_scaleMode, false);
    if (m_size.width() <= 0 || m_scaleWidth == 0)
        return 1.0;
    return m_scaleWidth / m_size.width();
}

double Surface::unitsPerPixelY() const
{
    if (m_scaleMode != ScaleMode::User)
        return UnitsPerPixel(m_scaleMode, true);
    if (m_size.height() <= 0 || m_scaleHeight == 0)
        return 1.0;
    return m_scaleHeight / m_size.height();
}

double Surface::toPixelX(double x) const
{
    return (x - m_scaleLeft) / unitsPerPixelX();
}
double Surface::toPixelY(double y) const
{
    return (y - m_scaleTop) / unitsPerPixelY();
}
int Surface::pixelX(double x) const
{
    return twips::roundHalfEven(toPixelX(x));
}
int Surface::pixelY(double y) const
{
    return twips::roundHalfEven(toPixelY(y));
}
double Surface::fromPixelX(double px) const
{
    return px * unitsPerPixelX() + m_scaleLeft;
}
double Surface::fromPixelY(double py) const
{
    return py * unitsPerPixelY() + m_scaleTop;
}

void Surface::setBackColor(Colour c)
{
    m_backColor = c;
    cls();
}

void Surface::changed()
{
    if (onChanged)
        onChanged();
}

QColor Surface::penColour(Colour colour) const
{
    switch (m_drawMode) {
    case DrawMode::Blackness: return QColor(0, 0, 0);
    case DrawMode::Whiteness: return QColor(255, 255, 255);
    default: return ToQColor(colour);
    }
}

void Surface::setupPainter(QPainter &p, Colour colour) const
{
    Q_UNUSED(colour);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(static_cast<QPainter::CompositionMode>(CompositionModeOf(m_drawMode)));
}

void Surface::fillRegion(const QRegion &region, Colour colour)
{
    if (m_drawMode == DrawMode::Nop || region.isEmpty() || m_size.isEmpty())
        return;
    makeImage();
    QPainter p(&m_image);
    setupPainter(p, colour);
    const QColor c = penColour(colour);
    for (const QRect &r : region)
        p.fillRect(r, c);
    p.end();
    changed();
}

void Surface::setPicture(const QImage &picture)
{
    m_picture = picture;
    cls();
}

void Surface::cls()
{
    // A plain surface without a picture is already all back colour.
    if (!m_size.isEmpty() && !(m_plain && m_picture.isNull())) {
        makeImage();
        m_image.fill(ToQColor(m_backColor));
        if (!m_picture.isNull()) {
            QPainter p(&m_image);
            p.drawImage(0, 0, m_picture);
        }
    }
    m_currentX = 0;
    m_currentY = 0;
    changed();
}

void Surface::pset(double x, double y, std::optional<Colour> colour)
{
    const int before = m_drawWidth / 2;
    fillRegion(QRegion(QRect(pixelX(x) - before, pixelY(y) - before, m_drawWidth, m_drawWidth)),
               colour.value_or(m_foreColor));
    m_currentX = x;
    m_currentY = y;
}

Colour Surface::point(double x, double y) const
{
    const int px = pixelX(x), py = pixelY(y);
    if (!QRect(QPoint(0, 0), m_size).contains(px, py))
        return 0xFFFFFFFFu;
    makeImage();
    return FromQColor(QColor(m_image.pixel(px, py)));
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<Colour> colour)
{
    fillRegion(LinePixels(QPoint(pixelX(x1), pixelY(y1)), QPoint(pixelX(x2), pixelY(y2)), m_drawWidth),
               colour.value_or(m_foreColor));
    m_currentX = x2;
    m_currentY = y2;
}

void Surface::lineTo(double x2, double y2, std::optional<Colour> colour)
{
    line(m_currentX, m_currentY, x2, y2, colour);
}

void Surface::box(double x1, double y1, double x2, double y2, std::optional<Colour> colour, bool filled)
{
    const Colour c = colour.value_or(m_foreColor);
    int l = pixelX(x1), t = pixelY(y1), r = pixelX(x2), b = pixelY(y2);
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    const QRect rect(QPoint(l, t), QPoint(r, b));
    m_currentX = x2;
    m_currentY = y2;
    if (filled) {
        fillRegion(QRegion(rect), c);
        return;
    }
    if (m_fillStyle != FillStyle::Transparent && m_drawMode != DrawMode::Nop && !m_size.isEmpty()) {
        makeImage();
        QPainter p(&m_image);
        setupPainter(p, m_fillColor);
        static const Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                  Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
        p.fillRect(rect, QBrush(penColour(m_fillColor), patterns[static_cast<int>(m_fillStyle) & 7]));
        p.end();
    }
    const int before = m_drawWidth / 2, after = (m_drawWidth - 1) / 2;
    const QRect outer(QPoint(l - before, t - before), QPoint(r + after, b + after));
    const QRect inner(QPoint(l + after + 1, t + after + 1), QPoint(r - before - 1, b - before - 1));
    fillRegion(QRegion(outer).subtracted(inner.isValid() ? QRegion(inner) : QRegion()), c);
}

void Surface::circle(double x, double y, double radius, std::optional<Colour> colour, std::optional<double> start,
                     std::optional<double> end, double aspect)
{
    if (m_drawMode == DrawMode::Nop || m_size.isEmpty())
        return;
    makeImage();
    const Colour c = colour.value_or(m_foreColor);
    const double r = std::abs(radius / unitsPerPixelX());
    if (!(aspect > 0))
        aspect = 1.0;
    const double rx = aspect <= 1 ? r : r / aspect;
    const double ry = aspect <= 1 ? r * aspect : r;
    const QPointF centre(toPixelX(x), toPixelY(y));
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);

    QPainter p(&m_image);
    setupPainter(p, c);
    p.setPen(QPen(penColour(c), m_drawWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    auto fillBrush = [&]() -> QBrush {
        if (m_fillStyle == FillStyle::Transparent)
            return Qt::NoBrush;
        static const Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                  Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(penColour(m_fillColor), patterns[static_cast<int>(m_fillStyle) & 7]);
    };
    if (!start && !end) {
        p.setBrush(fillBrush());
        p.drawEllipse(bounds);
    } else {
        constexpr double twoPi = 2 * std::numbers::pi;
        const double a0 = std::abs(start.value_or(0.0)), a1 = std::abs(end.value_or(twoPi));
        double span = a1 - a0;
        if (span <= 0)
            span += twoPi;
        const double startDeg = a0 * 180.0 / std::numbers::pi, spanDeg = span * 180.0 / std::numbers::pi;
        QPainterPath path;
        const bool pieStart = start && *start < 0, pieEnd = end && *end < 0;
        if (pieStart) {
            path.moveTo(centre);
            QPainterPath arcStart;
            arcStart.arcMoveTo(bounds, startDeg);
            path.lineTo(arcStart.currentPosition());
        } else {
            path.arcMoveTo(bounds, startDeg);
        }
        path.arcTo(bounds, startDeg, spanDeg);
        if (pieEnd)
            path.lineTo(centre);
        if (pieStart && pieEnd) {
            path.closeSubpath();
            p.setBrush(fillBrush());
        }
        p.drawPath(path);
    }
    p.end();
    m_currentX = x;
    m_currentY = y;
    changed();
}

QFontMetrics Surface::fontMetrics(const QFont &font) const
{
    if (m_size.isEmpty())
        return QFontMetrics(font);
    if (!m_plain)
        return QFontMetrics(font, &m_image);
    // Measured at the surface's resolution without making its pixels.
    static QImage probe;
    const QImage wanted = surfaceImage(QSize(1, 1));
    if (probe.isNull() || probe.dotsPerMeterX() != wanted.dotsPerMeterX()
        || probe.dotsPerMeterY() != wanted.dotsPerMeterY())
        probe = wanted;
    return QFontMetrics(font, &probe);
}

double Surface::textWidth(const QString &text) const
{
    return textMeasure().width(text);
}

Surface::TextMeasure Surface::textMeasure() const
{
    return TextMeasure(fontMetrics(), std::abs(unitsPerPixelX()));
}

double Surface::TextMeasure::width(const QString &text) const
{
    int widest = 0;
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        widest = m_metrics.horizontalAdvance(text);
    } else {
        for (const QString &l : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
            widest = std::max(widest, m_metrics.horizontalAdvance(l));
    }
    return widest * m_scale;
}

double Surface::textHeight(const QString &text) const
{
    const QFontMetrics metrics = fontMetrics();
    const qsizetype lines = QString(text).remove(QLatin1Char('\r')).count(QLatin1Char('\n')) + 1;
    return metrics.height() * lines * std::abs(unitsPerPixelY());
}

void Surface::print(const QString &text, bool newline)
{
    const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    const QFontMetrics metrics = fontMetrics();
    const double lineHeight = metrics.height() * unitsPerPixelY();
    if (!m_size.isEmpty()) {
        makeImage();
        QPainter p(&m_image);
        p.setFont(m_font);
        p.setPen(ToQColor(m_foreColor));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int px = pixelX(m_currentX), py = pixelY(m_currentY + i * lineHeight);
            if (!m_fontTransparent)
                p.fillRect(QRect(px, py, metrics.horizontalAdvance(lines[i]), metrics.height()), ToQColor(m_backColor));
            p.drawText(px, py + metrics.ascent(), lines[i]);
        }
        p.end();
    }
    if (newline) {
        m_currentY += lineHeight * lines.size();
        m_currentX = m_scaleLeft;
    } else {
        m_currentY += lineHeight * (lines.size() - 1);
        m_currentX += metrics.horizontalAdvance(lines.last()) * unitsPerPixelX();
    }
    changed();
}

void Surface::paintPicture(const QImage &picture, double x, double y, std::optional<double> w, std::optional<double> h)
{
    if (picture.isNull() || m_size.isEmpty())
        return;
    makeImage();
    const int px = pixelX(x), py = pixelY(y);
    const int pw = w ? pixelX(x + *w) - px : picture.width();
    const int ph = h ? pixelY(y + *h) - py : picture.height();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(px, py, pw, ph), picture);
    p.end();
    changed();
}

PixelRows::PixelRows(QImage &image)
    : m_bits(image.isNull() ? nullptr : image.bits()), m_bytesPerLine(image.bytesPerLine()), m_width(image.width()),
      m_height(image.height())
{
    if (!m_bits)
        m_width = m_height = 0;
}

QRgb PixelRows::ToPixel(Colour colour)
{
    const Colour c = ResolveColour(colour);
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

Colour PixelRows::FromPixel(QRgb pixel)
{
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

Colour PixelRows::get(int x, int y) const
{
    return contains(x, y) ? FromPixel(row(y)[x]) : Colour(0xFFFFFFFF);
}

void PixelRows::set(int x, int y, Colour colour)
{
    if (contains(x, y))
        row(y)[x] = ToPixel(colour);
}

void PixelRows::fillSpan(int y, int x1, int x2, Colour colour)
{
    if (y < 0 || y >= m_height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    if (x1 > x2)
        return;
    QRgb *r = row(y);
    std::fill(r + x1, r + x2 + 1, ToPixel(colour));
}

void Surface::editPixels(const std::function<void(PixelRows &)> &edit)
{
    if (m_size.isEmpty())
        return;
    makeImage();
    if (m_image.format() != QImage::Format_RGB32)
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
    PixelRows rows(m_image);
    edit(rows);
    changed();
}

void Surface::draw(const std::function<void(QPainter &)> &paint)
{
    if (m_size.isEmpty())
        return;
    makeImage();
    QPainter p(&m_image);
    paint(p);
    p.end();
    changed();
}

} // namespace ui
