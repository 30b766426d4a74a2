#include "korbelle/frmSelector.h"

#include "controls/Ciferra.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PrepareGui.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmControls.h"
#include "platform/core/KeyCodes.h"

namespace korbelle {

frmSelector::frmSelector(frmControls &panel) : m_panel(panel)
{
    setObjectName(QStringLiteral("frmSelector"));
    setScaleMode(ui::ScaleMode::Pixels);
    setAutoRedraw(true);
    // Sized first: its picture is made once, at its own size.
    resize(ClientWidth, ClientHeight);
    setBackColor(SystemColour::ButtonFace);
    hide();

    const SelectorGeometry g;
    ScrollBar = new ui::PictureBox(this);
    ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    ScrollBar->setScaleMode(ui::ScaleMode::Pixels);
    ScrollBar->setBackColor(SystemColour::ScrollBar);
    ScrollBar->setGeometry(g.trackLeft, 10, g.trackWidth, 9);
    // A sunken edge: the track's colour alone is hardly told from the face.
    DrawEdge(ScrollBar->surface(), SystemColour::ButtonShadow, SystemColour::ButtonHighlight);
    ScrollBlock = new ui::PictureBox(this);
    ScrollBlock->setObjectName(QStringLiteral("ScrollBlock"));
    ScrollBlock->setScaleMode(ui::ScaleMode::Pixels);
    ScrollBlock->setBackColor(SystemColour::ButtonFace);
    ScrollBlock->setGeometry(24, 4, g.blockWidth, 21);
    ScrollBlock->setFocusPolicy(Qt::StrongFocus);

    const std::pair<ui::SurfaceWidget *, SelectorPart> parts[] = {{ScrollBlock, SelectorPart::Block},
                                                                  {ScrollBar, SelectorPart::Track},
                                                                  {this, SelectorPart::Window}};
    for (const auto &[widget, part] : parts) {
        widget->MouseDown.connect([this, part = part](int &, int &, double &x, double &) { press(part, x); });
        widget->MouseMove.connect([this, part = part](int &, int &, double &x, double &) { drag(part, x); });
        widget->MouseUp.connect([this](int &, int &, double &, double &) { SelectorDragging = false; });
        widget->KeyDown.connect([this](int &keyCode, int &shift) { Form_KeyDown(keyCode, shift); });
    }
}

SelectorGeometry frmSelector::geometry() const
{
    return {ScrollBar->x(), ScrollBar->width(), ScrollBlock->width()};
}

void frmSelector::setBlockLeft(double left)
{
    m_blockLeft = left;
    ScrollBlock->move(nearest(left), ScrollBlock->y());
}

void frmSelector::placeBlockFor(const ToolSetting &setting)
{
    setBlockLeft(ValueToBlock(setting.Value, setting, geometry()));
}

void frmSelector::press(SelectorPart part, double x)
{
    if (part == SelectorPart::Block) {
        GrabOffset = nearest(x);
        SelectorDragging = true;
        return;
    }
    moveBlockTo(BlockPlaceFor(part, x, nearest(m_blockLeft), GrabOffset, geometry()));
    SelectorDragging = true;
}

void frmSelector::drag(SelectorPart part, double x)
{
    if (!SelectorDragging)
        return;
    if (part == SelectorPart::Block)
        moveBlockTo(ClampBlockLeft(nearest(m_blockLeft + x - GrabOffset), geometry()));
    else
        moveBlockTo(BlockPlaceFor(part, x, nearest(m_blockLeft), GrabOffset, geometry()));
}

void frmSelector::moveBlockTo(int left)
{
    setBlockLeft(left);
    ApplySelectorValue();
}

void frmSelector::ApplySelectorValue()
{
    bool ok = false;
    const int entry = Tag.toInt(&ok);
    if (!ok || entry < 0 || entry >= frmControls::SettingBoxCount)
        return;
    ToolSetting &setting = Drawing().ToolSettings[entry];
    const double v = BlockToValue(m_blockLeft, setting, geometry());
    if (Ciferra *box = m_panel.pixelSelector[entry])
        box->setValue(nearest(v));
    setting.Value = v;
    NotifyDrawing(DrawingChange::Settings);
    if (entry != setting::TextSize)
        return;
    // The text size: the picture's font, and the text box in the zoomed size.
    if (PictureDocument *doc = Shell().ActiveForm()) {
        QFont font = doc->Buffer.font();
        font.setPointSizeF(std::max(v, 1.0));
        doc->Buffer.setFont(font);
        doc->TextInput.Font.setPointSizeF(std::max(doc->ZoomFactor / 100 * v, 1.0));
        doc->TextInput.Place.setSize(MeasureTextBox(doc->TextInput));
        doc->textInputChanged();
    }
}

void frmSelector::Form_KeyDown(int keyCode, int shift)
{
    MainForm *main = MainForm::instance();
    if (keyCode == vk::F1 + 1) {
        if (main)
            main->setWindowStateCode(ui::state::Minimized);
        return;
    }
    if (keyCode == vk::Escape && shift == vk::ShiftMask) {
        if (main)
            main->Unload();
        return;
    }
    if (keyCode == vk::Escape || keyCode == vk::Return) {
        hide();
        m_panel.UnClickButton();
    }
}

} // namespace korbelle
