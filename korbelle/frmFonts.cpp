#include "korbelle/frmFonts.h"

#include "korbelle/KorbelleWindows.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace korbelle {

namespace {

constexpr int SamplePoints = 12;

QFont SampleFont(const QString &family)
{
    QFont font(family);
    font.setPointSize(SamplePoints);
    return font;
}

// The rows, drawn in one paint; the pointer highlights, a click chooses.
class FontRowsView : public QWidget {
public:
    explicit FontRowsView(frmFonts &list) : QWidget(&list), m_list(list)
    {
        setObjectName(QStringLiteral("FontScroll"));
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), ToQColor(SystemColour::Window));
        const QFont nameFont = OriginalFont(QStringLiteral("MS Sans Serif"), 8);
        const auto &rows = m_list.rows();
        for (int i = 0; i < int(rows.size()); ++i) {
            const frmFonts::Row &row = rows[size_t(i)];
            const QRect whole(0, row.top, width(), frmFonts::NameHeight + row.sampleHeight + 1);
            if (!whole.intersects(event->rect()))
                continue;
            const bool lit = i == m_list.Highlighted;
            const QColor back = ToQColor(lit ? SystemColour::ActiveCaption : SystemColour::Window);
            const QColor text = ToQColor(lit ? SystemColour::CaptionText : SystemColour::WindowText);
            const QRect name(0, row.top, width(), frmFonts::NameHeight);
            const QRect sample(0, row.top + frmFonts::NameHeight, width(), row.sampleHeight);
            p.fillRect(name, back);
            p.fillRect(sample, back);
            p.setPen(text);
            const QString caption = QStringLiteral(" ") + row.name;
            p.setFont(nameFont);
            p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
            p.setFont(SampleFont(row.name));
            p.drawText(sample, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
            p.fillRect(QRect(0, sample.bottom() + 1, width(), 1), ToQColor(SystemColour::WindowText));
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const int row = m_list.RowAt(event->position().toPoint());
        if (row >= 0)
            m_list.HighlightFontRow(row);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        const int row = m_list.RowAt(event->position().toPoint());
        if (row >= 0)
            m_list.ChooseFontRow(row);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        m_list.ListKey(event->key() == Qt::Key_Escape ? vk::Escape : 0,
                       event->modifiers() == Qt::ShiftModifier ? 1 : (event->modifiers() ? 8 : 0));
    }

private:
    frmFonts &m_list;
};

} // namespace

QStringList frmFonts::SystemFontFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    return families;
}

frmFonts::frmFonts(const QStringList &families, QWidget *parent) : ui::PictureBox(parent)
{
    setObjectName(QStringLiteral("frmFonts"));
    setScaleMode(ui::ScaleMode::Pixels);
    setAutoRedraw(true);
    setWindowFlag(Qt::FramelessWindowHint);
    setFocusPolicy(Qt::ClickFocus);
    FontScroll = new FontRowsView(*this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setFocusPolicy(Qt::NoFocus);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        FontScroll->move(FontScroll->x(), 1 - value);
        FontScroll->setFocus();
    });
    Build(families);
}

void frmFonts::Build(QStringList families)
{
    hide();
    Highlighted = -1;
    std::stable_sort(families.begin(), families.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    families.removeDuplicates();
    m_rows.clear();
    for (const QString &family : families)
        m_rows.push_back({family, 0, 0});
    if (!m_rows.empty()) {
        Drawing().lblFontCaption = QStringLiteral(" ") + m_rows.front().name;
        NotifyDrawing(DrawingChange::Captions);
    }
    // Its width is known now; the rows are measured when they are needed.
    resize(ClientWidth, ClientHeight);
    m_laidOut = false;
}

void frmFonts::showEvent(QShowEvent *event)
{
    LayOut();
    ui::PictureBox::showEvent(event);
}

void frmFonts::LayOut()
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    // The sample line's height: "gGpOQsTl|" in the family at 12 points.
    int top = 0;
    for (Row &row : m_rows) {
        const int sample = QFontMetrics(SampleFont(row.name)).boundingRect(QStringLiteral("gGpOQsTl|")).height();
        row.top = top;
        row.sampleHeight = std::max(sample, 1);
        top += NameHeight + row.sampleHeight + 1;
    }

    // A one-pixel border round the list area.
    const int inner = ClientHeight - 2, content = ContentHeight();
    const bool scrolls = content > inner;
    const int height = scrolls ? ClientHeight : content + 2;
    resize(ClientWidth, height);
    surface().cls();
    surface().box(0, 0, ClientWidth - 1, height - 1, SystemColour::WindowFrame);
    const int barWidth = scrolls ? 17 : 0;
    FontScroll->setGeometry(1, 1, ClientWidth - 2 - barWidth, std::max(content, 1));
    VScroll1->setVisible(scrolls);
    if (scrolls) {
        VScroll1->setGeometry(ClientWidth - 1 - barWidth, 1, barWidth, inner);
        VScroll1->setRange(0, content - inner);
        VScroll1->setSingleStep(nearest(double(content) / double(m_rows.size())));
        VScroll1->setPageStep(inner);
    }
}

int frmFonts::ContentHeight() const
{
    const_cast<frmFonts *>(this)->LayOut();
    if (m_rows.empty())
        return 0;
    return m_rows.back().top + NameHeight + m_rows.back().sampleHeight;
}

int frmFonts::RowAt(QPoint point) const
{
    // The rows by their tops: the last whose top lies at or above the point.
    const_cast<frmFonts *>(this)->LayOut();
    const auto after =
        std::upper_bound(m_rows.begin(), m_rows.end(), point.y(), [](int y, const Row &row) { return y < row.top; });
    if (after == m_rows.begin())
        return -1;
    const Row &row = *(after - 1);
    if (point.y() >= row.top + NameHeight + row.sampleHeight)
        return -1; // the separator
    return int(after - m_rows.begin()) - 1;
}

void frmFonts::HighlightFontRow(int row)
{
    if (row == Highlighted || row < 0 || row >= int(m_rows.size()))
        return;
    Highlighted = row;
    FontScroll->update();
}

void frmFonts::ChooseFontRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    Drawing().lblFontCaption = QStringLiteral(" ") + m_rows[size_t(row)].name;
    NotifyDrawing(DrawingChange::Captions);
    Panel().ShowHideFonts();
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window)
        return;
    // The picture's text and the box take the family; the box is sized again.
    PictureDocument &doc = window->document();
    const QString family = Drawing().lblFontCaption.mid(1);
    QFont pictureFont = doc.Buffer.font();
    pictureFont.setFamily(family);
    doc.Buffer.setFont(pictureFont);
    doc.TextInput.Font.setFamily(family);
    doc.TextInput.Place.setSize(MeasureTextBox(doc.TextInput));
    doc.textInputChanged();
}

void frmFonts::ListKey(int keyCode, int shift)
{
    if (keyCode == vk::Escape && (shift == 0 || shift == 1) && onEscape)
        onEscape(shift);
}

int frmFonts::onKeyDown(int keyCode, int shift)
{
    ListKey(keyCode, shift);
    return ui::PictureBox::onKeyDown(keyCode, shift);
}

} // namespace korbelle
