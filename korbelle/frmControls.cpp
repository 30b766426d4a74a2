#include "korbelle/frmControls.h"

#include "controls/Ciferra.h"
#include "korbelle/DrawingTools.h"
#include "korbelle/FontLists.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/ToolPictures.h"
#include "korbelle/ToolSelection.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Undo.h"
#include "korbelle/frmSelector.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace korbelle {

namespace {

constexpr int StripHeight = 29;

int stripWidth(int tool)
{
    switch (tool) {
    case tool::Rectangle: return 440;
    case tool::Brighten: return 361;
    case tool::Text: return 545;
    default: return 329;
    }
}

QFont panelFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8);
}

ui::PictureBox *pictureBox(QWidget *parent, const char *name, QRect place)
{
    auto *box = new ui::PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Sized first: its picture is made once, at its own size.
    box->setGeometry(place);
    box->setScaleMode(ui::ScaleMode::Pixels);
    box->setAutoRedraw(true);
    box->setBackColor(SystemColour::ButtonFace);
    return box;
}

// A button's icon centred on a picture of the button's size.
QImage centredOn(QSize size, const QImage &icon)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawImage((size.width() - icon.width()) / 2, (size.height() - icon.height()) / 2, icon);
    return picture;
}

// A 28 x 21 button showing an icon, with a tool-tip.
ui::PictureBox *iconButton(ui::PictureBox *strip, const char *name, int index, int left, const QString &icon,
                           const QString &tip)
{
    ui::PictureBox *button = pictureBox(strip, name, QRect(left, 4, 28, 21));
    button->setProperty("index", index);
    button->setPicture(centredOn(button->size(), ButtonPicture(icon)));
    button->setToolTip(tip);
    return button;
}

} // namespace

frmControls::frmControls()
{
    setObjectName(QStringLiteral("frmControls"));
    buildStrips();
    buildOptionGroups();
    buildDisplays();
    m_selector = new korbelle::frmSelector(*this);
    m_listener = AddDrawingListener([this](DrawingChange what) {
        if (what == DrawingChange::Captions)
            showDrawingState();
    });
}

frmControls::~frmControls()
{
    RemoveDrawingListener(m_listener);
    // What was docked goes with the main window; the rest goes here, while
    // there is still an application to own widgets.
    if (!QCoreApplication::instance())
        return;
    for (auto &strip : m_strips) {
        if (strip && !strip->parentWidget())
            delete strip.data();
    }
    if (m_selector && !m_selector->parentWidget())
        delete m_selector.data();
}

// ---- Building.

