#include "korbelle/core/DrawingState.h"

#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/core/Twips.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korbelle {

namespace {
DrawingState state;
} // namespace

std::array<ToolSetting, setting::Count> StartToolSettings()
{
    std::array<ToolSetting, setting::Count> table{};
    table[setting::AirbrushPressure] = {0, 100, 50};
    table[setting::BrightenPressure] = {0, 100, 50};
    table[setting::AirbrushSize] = {1, 100, 10};
    table[setting::BrightenSize] = {1, 100, 10};
    table[setting::PenWidth] = {1, 100, 1};
    table[setting::RectangleBorder] = {1, 100, 1};
    table[setting::CircleBorder] = {1, 100, 1};
    table[setting::TextSize] = {1, 100, 10};
    table[setting::BlurSize] = {1, 100, 10};
    table[setting::EraserWidth] = {1, 100, 5};
    return table;
}

double DrawingState::settingValue(int entry) const
{
    if (entry < 0 || entry >= setting::Count)
        return 0;
    const ToolSetting &s = ToolSettings[size_t(entry)];
    const double low = std::min(s.MinValue, s.MaxValue);
    const double high = std::max(s.MinValue, s.MaxValue);
    if (std::isnan(s.Value))
        return low;
    return std::clamp(s.Value, low, high);
}

DrawingState &Drawing()
{
    return state;
}

void ResetDrawingState()
{
    state = DrawingState();
}

namespace {
std::vector<std::pair<int, DrawingListener>> &listeners()
{
    static std::vector<std::pair<int, DrawingListener>> list;
    return list;
}
int lastKey = 0;
} // namespace

int AddDrawingListener(DrawingListener listener)
{
    listeners().emplace_back(++lastKey, std::move(listener));
    return lastKey;
}

void RemoveDrawingListener(int key)
{
    auto &list = listeners();
    std::erase_if(list, [key](const auto &entry) { return entry.first == key; });
}

void NotifyDrawing(DrawingChange what)
{
    // A listener may add or remove listeners: the list as it was is called.
    const auto list = listeners();
    for (const auto &[key, listener] : list) {
        if (listener)
            listener(what);
    }
}

int nearest(double value)
{
    return twips::roundHalfEven(value);
}

Colour colour(int red, int green, int blue)
{
    return RGB(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

ColourChannels SplitColor(qint32 value)
{
    // Division truncating toward zero, as the stored layout is read.
    ColourChannels c;
    c.B = value / 65536;
    c.G = (value - 65536 * c.B) / 256;
    c.R = value - 65536 * c.B - 256 * c.G;
    return c;
}

void SyncPictureColors(PaintShell &shell)
{
    PictureDocument *doc = shell.ActiveForm();
    if (!doc)
        return;
    doc->Buffer.setForeColor(state.SelColor[0]);
    doc->TextInput.ForeColor = state.SelColor[0];
    doc->TextInput.BackColor = state.SelColor[1];
    doc->textInputChanged();
}

} // namespace korbelle
