#include "korbelle/core/actions/TextTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/ui/Surface.h"

namespace korbelle {

QFont TextToolFont(const QString &panelCaption, double points, const QFont &style)
{
    QFont font(panelCaption.mid(1));
    font.setPointSizeF(std::max(points, 1.0));
    font.setBold(style.bold());
    font.setItalic(style.italic());
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QStringList TextLines(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
}

void TextTool::call(PictureDocument &doc, const ToolCall &at)
{
    // A floating selection ends here.
    doc.SelectArea.shown = false;
    const double k = at.Zoom / 100;
    const double size = Drawing().settingValue(setting::TextSize);
    const QString &caption = Drawing().lblFontCaption;
    TextBox &box = doc.TextInput;
    // The style stays what the style list last gave this window.
    doc.Buffer.setFont(TextToolFont(caption, size, doc.Buffer.font()));
    box.Font = TextToolFont(caption, k * size, box.Font);
    // The foreground colour, whichever button pressed.
    doc.Buffer.setForeColor(Drawing().SelColor[0]);
    box.ForeColor = Drawing().SelColor[0];
    box.BackColor = Drawing().SelColor[1];
    box.SizeCaption = box.Text + QStringLiteral("M");
    box.Place = QRect(QPoint(nearest(k * at.X), nearest(k * at.Y)), MeasureTextBox(box));
    box.Visible = true;
    doc.textInputChanged();
}

bool ApplyText(PictureDocument &doc)
{
    TextBox &box = doc.TextInput;
    if (!box.Visible)
        return false;
    const double zoom = doc.ZoomFactor > 0 ? doc.ZoomFactor : 100;
    const double left = box.Place.left() * 100 / zoom;
    ui::Surface &picture = doc.Buffer;
    // Always the foreground: a chooser's preview may have left the pen another colour.
    picture.setForeColor(Drawing().SelColor[0]);
    picture.setFontTransparent(true);
    picture.setCurrentY(box.Place.top() * 100 / zoom);
    bool drew = false;
    for (const QString &line : TextLines(box.Text)) {
        picture.setCurrentX(left);
        picture.print(line);
        drew = drew || !line.isEmpty();
    }
    box.Text.clear();
    box.SizeCaption = QStringLiteral("M");
    box.Visible = false;
    doc.textInputChanged();
    if (drew)
        doc.Dirty = true;
    RefreshZoomedView(doc, 0, 0, zoom);
    return drew;
}

void CancelText(PictureDocument &doc)
{
    TextBox &box = doc.TextInput;
    box.Text.clear();
    box.SizeCaption = QStringLiteral("M");
    box.Visible = false;
    doc.textInputChanged();
}

} // namespace korbelle