void frmControls::buildStrips()
{
    const struct {
        int strip;
        const char *text;
        int left;
    } captions[] = {
        {tool::Pen, "Brush:", 32},        {tool::Pen, "Style:", 152},         {tool::Magnifier, "Zoom:", 32},
        {tool::Gradient, "Angle:", 32},   {tool::Airbrush, "Size:", 32},      {tool::Airbrush, "Pressure:", 144},
        {tool::Eyedropper, "Color:", 32}, {tool::Eyedropper, "RGB:", 108},    {tool::Rectangle, "Bordersize:", 32},
        {tool::Rectangle, "Style:", 172}, {tool::Circle, "Bordersize:", 32},  {tool::Circle, "Style:", 172},
        {tool::Brighten, "Size:", 32},    {tool::Brighten, "Pressure:", 144}, {tool::Brighten, "Style:", 253},
        {tool::Text, "Size:", 32},        {tool::Text, "Font:", 144},         {tool::Text, "Style:", 295},
        {tool::Text, "Action:", 434},     {tool::Blur, "Size:", 32},          {tool::Eraser, "Eraser width:", 32},
    };
    for (int i = 0; i < ToolCount; ++i) {
        ui::PictureBox *strip = pictureBox(nullptr, "DrawToolbar", QRect(0, 0, stripWidth(i), StripHeight));
        strip->setProperty("index", i);
        strip->hide();
        strip->KeyDown.connect([this](int &keyCode, int &shift) { Form_KeyDown(keyCode, shift); });
        ui::PictureBox *icon = pictureBox(strip, "ToolIcon", QRect(-3, 0, 31, 28));
        icon->setProperty("index", i);
        icon->setPicture(ToolPicture(i, 28));
        m_strips[i] = strip;
        m_icons[i] = icon;
    }
    for (const auto &c : captions) {
        auto label = std::make_unique<ui::LabelControl>(m_strips[c.strip].data());
        label->setBackOpaque(false);
        label->setFont(panelFont());
        label->setCaption(QString::fromLatin1(c.text));
        label->setAutoSize(true);
        label->move(c.left, 8);
        m_labels.push_back(std::move(label));
    }

    // The settings' number boxes and their size buttons: entry, strip, box
    // left, box width, button left.
    const struct {
        int entry, strip, left, width, button;
    } boxes[] = {
        {setting::PenWidth, tool::Pen, 68, 60, 126},
        {setting::AirbrushSize, tool::Airbrush, 60, 60, 118},
        {setting::AirbrushPressure, tool::Airbrush, 192, 36, 226},
        {setting::RectangleBorder, tool::Rectangle, 88, 60, 146},
        {setting::CircleBorder, tool::Circle, 88, 60, 146},
        {setting::BrightenSize, tool::Brighten, 60, 60, 118},
        {setting::BrightenPressure, tool::Brighten, 192, 36, 226},
        {setting::TextSize, tool::Text, 60, 60, 118},
        {setting::BlurSize, tool::Blur, 60, 60, 118},
        {setting::EraserWidth, tool::Eraser, 96, 60, 156},
    };
    for (const auto &b : boxes) {
        buildSettingBox(b.entry, b.strip, b.left, b.width);
        ui::PictureBox *button = buildSizeButton(m_strips[b.strip], b.button);
        button->setObjectName(QStringLiteral("CmdDropDown"));
        button->setProperty("index", b.entry);
        const int entry = b.entry;
        button->Click.connect([this, entry] { PressSizeButton(entry); });
        m_dropDown[b.entry] = button;
    }
}

void frmControls::buildSettingBox(int entry, int stripIndex, int left, int width)
{
    auto *box = new Ciferra(m_strips[stripIndex]);
    box->setObjectName(QStringLiteral("pixelSelector"));
    box->setProperty("index", entry);
    box->initNew();
    box->setFormat(entry <= setting::BrightenPressure ? QStringLiteral("##0 %") : QStringLiteral("##0 pixel(s)"));
    box->setUseMaxMinValues(true);
    box->setGeometry(left, 5, width, 19);
    box->Change.connect([this, entry] {
        // An empty box reads 0; the tools hold the value to the bounds.
        Drawing().ToolSettings[entry].Value = pixelSelector[entry]->value();
        NotifyDrawing(DrawingChange::Settings);
    });
    box->KeyDown.connect([this](int &keyCode, int &shift) { Form_KeyDown(keyCode, shift); });
    pixelSelector[entry] = box;
}

ui::PictureBox *frmControls::buildSizeButton(ui::PictureBox *strip, int left)
{
    ui::PictureBox *button = pictureBox(strip, "CmdDropDown", QRect(left, 6, 17, 17));
    button->setPicture(centredOn(button->size(), ButtonPicture(QStringLiteral("dropdown"))));
    return button;
}

