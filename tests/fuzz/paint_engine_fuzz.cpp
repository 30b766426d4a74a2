// Feeds the picture document mouse steps, tools, zooms, settings and
// floating selections taken from the bytes, through the drawing engine:
// nothing may crash or write outside a layer (the sanitizers watch the
// layers' memory), the layers keep their sizes, and without a floating
// selection a tool without a branch leaves the picture as it was. The
// tools are reached through the engine's table as they join it.
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/ZoomedView.h"
#include "korbelle/core/actions/ToolTable.h"
#include "tests/fuzz/Require.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::int16_t word() { return std::int16_t(byte() | (byte() << 8)); }

private:
    const std::uint8_t *m_data;
    std::size_t m_size, m_at = 0;
};

// Answers the crop question as the bytes say.
class AnsweringShell : public korbelle::PaintShell {
public:
    int answer = 7;
    int MsgBox(const QString &, int, const QString &) override { return answer; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    korbelle::SetPaintShell(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace korbelle;
    Bytes in(data, size);
    ResetDrawingState();
    AnsweringShell shell;
    SetPaintShell(&shell);
    DrawingState &state = Drawing();
    PictureDocument doc;
    doc.engine = [](PictureDocument &d, qint16 &x, qint16 &y, double &zoom, bool &drawing) {
        PaintAreaMouse(d, x, y, zoom, drawing);
    };
    // The picture: small, or one of the extreme shapes.
    const std::uint8_t shape = in.byte();
    QSize picture(1 + shape % 48, 1 + in.byte() % 48);
    if (shape >= 250)
        picture = shape == 250 ? QSize(32767, 1) : shape == 251 ? QSize(1, 32767) : QSize(1, 1);
    require(doc.newPicture(picture, RGB(255, 255, 255)));
    doc.ZoomFactor = 100.0 * (1 + in.byte() % 8);
    doc.FitPaintAreaToZoom();

    while (!in.empty()) {
        const std::uint8_t op = in.byte();
        const QImage before = doc.Buffer.image();
        switch (op % 8) {
        case 0: {
            const std::uint8_t b = in.byte();
            state.CurrentTool = std::int8_t(b % 2 ? b : b % 16);
            state.PenStyle = qint16(in.byte() % 3);
            state.ShapeFillStyle = qint16(in.byte() % 4);
            state.RoundCorners = b & 4;
            shell.answer = b & 8 ? 6 : 7;
            state.MouseButtonHeld = qint16(b % 3);
            break;
        }
        case 1: {
            const int entry = in.byte() % 14 - 1;
            const double value = double(in.word()) * (in.byte() % 2 ? 1e5 : 1);
            if (entry >= 0 && entry < setting::Count)
                state.ToolSettings[size_t(entry)].Value = value;
            require(entry < 0 || entry >= setting::Count
                    || (state.settingValue(entry) >= state.ToolSettings[size_t(entry)].MinValue
                        && state.settingValue(entry) <= state.ToolSettings[size_t(entry)].MaxValue));
            break;
        }
        case 2: doc.paintAreaMouseDown(1 + in.byte() % 4, in.word(), in.word()); break;
        case 3: doc.paintAreaMouseMove(in.word(), in.word()); break;
        case 4: doc.paintAreaMouseUp(1 + in.byte() % 4, in.word(), in.word()); break;
        case 5: {
            // A floating selection anywhere, partly or wholly off the picture.
            const QRect rect(in.word() % 64, in.word() % 64, 1 + in.byte() % 40, 1 + in.byte() % 40);
            doc.BufferSelected.setImage(PictureDocument::BlankLayer(rect.size(), RGB(0, 0, 255)));
            doc.SelectedBack.setImage(PictureDocument::BlankLayer(rect.size(), RGB(0, 255, 0)));
            doc.BufferSelectedRect = rect;
            doc.SelectArea.shown = true;
            doc.RealignFrames();
            break;
        }
        case 6: doc.SelectArea.shown = false; break;
        case 7: {
            RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
            const QImage view =
                RenderView(doc, QPoint(in.word(), in.word()), QSize(1 + in.byte() % 64, 1 + in.byte() % 64));
            require(!view.isNull());
            break;
        }
        }
        // Only a crop changes the size, and only to a part of the picture.
        require(doc.Buffer.pixelSize() == picture
                || (state.CurrentTool == tool::Crop && doc.Buffer.pixelSize().width() <= picture.width()
                    && doc.Buffer.pixelSize().height() <= picture.height() && !doc.Buffer.image().isNull()));
        picture = doc.Buffer.pixelSize();
        if (doc.SelectArea.shown)
            require(doc.BufferSelected.pixelSize() == doc.BufferSelectedRect.size()
                    && doc.SelectedBack.pixelSize() == doc.BufferSelectedRect.size());
        const int current = state.CurrentTool;
        if (!doc.SelectArea.shown && DrawingToolTable().tool(current) == nullptr)
            require(doc.Buffer.image() == before);
    }
    korbelle::SetPaintShell(nullptr);
    return 0;
}
