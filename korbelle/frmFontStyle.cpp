#include "korbelle/frmFontStyle.h"

#include "korbelle/KorbelleWindows.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"

#include <QPainter>

namespace korbelle {

frmFontStyle::frmFontStyle(QWidget *parent) : ui::PictureBox(parent)
{
    setObjectName(QStringLiteral("frmFontStyle"));
    setScaleMode(ui::ScaleMode::Pixels);
    setAutoRedraw(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    resize(ClientWidth, ClientHeight);
    Drawing().lblFontStyleCaption = QString::fromLatin1(Styles[0].caption);
    NotifyDrawing(DrawingChange::Captions);
    // Drawn when first shown: the bold and italic fonts load then.
}

void frmFontStyle::showEvent(QShowEvent *event)
{
    if (!m_drawn)
        Draw();
    ui::PictureBox::showEvent(event);
}

void frmFontStyle::Draw()
{
    m_drawn = true;
    surface().draw([this](QPainter &p) {
        p.fillRect(rect(), ToQColor(SystemColour::Window));
        for (int i = 0; i < int(Styles.size()); ++i) {
            const QRect row(1, 1 + i * RowPitch, ClientWidth - 2, RowHeight);
            const bool lit = Lit[size_t(i)];
            p.fillRect(row, ToQColor(lit ? SystemColour::ActiveCaption : SystemColour::Window));
            p.setPen(ToQColor(lit ? SystemColour::CaptionText : SystemColour::WindowText));
            p.setFont(
                OriginalFont(QStringLiteral("MS Sans Serif"), 8.25, Styles[size_t(i)].bold, Styles[size_t(i)].italic));
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(Styles[size_t(i)].caption));
        }
        p.setPen(ToQColor(SystemColour::WindowFrame));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    });
    update();
}

int frmFontStyle::RowAt(QPoint point) const
{
    if (point.x() < 0 || point.x() >= ClientWidth || point.y() < 1)
        return -1;
    // The rows overlap by a pixel: the lower one lies in front.
    for (int i = int(Styles.size()) - 1; i >= 0; --i) {
        const int top = 1 + i * RowPitch;
        if (point.y() >= top && point.y() < top + RowHeight)
            return i;
    }
    return -1;
}

void frmFontStyle::HighlightRow(int row)
{
    if (row == Highlighted || row < 0 || row >= int(Styles.size()))
        return;
    Lit[size_t(Highlighted)] = false;
    Lit[size_t(row)] = true;
    Highlighted = row;
    Draw();
}

void frmFontStyle::ChooseRow(int row)
{
    if (row < 0 || row >= int(Styles.size()))
        return;
    const Style &style = Styles[size_t(row)];
    Panel().ShowHideFontStyle();
    Drawing().lblFontStyleCaption = QString::fromLatin1(style.caption);
    Drawing().lblFontStyleBold = style.bold;
    Drawing().lblFontStyleItalic = style.italic;
    NotifyDrawing(DrawingChange::Captions);
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window)
        return;
    // The style stays on this window's text until another is chosen.
    PictureDocument &doc = window->document();
    QFont pictureFont = doc.Buffer.font();
    pictureFont.setBold(style.bold);
    pictureFont.setItalic(style.italic);
    doc.Buffer.setFont(pictureFont);
    doc.TextInput.Font.setBold(style.bold);
    doc.TextInput.Font.setItalic(style.italic);
    doc.TextInput.Place.setSize(MeasureTextBox(doc.TextInput));
    doc.textInputChanged();
}

void frmFontStyle::onMouseMove(int, int, double x, double y)
{
    HighlightRow(RowAt(QPoint(int(x), int(y))));
}

void frmFontStyle::onMouseDown(int, int, double x, double y)
{
    ChooseRow(RowAt(QPoint(int(x), int(y))));
}

int frmFontStyle::onKeyDown(int keyCode, int shift)
{
    if (keyCode == vk::Escape && (shift == 0 || shift == 1) && onEscape)
        onEscape(shift);
    return ui::PictureBox::onKeyDown(keyCode, shift);
}

} // namespace korbelle