void frmControls::buildOptionGroups()
{
    const char *const fills[] = {"Border Only", "Border and Fill", "Fill Only"};
    for (int i = 0; i < 3; ++i) {
        const QString icon = QStringLiteral("fill-%1").arg(i);
        Cmd[i] = iconButton(m_strips[tool::Rectangle], "Cmd", i, 204 + 32 * i, icon, QString::fromLatin1(fills[i]));
        Cmd2[i] = iconButton(m_strips[tool::Circle], "Cmd2", i, 204 + 32 * i, icon, QString::fromLatin1(fills[i]));
        for (ui::PictureBox *button : {Cmd[i], Cmd2[i]})
            button->Click.connect([this, i] {
                qint16 style = qint16(i);
                SelectShapeFill(style);
            });
    }
    const char *const pens[] = {"Freehand", "Straight Line"};
    const char *const modes[] = {"Brighten", "Darken"};
    for (int i = 0; i < 2; ++i) {
        Cmd3[i] = iconButton(m_strips[tool::Pen], "Cmd3", i, 184 + 32 * i, QStringLiteral("penstyle-%1").arg(i),
                             QString::fromLatin1(pens[i]));
        Cmd3[i]->Click.connect([this, i] {
            qint16 style = qint16(i);
            SelectPenStyle(style);
        });
        Cmd4[i] = iconButton(m_strips[tool::Brighten], "Cmd4", i, 285 + 32 * i, QStringLiteral("brighten-%1").arg(i),
                             QString::fromLatin1(modes[i]));
        Cmd4[i]->Click.connect([this, i] {
            qint16 mode = qint16(i);
            SelectBrightenMode(mode);
        });
    }
    // The hover looks follow the pointer in and out of each button.
    for (ui::PictureBox *button :
         {Cmd[0], Cmd[1], Cmd[2], Cmd2[0], Cmd2[1], Cmd2[2], Cmd3[0], Cmd3[1], Cmd4[0], Cmd4[1]})
        button->installEventFilter(this);
}

void frmControls::buildDisplays()
{
    auto displayLabel = [this](int strip, int left, int width, const QString &caption, int alignment) {
        auto label = std::make_unique<ui::LabelControl>(m_strips[strip].data());
        label->setFont(panelFont());
        label->setBackOpaque(true);
        label->setBackColor(SystemColour::Window);
        label->setBordered(true);
        label->setAlignment(alignment);
        label->setCaption(caption);
        label->move(left, 6, width, 17);
        ui::LabelControl *made = label.get();
        m_labels.push_back(std::move(label));
        return made;
    };

    // The magnifier's zoom list.
    m_zoom = new QComboBox(m_strips[tool::Magnifier]);
    m_zoom->setObjectName(QStringLiteral("comboZoom"));
    m_zoom->setFont(panelFont());
    // Wide enough for "800%" beside the list's arrow.
    m_zoom->setGeometry(68, 4, 64, 21);
    for (int percent = 100; percent <= 800; percent += 100)
        m_zoom->addItem(QStringLiteral("%1%").arg(percent));
    m_zoom->setCurrentIndex(0);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [] {
        if (PictureWindow *window = Windows().ActivePaintWindow())
            window->ChangeZoomFactor();
    });
    relayKeys(m_zoom);

    // The gradient's angle.
    lblAngle = displayLabel(tool::Gradient, 68, 37, QStringLiteral("N/A"), ui::LabelControl::Center);

    // The eyedropper's colour and its channels.
    m_colorPick = pictureBox(m_strips[tool::Eyedropper], "ColorPick", QRect(64, 4, 29, 21));
    m_colorPick->setBackColor(RGB(0, 0, 0));
    m_lblRed = displayLabel(tool::Eyedropper, 140, 23, QStringLiteral("0"), ui::LabelControl::RightJustify);
    m_lblGreen = displayLabel(tool::Eyedropper, 168, 23, QStringLiteral("0"), ui::LabelControl::RightJustify);
    m_lblBlue = displayLabel(tool::Eyedropper, 196, 23, QStringLiteral("0"), ui::LabelControl::RightJustify);

    // The rectangle's round corners.
    RoundCorners = new QCheckBox(QStringLiteral("Round corners?"), m_strips[tool::Rectangle]);
    RoundCorners->setObjectName(QStringLiteral("RoundCorners"));
    RoundCorners->setFont(panelFont());
    RoundCorners->setGeometry(320, 6, std::max(96, RoundCorners->sizeHint().width()), 17);
    connect(RoundCorners, &QCheckBox::toggled, this, [](bool on) {
        if (Drawing().RoundCorners == on)
            return;
        Drawing().RoundCorners = on;
        NotifyDrawing(DrawingChange::Captions);
    });
    relayKeys(RoundCorners);

    // The text tool's font, style, apply and cancel.
    ui::PictureBox *text = m_strips[tool::Text];
    lblFont = displayLabel(tool::Text, 173, 97, QStringLiteral("Fontname"), ui::LabelControl::LeftJustify);
    m_cmdFont = buildSizeButton(text, 270);
    m_cmdFont->setObjectName(QStringLiteral("CmdFont"));
    m_cmdFont->Click.connect([this] { ShowHideFonts(); });
    lblFontStyle = displayLabel(tool::Text, 326, 81, QStringLiteral("FontStyle"), ui::LabelControl::LeftJustify);
    m_cmdFontStyle = buildSizeButton(text, 407);
    m_cmdFontStyle->setObjectName(QStringLiteral("CmdFontStyle"));
    m_cmdFontStyle->Click.connect([this] { ShowHideFontStyle(); });
    const char *const actions[] = {"Apply Text", "Cancel Text"};
    const char *const icons[] = {"text-apply", "text-cancel"};
    for (int i = 0; i < 2; ++i) {
        ui::PictureBox *button = iconButton(text, "CmdButton", i, 470 + 28 * i, QString::fromLatin1(icons[i]),
                                            QString::fromLatin1(actions[i]));
        button->MouseDown.connect([button](int &, int &, double &, double &) { DrawSizeLook(button, true); });
        button->MouseUp.connect([button, i](int &, int &, double &, double &) {
            DrawSizeLook(button, false);
            if (i == 0)
                Tools().ApplyText();
            else
                Tools().CancelText();
        });
        m_cmdButton[i] = button;
    }

    // The eraser's "Clear".
    clearButton = new QPushButton(QStringLiteral("Clear"), m_strips[tool::Eraser]);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->setFont(panelFont());
    clearButton->setGeometry(190, 4, 35, 21);
    connect(clearButton, &QPushButton::clicked, this, [this] { clearButton_Click(); });
    relayKeys(clearButton);
}

