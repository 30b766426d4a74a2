#include "platform/ui/GraphicControls.h"

#include "platform/core/Twips.h"
#include "platform/ui/SurfaceWidget.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

namespace ui {

GraphicControl::GraphicControl(SurfaceWidget *container) : m_container(container)
{
    if (m_container)
        m_container->addGraphic(this);
}

GraphicControl::~GraphicControl()
{
    if (m_container)
        m_container->removeGraphic(this);
}

void GraphicControl::setVisible(bool on)
{
    if (m_visible == on)
        return;
    refresh();
    m_visible = on;
    refresh();
}

void GraphicControl::zOrder(bool top)
{
    if (m_container)
        m_container->raiseGraphic(this, top);
}

void GraphicControl::refresh() const
{
    if (m_container && !m_container->childRepaintsHeld())
        m_container->update(pixelBounds().translated(m_container->contentRect().topLeft()).adjusted(-2, -2, 2, 2));
}

int GraphicControl::px(double x) const
{
    return m_container ? m_container->surface().pixelX(x) : twips::toPixelsX(x);
}

int GraphicControl::py(double y) const
{
    return m_container ? m_container->surface().pixelY(y) : twips::toPixelsY(y);
}

double GraphicControl::unitsX(double pixels) const
{
    return m_container ? pixels * m_container->surface().unitsPerPixelX() : twips::fromPixelsX(pixels);
}

double GraphicControl::unitsY(double pixels) const
{
    return m_container ? pixels * m_container->surface().unitsPerPixelY() : twips::fromPixelsY(pixels);
}

void RelayMouseEvents(GraphicControl &child, SurfaceWidget &control)
{
    SurfaceWidget *to = &control;
    child.Click.connect([to] { to->Click(); });
    child.DblClick.connect([to] { to->DblClick(); });
    child.MouseDown.connect([to](int &b, int &s, double &x, double &y) { to->MouseDown(b, s, x, y); });
    child.MouseMove.connect([to](int &b, int &s, double &x, double &y) { to->MouseMove(b, s, x, y); });
    child.MouseUp.connect([to](int &b, int &s, double &x, double &y) { to->MouseUp(b, s, x, y); });
}

void BoxedGraphic::move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    refresh();
    m_left = left;
    m_top = top;
    if (width)
        m_width = std::max(0.0, *width);
    if (height)
        m_height = std::max(0.0, *height);
    refresh();
}

QRect BoxedGraphic::pixelBounds() const
{
    const int l = px(m_left), t = py(m_top);
    return QRect(l, t, px(m_left + m_width) - l, py(m_top + m_height) - t);
}

// ---- Line

LineControl::LineControl(SurfaceWidget *container) : GraphicControl(container) {}

void LineControl::setPoints(double x1, double y1, double x2, double y2)
{
    refresh();
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    refresh();
}

void LineControl::setBorderColor(Colour c)
{
    m_colour = c;
    refresh();
}

void LineControl::setBorderWidth(int w)
{
    m_width = std::max(1, w);
    refresh();
}

void LineControl::paint(QPainter &painter) const
{
    const QColor c = ToQColor(m_colour);
    for (const QRect &r : LinePixels(QPoint(px(m_x1), py(m_y1)), QPoint(px(m_x2), py(m_y2)), m_width))
        painter.fillRect(r, c);
}

QRect LineControl::pixelBounds() const
{
    return LinePixels(QPoint(px(m_x1), py(m_y1)), QPoint(px(m_x2), py(m_y2)), m_width).boundingRect();
}

// ---- Shape

ShapeControl::ShapeControl(SurfaceWidget *container) : BoxedGraphic(container) {}

void ShapeControl::setShape(int kind)
{
    m_shape = kind;
    refresh();
}

void ShapeControl::setBackOpaque(bool on)
{
    m_backOpaque = on;
    refresh();
}

void ShapeControl::setBackColor(Colour c)
{
    m_backColor = c;
    refresh();
}

void ShapeControl::setFilled(bool on)
{
    m_filled = on;
    refresh();
}

void ShapeControl::setFillColor(Colour c)
{
    m_fillColor = c;
    refresh();
}

void ShapeControl::setBorderColor(Colour c)
{
    m_borderColor = c;
    refresh();
}

void ShapeControl::setBorderWidth(int w)
{
    m_borderWidth = std::max(0, w);
    refresh();
}

