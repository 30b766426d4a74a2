#include "korbelle/ToolPanelFace.h"

#include "korbelle/ColorPanel.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/SwatchPanel.h"
#include "korbelle/ToolPictures.h"
#include "korbelle/core/DrawingState.h"
#include "platform/ui/PictureBox.h"

#include <QComboBox>
#include <QCoreApplication>

namespace korbelle {

namespace {

// The strips' widths in pixels, by tool; all are 29 high.
int stripWidth(int tool)
{
    switch (tool) {
    case 9: return 440;
    case 11: return 361;
    case 12: return 545;
    default: return 329;
    }
}

ui::PictureBox *hiddenBox(const char *name, int width, int height, QWidget *parent = nullptr)
{
    auto *box = new ui::PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setScaleMode(ui::ScaleMode::Pixels);
    box->setAutoRedraw(true);
    box->resize(width, height);
    box->hide();
    return box;
}

} // namespace

ToolPanelFace::~ToolPanelFace()
{
    // The stand-ins go with the window they were docked in; those never
    // docked go here, while there is still an application to own widgets.
    if (!QCoreApplication::instance())
        return;
    for (auto &strip : m_strips) {
        if (strip && !strip->parentWidget())
            delete strip.data();
    }
    for (ui::SurfaceWidget *drop : {m_selector.data(), m_fonts.data(), m_fontStyles.data()}) {
        if (drop && !drop->parentWidget())
            delete drop;
    }
}

void ToolPanelFace::makeStandIns()
{
    bool whole = m_strips.size() == std::size_t(ToolCount);
    for (const auto &strip : m_strips)
        whole = whole && strip;
    if (!whole) {
        m_strips.assign(ToolCount, nullptr);
        m_icons.assign(ToolCount, nullptr);
        for (int i = 0; i < ToolCount; ++i) {
            ui::PictureBox *strip = hiddenBox("DrawToolbar", stripWidth(i), 29);
            strip->setProperty("index", i);
            ui::PictureBox *icon = hiddenBox("ToolIcon", 31, 28, strip);
            icon->setProperty("index", i);
            icon->move(-3, 0);
            icon->setPicture(ToolPicture(i, 28));
            icon->show();
            m_strips[i] = strip;
            m_icons[i] = icon;
        }
        // The magnifier's strip: "Zoom:" and the list.
        ui::Surface &magnifier = m_strips[2]->surface();
        magnifier.setForeColor(SystemColour::ButtonText);
        magnifier.setCurrentX(32);
        magnifier.setCurrentY(7);
        magnifier.print(QStringLiteral("Zoom:"));
        auto *zoom = new QComboBox(m_strips[2]);
        zoom->setObjectName(QStringLiteral("comboZoom"));
        zoom->setGeometry(68, 4, 64, 21);
        for (int percent = 100; percent <= 800; percent += 100)
            zoom->addItem(QStringLiteral("%1%").arg(percent));
        QObject::connect(zoom, &QComboBox::currentIndexChanged, zoom, [] {
            if (PictureWindow *window = Windows().ActivePaintWindow())
                window->ChangeZoomFactor();
        });
        m_zoom = zoom;
    }
    if (!m_selector) {
        m_selector = hiddenBox("frmSelector", 133, 29);
        ui::PictureBox *block = hiddenBox("ScrollBlock", 9, 21, m_selector);
        block->move(4, 4);
        block->show();
    }
    if (!m_fonts)
        m_fonts = hiddenBox("frmFonts", 200, 240);
    if (!m_fontStyles)
        m_fontStyles = hiddenBox("frmFontStyle", 120, 80);
}

void ToolPanelFace::InitToolSettings() {}

void ToolPanelFace::SelectTool(qint16 &tool)
{
    Drawing().CurrentTool = tool;
    makeStandIns();
    for (int i = 0; i < ToolCount; ++i) {
        if (m_strips[i])
            m_strips[i]->setVisible(i == tool);
    }
}

void ToolPanelFace::SelectShapeFill(qint16 &) {}

void ToolPanelFace::SelectPenStyle(qint16 &) {}

void ToolPanelFace::SelectBrightenMode(qint16 &) {}

void ToolPanelFace::TrackToolButtonHover(QPoint) {}

void ToolPanelFace::LoadColorSwatches()
{
    if (SwatchPanel *swatches = TheSwatchPanel())
        swatches->LoadColorSwatches();
}

void ToolPanelFace::SetColorBars()
{
    if (ColorPanel *colours = TheColorPanel())
        colours->SetColorBars();
}

void ToolPanelFace::DrawColorGradient()
{
    if (ColorPanel *colours = TheColorPanel())
        colours->DrawColorGradient();
}

void ToolPanelFace::DrawButton(int, bool) {}

void ToolPanelFace::UnClickButton()
{
    if (m_selector)
        m_selector->hide();
}

void ToolPanelFace::ShowHideFonts() {}

void ToolPanelFace::ShowHideFontStyle() {}

ui::SurfaceWidget *ToolPanelFace::DrawToolbar(int tool)
{
    if (tool < 0 || tool >= ToolCount)
        return nullptr;
    makeStandIns();
    return m_strips[tool].data();
}

ui::SurfaceWidget *ToolPanelFace::ToolIcon(int tool)
{
    if (tool < 0 || tool >= ToolCount)
        return nullptr;
    makeStandIns();
    return m_icons[tool].data();
}

int ToolPanelFace::CmdButtonCount() const
{
    return 0;
}

ui::SurfaceWidget *ToolPanelFace::CmdButton(int)
{
    return nullptr;
}

int ToolPanelFace::CmdDropDownCount() const
{
    return 0;
}

ui::SurfaceWidget *ToolPanelFace::CmdDropDown(int)
{
    return nullptr;
}

ui::SurfaceWidget *ToolPanelFace::CmdFont()
{
    return nullptr;
}

ui::SurfaceWidget *ToolPanelFace::CmdFontStyle()
{
    return nullptr;
}

ui::SurfaceWidget *ToolPanelFace::frmSelector()
{
    makeStandIns();
    return m_selector.data();
}

ui::SurfaceWidget *ToolPanelFace::frmFonts()
{
    makeStandIns();
    return m_fonts.data();
}

ui::SurfaceWidget *ToolPanelFace::frmFontStyle()
{
    makeStandIns();
    return m_fontStyles.data();
}

QComboBox *ToolPanelFace::comboZoom()
{
    makeStandIns();
    return m_zoom.data();
}

ui::SurfaceWidget *ToolPanelFace::ColorPick()
{
    return nullptr;
}

ui::LabelControl *ToolPanelFace::lblRed()
{
    return nullptr;
}

ui::LabelControl *ToolPanelFace::lblGreen()
{
    return nullptr;
}

ui::LabelControl *ToolPanelFace::lblBlue()
{
    return nullptr;
}

QCursor ToolPanelFace::MyCursor(int)
{
    return QCursor(Qt::ArrowCursor);
}

namespace {
ToolPanelFace *installed = nullptr;
} // namespace

ToolPanelFace &Panel()
{
    static ToolPanelFace standIn;
    return installed ? *installed : standIn;
}

void SetToolPanel(ToolPanelFace *panel)
{
    installed = panel;
}

} // namespace korbelle