void frmControls::relayKeys(QWidget *control)
{
    control->installEventFilter(this);
}

void frmControls::showDrawingState()
{
    if (gone())
        return;
    const DrawingState &state = Drawing();
    lblAngle->setCaption(state.lblAngleCaption);
    lblAngle->setAlignment(state.lblAngleAlignment & Qt::AlignRight  ? ui::LabelControl::RightJustify
                           : state.lblAngleAlignment & Qt::AlignLeft ? ui::LabelControl::LeftJustify
                                                                     : ui::LabelControl::Center);
    lblFont->setCaption(state.lblFontCaption);
    lblFontStyle->setCaption(state.lblFontStyleCaption);
    if (lblFontStyle->font().bold() != state.lblFontStyleBold
        || lblFontStyle->font().italic() != state.lblFontStyleItalic) {
        QFont styled = lblFontStyle->font();
        styled.setBold(state.lblFontStyleBold);
        styled.setItalic(state.lblFontStyleItalic);
        lblFontStyle->setFont(styled);
    }
    if (RoundCorners->isChecked() != state.RoundCorners)
        RoundCorners->setChecked(state.RoundCorners);
}

bool frmControls::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: {
        const QPoint at = event->type() == QEvent::Enter ? static_cast<QEnterEvent *>(event)->globalPosition().toPoint()
                                                         : QCursor::pos();
        const QString name = watched->objectName();
        const DrawingState::OptionGroups &pressed = Drawing().OptionButtonPressed;
        if (name == QLatin1String("Cmd"))
            TrackGroupHover(Cmd, pressed.ShapeFill, at);
        else if (name == QLatin1String("Cmd2"))
            TrackGroupHover(Cmd2, pressed.ShapeFill, at);
        else if (name == QLatin1String("Cmd3"))
            TrackGroupHover(Cmd3, pressed.PenStyle, at);
        else if (name == QLatin1String("Cmd4"))
            TrackGroupHover(Cmd4, pressed.BrightenMode, at);
        break;
    }
    case QEvent::KeyPress: {
        // The panel sees the keys of its controls first.
        const auto *key = static_cast<QKeyEvent *>(event);
        const int keyCode = VirtualKeyFromQt(key->key(), key->modifiers());
        if (keyCode == vk::F1 + 1 || keyCode == vk::Escape) {
            Form_KeyDown(keyCode, ShiftState(key->modifiers()));
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// ---- The tool panel's face.

void frmControls::InitToolSettings()
{
    if (gone())
        return;
    korbelle::InitToolSettings(*this);
}

void frmControls::SelectTool(qint16 &tool)
{
    if (gone())
        return;
    korbelle::SelectTool(*this, tool);
}

void frmControls::SelectShapeFill(qint16 &option)
{
    if (gone())
        return;
    korbelle::SelectShapeFill(*this, option);
}

void frmControls::SelectPenStyle(qint16 &option)
{
    if (gone())
        return;
    korbelle::SelectPenStyle(*this, option);
}

void frmControls::SelectBrightenMode(qint16 &option)
{
    if (gone())
        return;
    korbelle::SelectBrightenMode(*this, option);
}

void frmControls::TrackToolButtonHover(QPoint globalPos)
{
    korbelle::TrackToolButtonHover(globalPos);
}

void frmControls::DrawButton(int index, bool down)
{
    if (gone())
        return;
    if (index < 0 || index >= SettingBoxCount)
        return;
    DrawSizeLook(m_dropDown[index], down);
    if (down)
        return;
    if (FontListShown)
        ShowHideFonts();
    if (FontStyleListShown)
        ShowHideFontStyle();
}

void frmControls::UnClickButton()
{
    if (gone())
        return;
    for (int i = 0; i < SettingBoxCount; ++i) {
        DropDownPressed[i] = false;
        DrawButton(i, false);
    }
    if (m_selector)
        m_selector->hide();
}

void frmControls::PressSizeButton(int index)
{
    if (gone())
        return;
    if (index < 0 || index >= SettingBoxCount)
        return;
    if (DropDownPressed[index]) {
        UnClickButton();
        return;
    }
    for (int i = 0; i < SettingBoxCount; ++i) {
        if (i == index)
            continue;
        DropDownPressed[i] = false;
        DrawButton(i, false);
    }
    DropDownPressed[index] = true;
    DrawButton(index, true);
    ShowSizeSelector(index);
}

void frmControls::ShowSizeSelector(int index)
{
    if (index < 0 || index >= SettingBoxCount || !m_selector || gone())
        return;
    korbelle::frmSelector &selector = *m_selector;
    MainForm *main = MainForm::instance();
    // 1: beside the button, in twips from the main window's client corner.
    const ui::PictureBox *button = m_dropDown[index];
    const int leftBarTwips = main ? main->LeftBar->width() * 15 : 0;
    const int left = SelectorLeftTwips(button->x(), button->width(), selector.width() * 15, leftBarTwips);
    const QPoint corner = main && selector.parentWidget() == main ? main->TopBar->pos() : QPoint();
    selector.move(corner + QPoint(nearest(left / 15.0), 420 / 15));
    // 2-3: the block at the value, the box at its whole number.
    ToolSetting &setting = Drawing().ToolSettings[index];
    selector.placeBlockFor(setting);
    pixelSelector[index]->setValue(nearest(setting.Value));
    // 4.
    selector.raise();
    selector.show();
    selector.ScrollBlock->setFocus();
    selector.Tag = QString::number(index);
}

void frmControls::ShowHideFonts()
{
    if (gone())
        return;
    if (FontListShown) {
        FontListShown = false;
        DrawSizeLook(m_cmdFont, false);
        Fonts().hideFonts();
        return;
    }
    DrawSizeLook(m_cmdFont, true);
    ShowFontList();
    UnClickButton();
    FontStyleListShown = true;
    ShowHideFontStyle();
    Fonts().hideFontStyles();
    FontListShown = true;
}

void frmControls::ShowHideFontStyle()
{
    if (gone())
        return;
    if (FontStyleListShown) {
        FontStyleListShown = false;
        DrawSizeLook(m_cmdFontStyle, false);
        Fonts().hideFontStyles();
        return;
    }
    DrawSizeLook(m_cmdFontStyle, true);
    ShowFontStyleList();
    // Releasing the size buttons closes the font list (and raises its button).
    UnClickButton();
    FontListShown = false;
    Fonts().hideFonts();
    FontStyleListShown = true;
}

namespace {

// A list's place under its button: its right edge one pixel right of the
// button's, never left of the left bar less 60 twips; 390 twips down.
QPoint listPlace(const ui::PictureBox *button, const ui::SurfaceWidget *list)
{
    const QWidget *strip = button->parentWidget();
    const int listWidth = list ? list->width() * 15 : 0;
    int x = (button->width() + button->x() + (strip ? strip->x() : 0) + 1) * 15 - listWidth;
    if (const MainForm *main = MainForm::instance(); main && main->LeftBar->width() * 15 - 60 > x)
        x = main->LeftBar->width() * 15 - 60;
    return {x, 390};
}

} // namespace

void frmControls::ShowFontList()
{
    Fonts().showFonts(listPlace(m_cmdFont, Fonts().frmFonts()));
}

void frmControls::ShowFontStyleList()
{
    Fonts().showFontStyles(listPlace(m_cmdFontStyle, Fonts().frmFontStyle()));
}

void frmControls::clearButton_Click()
{
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window)
        return;
    PictureDocument &doc = window->document();
    TakeUndoCopy(doc, UndoCopy::Picture);
    doc.Buffer.cls();
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
    // The picture was changed: closing it asks first.
    window->setDirty(true);
}

void frmControls::Form_KeyDown(int keyCode, int shift)
{
    if (MainForm *main = MainForm::instance())
        main->HandlePanelKey(keyCode, shift);
}

// ---- The controls.

ui::SurfaceWidget *frmControls::DrawToolbar(int tool)
{
    return tool >= 0 && tool < ToolCount ? m_strips[tool].data() : nullptr;
}

ui::SurfaceWidget *frmControls::ToolIcon(int tool)
{
    return tool >= 0 && tool < ToolCount && m_strips[tool] ? m_icons[tool] : nullptr;
}

ui::SurfaceWidget *frmControls::CmdButton(int index)
{
    if (gone())
        return nullptr;
    return index >= 0 && index < 2 ? m_cmdButton[index] : nullptr;
}

ui::SurfaceWidget *frmControls::CmdDropDown(int index)
{
    if (gone())
        return nullptr;
    return index >= 0 && index < SettingBoxCount ? m_dropDown[index] : nullptr;
}

ui::SurfaceWidget *frmControls::CmdFont()
{
    if (gone())
        return nullptr;
    return m_cmdFont;
}

ui::SurfaceWidget *frmControls::CmdFontStyle()
{
    if (gone())
        return nullptr;
    return m_cmdFontStyle;
}

ui::SurfaceWidget *frmControls::frmSelector()
{
    return m_selector.data();
}

ui::SurfaceWidget *frmControls::frmFonts()
{
    return Fonts().frmFonts();
}

ui::SurfaceWidget *frmControls::frmFontStyle()
{
    return Fonts().frmFontStyle();
}

QComboBox *frmControls::comboZoom()
{
    if (gone())
        return nullptr;
    return m_zoom;
}

ui::SurfaceWidget *frmControls::ColorPick()
{
    if (gone())
        return nullptr;
    return m_colorPick;
}

ui::LabelControl *frmControls::lblRed()
{
    if (gone())
        return nullptr;
    return m_lblRed;
}

ui::LabelControl *frmControls::lblGreen()
{
    if (gone())
        return nullptr;
    return m_lblGreen;
}

ui::LabelControl *frmControls::lblBlue()
{
    if (gone())
        return nullptr;
    return m_lblBlue;
}

QCursor frmControls::MyCursor(int tool)
{
    if (tool < 0 || tool >= ToolCount)
        return QCursor(Qt::ArrowCursor);
    if (!m_cursors[tool])
        m_cursors[tool] = ToolPointer(tool);
    return *m_cursors[tool];
}

} // namespace korbelle