void ShapeControl::paint(QPainter &painter) const
{
    QRect r = pixelBounds();
    if (m_shape == Square || m_shape == Circle || m_shape == RoundedSquare) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    if (r.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool oval = m_shape == Oval || m_shape == Circle;
    const bool rounded = m_shape == RoundedRectangle || m_shape == RoundedSquare;
    const double radius = std::min(r.width(), r.height()) / 4.0;
    auto fillShape = [&](const QColor &c) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        if (oval)
            painter.drawEllipse(r);
        else if (rounded)
            painter.drawRoundedRect(r, radius, radius);
        else
            painter.fillRect(r, c);
    };
    if (m_backOpaque)
        fillShape(ToQColor(m_backColor));
    if (m_filled)
        fillShape(ToQColor(m_fillColor));
    if (m_borderWidth > 0) {
        // The border lies inside the bounds.
        const QColor c = ToQColor(m_borderColor);
        if (!oval && !rounded) {
            const QRect inner = r.adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
            for (const QRect &part : QRegion(r).subtracted(inner.isValid() ? QRegion(inner) : QRegion()))
                painter.fillRect(part, c);
        } else {
            const double half = m_borderWidth / 2.0;
            painter.setPen(QPen(c, m_borderWidth));
            painter.setBrush(Qt::NoBrush);
            const QRectF inside = QRectF(r).adjusted(half, half, -half, -half);
            if (oval)
                painter.drawEllipse(inside);
            else
                painter.drawRoundedRect(inside, radius, radius);
        }
    }
}

// ---- Image

ImageControl::ImageControl(SurfaceWidget *container) : BoxedGraphic(container) {}

void ImageControl::setPicture(const QImage &picture)
{
    refresh();
    m_picture = picture;
    fitToPicture();
    refresh();
}

void ImageControl::setStretch(bool on)
{
    m_stretch = on;
    fitToPicture();
    refresh();
}

void ImageControl::move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    BoxedGraphic::move(left, top, width, height);
    fitToPicture();
}

void ImageControl::fitToPicture()
{
    if (!m_stretch && !m_picture.isNull()) {
        m_width = unitsX(m_picture.width());
        m_height = unitsY(m_picture.height());
    }
}

void ImageControl::paint(QPainter &painter) const
{
    if (m_picture.isNull())
        return;
    const QRect r = pixelBounds();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_stretch)
        painter.drawImage(r, m_picture);
    else
        painter.drawImage(r.topLeft(), m_picture);
}

// ---- Label

LabelControl::LabelControl(SurfaceWidget *container) : BoxedGraphic(container)
{
    if (container)
        m_font = container->font();
}

namespace {

// Lines of text shaped once and drawn many times: the same texts come back
// in other labels as lists scroll. Kept for the painting thread; forgotten
// when too many.
class ShapedTexts {
public:
    struct Entry {
        QStaticText text;
        int advance;
    };
    const Entry &get(const QString &line, const QFont &font, const QFontMetrics &metrics)
    {
        constexpr qsizetype MostKept = 4096;
        if (m_entries.size() > MostKept)
            m_entries.clear();
        const Key key{line, font, metrics.height()};
        auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            QStaticText text(line);
            text.setTextFormat(Qt::PlainText); // markup is shown as typed
            text.prepare(QTransform(), font);
            it = m_entries.insert(key, Entry{text, metrics.horizontalAdvance(line)});
        }
        return *it;
    }

private:
    struct Key {
        QString line;
        QFont font;
        int height;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.line, key.font, key.height); }
    QHash<Key, Entry> m_entries;
};

ShapedTexts &shapedTexts()
{
    static ShapedTexts cache;
    return cache;
}

} // namespace

