#include "korbelle/ToolSelection.h"

#include "controls/Ciferra.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/PrepareGui.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmControls.h"
#include "platform/ui/PictureBox.h"

namespace korbelle {

namespace {

constexpr Colour Face = SystemColour::ButtonFace;
constexpr Colour Scroll = SystemColour::ScrollBar;
constexpr Colour Shadow = SystemColour::ButtonShadow;
constexpr Colour Highlight = SystemColour::ButtonHighlight;

// A box's background colour repaints it: the icon stays, earlier lines go.
ui::Surface &repainted(ui::SurfaceWidget *button, Colour back)
{
    button->setBackColor(back);
    ui::Surface &s = button->surface();
    s.cls();
    return s;
}

// One option group: its buttons (both strips' for the fill style), its
// variable and its pressed flags.
template <std::size_t N>
void selectOption(std::initializer_list<std::array<ui::PictureBox *, N> *> sets, qint16 &variable,
                  std::array<bool, N> &pressed, qint16 value)
{
    if (value < 0 || value >= qint16(N))
        return;
    for (auto *set : sets)
        DrawOptionLook((*set)[variable], ButtonLook::Flat);
    pressed[variable] = false;
    pressed[value] = true;
    variable = value;
    for (auto *set : sets)
        DrawOptionLook((*set)[value], ButtonLook::Sunken);
    NotifyDrawing(DrawingChange::Options);
}

} // namespace

void DrawOptionLook(ui::SurfaceWidget *button, ButtonLook look)
{
    if (!button)
        return;
    ui::Surface &s = repainted(button, look == ButtonLook::Sunken ? Scroll : Face);
    const double w = s.scaleWidth(), h = s.scaleHeight();
    if (look == ButtonLook::Flat) {
        s.box(0, 0, w - 1, h - 1, Face);
        return;
    }
    const Colour topLeft = look == ButtonLook::Raised ? Highlight : Shadow;
    const Colour bottomRight = look == ButtonLook::Raised ? Shadow : Highlight;
    s.line(0, 0, w - 1, 0, topLeft);
    s.line(0, 0, 0, h - 1, topLeft);
    s.line(w - 1, 1, w - 1, h, bottomRight);
    s.line(0, h - 1, w - 1, h - 1, bottomRight);
}

void DrawSizeLook(ui::SurfaceWidget *button, bool down)
{
    if (!button)
        return;
    ui::Surface &s = repainted(button, down ? Scroll : Face);
    if (down)
        DrawEdge(s, Shadow, Highlight);
    else
        DrawEdge(s, Highlight, Shadow);
}

bool PointerOver(const QWidget *widget, QPoint globalPos)
{
    if (!widget)
        return false;
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(globalPos);
}

void TrackGroupHover(std::span<ui::PictureBox *const> buttons, std::span<const bool> pressed, QPoint globalPos)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i] || (i < pressed.size() && pressed[i]))
            continue;
        DrawOptionLook(buttons[i], PointerOver(buttons[i], globalPos) ? ButtonLook::Raised : ButtonLook::Flat);
    }
}

void InitToolSettings(frmControls &panel)
{
    const auto start = StartToolSettings();
    DrawingState &state = Drawing();
    for (int entry = 0; entry < frmControls::SettingBoxCount; ++entry) {
        state.ToolSettings[entry] = start[entry];
        if (Ciferra *box = panel.pixelSelector[entry]) {
            box->setMinValue(start[entry].MinValue);
            box->setMaxValue(start[entry].MaxValue);
            box->setValue(start[entry].Value);
        }
    }
    NotifyDrawing(DrawingChange::Settings);
}

void SelectTool(frmControls &panel, qint16 tool)
{
    if (tool < 0 || tool >= tool::Count)
        return;
    DrawingState &state = Drawing();
    MainForm *main = MainForm::instance();
    // 1-2: the strips.
    if (ui::SurfaceWidget *old = panel.DrawToolbar(state.CurrentTool))
        old->hide();
    if (ui::SurfaceWidget *strip = panel.DrawToolbar(tool))
        strip->show();
    // 3-6: the buttons.
    if (main)
        DrawOptionLook(main->Cmd[state.CurrentTool], ButtonLook::Flat);
    state.ToolButtonPressed[state.CurrentTool] = false;
    state.ToolButtonPressed[tool] = true;
    state.CurrentTool = tool;
    if (main)
        DrawOptionLook(main->Cmd[tool], ButtonLook::Sunken);
    // 7: the active picture's pointer.
    if (PictureWindow *window = Windows().ActivePaintWindow())
        window->ApplyToolPointer();
    // 8 and 10: the coordinates box after the strip.
    if (main)
        main->PlaceCoordsInfo();
    // 9: the text box goes with any other tool.
    if (tool != tool::Text) {
        if (PictureDocument *doc = Shell().ActiveForm()) {
            doc->TextInput.Text.clear();
            doc->TextInput.SizeCaption = QStringLiteral("M");
            doc->TextInput.Visible = false;
            doc->textInputChanged();
        }
    }
    // 11: the size buttons and the selector.
    panel.UnClickButton();
    NotifyDrawing(DrawingChange::Tool);
}

void SelectShapeFill(frmControls &panel, qint16 style)
{
    DrawingState &state = Drawing();
    selectOption<3>({&panel.Cmd, &panel.Cmd2}, state.ShapeFillStyle, state.OptionButtonPressed.ShapeFill, style);
}

void SelectPenStyle(frmControls &panel, qint16 style)
{
    DrawingState &state = Drawing();
    selectOption<2>({&panel.Cmd3}, state.PenStyle, state.OptionButtonPressed.PenStyle, style);
}

void SelectBrightenMode(frmControls &panel, qint16 mode)
{
    DrawingState &state = Drawing();
    selectOption<2>({&panel.Cmd4}, state.BrightenMode, state.OptionButtonPressed.BrightenMode, mode);
}

void TrackToolButtonHover(QPoint globalPos)
{
    if (MainForm *main = MainForm::instance())
        TrackGroupHover(main->Cmd, Drawing().ToolButtonPressed, globalPos);
}

} // namespace korbelle