QStringList LabelControl::textLines(const QFontMetrics &metrics, int width) const
{
    // Labels wrap at their width unless they grow sideways to fit their
    // text, and only at blanks: a path stays whole and is cut at the edge.
    const bool wrap = !(m_autoSize && !m_wordWrap);
    QStringList lines;
    for (const QString &paragraph : QString(m_caption).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        if (!wrap || shapedTexts().get(paragraph, m_font, metrics).advance <= width) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

const LabelControl::Layout &LabelControl::layout(const QFontMetrics &metrics, int width) const
{
    const bool wrap = !(m_autoSize && !m_wordWrap);
    Layout &l = m_layout;
    if (l.width != width || l.wrap != wrap || l.caption != m_caption || l.font != m_font) {
        l.caption = m_caption;
        l.font = m_font;
        l.width = width;
        l.wrap = wrap;
        l.lines = textLines(metrics, width);
        l.widths.clear();
    }
    if (m_alignment != LeftJustify && l.widths.empty()) {
        for (const QString &line : l.lines)
            l.widths.push_back(shapedTexts().get(line, m_font, metrics).advance);
    }
    return l;
}

QFontMetrics LabelControl::metrics() const
{
    return container() ? container()->surface().fontMetrics(m_font) : QFontMetrics(m_font);
}

double LabelControl::textWidth() const
{
    const QFontMetrics m = metrics();
    int widest = 0;
    for (const QString &line : QString(m_caption).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
        widest = std::max(widest, m.horizontalAdvance(line));
    return unitsX(widest);
}

double LabelControl::textHeight() const
{
    const QFontMetrics m = metrics();
    return unitsY(m.height() * textLines(m, pixelBounds().width() - (m_bordered ? 4 : 0)).size());
}

void LabelControl::fitToText()
{
    if (!m_autoSize)
        return;
    const int extra = m_bordered ? 2 : 0;
    if (!m_wordWrap)
        m_width = textWidth() + unitsX(extra * 2);
    m_height = textHeight() + unitsY(extra * 2);
}

void LabelControl::setCaption(const QString &text)
{
    if (text == m_caption)
        return;
    if (!m_autoSize) {
        // The bounds stay: one repaint of them.
        m_caption = text;
        refresh();
        return;
    }
    refresh();
    m_caption = text;
    fitToText();
    refresh();
}

void LabelControl::setAlignment(int a)
{
    m_alignment = a;
    refresh();
}

void LabelControl::setAutoSize(bool on)
{
    refresh();
    m_autoSize = on;
    fitToText();
    refresh();
}

void LabelControl::setWordWrap(bool on)
{
    refresh();
    m_wordWrap = on;
    fitToText();
    refresh();
}

void LabelControl::setBackOpaque(bool on)
{
    m_backOpaque = on;
    refresh();
}

void LabelControl::setBackColor(Colour c)
{
    if (c == m_backColor)
        return;
    m_backColor = c;
    refresh();
}

void LabelControl::setForeColor(Colour c)
{
    if (c == m_foreColor)
        return;
    m_foreColor = c;
    refresh();
}

void LabelControl::setFont(const QFont &font)
{
    refresh();
    m_font = font;
    fitToText();
    refresh();
}

void LabelControl::setBordered(bool on)
{
    m_bordered = on;
    fitToText();
    refresh();
}

void LabelControl::setAppearance(int a)
{
    m_appearance = a == ThreeD ? ThreeD : Flat;
    refresh();
}

void LabelControl::setEnabled(bool on)
{
    m_enabled = on;
    refresh();
}

void LabelControl::move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    BoxedGraphic::move(left, top, width, height);
    fitToText();
}

void LabelControl::paint(QPainter &painter) const
{
    const QRect r = pixelBounds();
    if (r.isEmpty())
        return;
    if (m_backOpaque)
        painter.fillRect(r, ToQColor(m_backColor));
    QRect textRect = r;
    if (m_bordered) {
        if (m_appearance == ThreeD) {
            DrawSunkenFrame(painter, r);
        } else {
            // A plain line on the outermost pixels (four fills: cheaper than a stroked rectangle).
            const QColor black(0, 0, 0);
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), black);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), black);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), black);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), black);
        }
        textRect = r.adjusted(2, 2, -2, -2);
    }
    if (m_caption.isEmpty())
        return;
    painter.setFont(m_font);
    painter.setClipRect(r);
    const QFontMetrics m = metrics();
    const Layout &l = layout(m, textRect.width());
    const QStringList &lines = l.lines;
    // Each line is drawn as plain text: markup is never interpreted.
    auto drawLines = [&](QPoint offset) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            int x = textRect.left();
            if (m_alignment == RightJustify)
                x = textRect.right() + 1 - l.widths[std::size_t(i)];
            else if (m_alignment == Center)
                x = textRect.left() + (textRect.width() - l.widths[std::size_t(i)]) / 2;
            painter.drawStaticText(QPoint(x, textRect.top() + static_cast<int>(i) * m.height()) + offset,
                                   shapedTexts().get(lines[i], m_font, m).text);
        }
    };
    if (!m_enabled) {
        painter.setPen(QColor(255, 255, 255));
        drawLines(QPoint(1, 1));
        painter.setPen(QColor(128, 128, 128));
    } else {
        painter.setPen(ToQColor(m_foreColor));
    }
    drawLines(QPoint());
}

} // namespace ui
