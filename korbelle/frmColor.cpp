#include "korbelle/frmColor.h"

#include "controls/WorkAreaInfo.h"
#include "korbelle/ColorPanel.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/core/ColorChooser.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/core/FontMap.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QLabel>
#include <QPushButton>

namespace korbelle {

namespace {

int px(int twips)
{
    return twips / 15;
}

QRect Place(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

ui::PictureBox *DrawnBox(QWidget *on, const char *name, QRect place, bool border)
{
    auto *box = new ui::PictureBox(on);
    box->setObjectName(QString::fromLatin1(name));
    box->setScaleMode(ui::ScaleMode::Pixels);
    box->setAutoRedraw(true);
    box->setBorderStyle(border ? 1 : 0);
    box->setGeometry(place);
    return box;
}

QLabel *Text(QWidget *on, const QString &text, QRect place)
{
    auto *label = new QLabel(text, on);
    label->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8));
    label->setGeometry(place);
    return label;
}

} // namespace

frmColor::frmColor()
{
    setObjectName(QStringLiteral("frmColor"));
    setCaption(QStringLiteral(" Color Picker"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);
    setFixedSize(px(5535), px(4260));

    lblTitle = Text(this, QStringLiteral("Select color:"), Place(60, 60, 3885, 195));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));

    ColorSel = DrawnBox(this, "ColorSel", Place(60, 300, 3885, 3885), true);
    ColorSel->setCursor(Qt::CrossCursor);
    const std::pair<Colour, int> rings[] = {{RGB(0, 0, 0), 13}, {RGB(255, 255, 255), 11}};
    for (int i = 0; i < 2; ++i) {
        auto ring = std::make_unique<ui::ShapeControl>(ColorSel);
        ring->setShape(ui::ShapeControl::Circle);
        ring->setBorderColor(rings[i].first);
        ring->move(i == 0 ? 68 : 69, i == 0 ? 112 : 113, rings[i].second, rings[i].second);
        SelObject[size_t(i)] = std::move(ring);
    }
    ColorSel->MouseDown.connect([this](int &, int &, double &x, double &y) { ColorSel_MouseDown(x, y); });
    ColorSel->MouseMove.connect([this](int &, int &, double &x, double &y) { ColorSel_MouseMove(x, y); });
    ColorSel->MouseUp.connect([this](int &, int &, double &x, double &y) { ColorSel_MouseUp(x, y); });

    ColorMap = DrawnBox(this, "ColorMap", Place(4080, 300, 255, 3885), true);
    Line1 = std::make_unique<ui::LineControl>(ColorMap);
    Line1->setBorderColor(RGB(0, 0, 0));
    ColorMap->MouseDown.connect([this](int &, int &, double &, double &) { ColorMap_MouseDown(); });
    ColorMap->MouseMove.connect([this](int &, int &, double &, double &y) { ColorMap_MouseMove(y); });
    ColorMap->MouseUp.connect([this](int &, int &, double &, double &y) { ColorMap_MouseUp(y); });

    Picture1 = DrawnBox(this, "Picture1", Place(4440, 300, 1035, 915), true);
    NewColor = DrawnBox(Picture1, "NewColor", QRect(2, 2, px(975), px(435)), false);
    OldColor = DrawnBox(Picture1, "OldColor", QRect(2, 2 + px(420), px(975), px(435)), false);

    const char *names[] = {"Red:", "Green:", "Blue:"};
    for (int i = 0; i < 3; ++i) {
        Label1[size_t(i)] = Text(this, QString::fromLatin1(names[i]), Place(4440, 1380 + 300 * i, 615, 195));
        QLabel *number = Text(this, QStringLiteral("0"), Place(5130, 1320 + 300 * i, 345, 255));
        number->setObjectName(QStringLiteral("lblRGB"));
        number->setProperty("index", i);
        number->setFrameShape(QFrame::Box);
        number->setAlignment(Qt::AlignCenter);
        lblRGB[size_t(i)] = number;
    }
    const std::pair<const char *, int> buttons[] = {{"Cancel", 3870}, {"&OK", 3510}};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(buttons[i].first), this);
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", i);
        button->setGeometry(Place(4440, buttons[i].second, 1035, 315));
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = button;
    }
    Command1[1]->setDefault(true);
}

frmColor::~frmColor() = default;

void frmColor::Form_Load()
{
    PlaceColorDialog();
    DrawHueStrip();
    // The pick marker stays out of sight until the first pick.
    for (int i = 0; i < 2; ++i)
        SelObject[size_t(i)]->move(-20, SelObject[size_t(i)]->top());
    Line1->setPoints(0, 0, 17, 0);
    ShowPicked(Drawing().SelColor[size_t(ChooserColorIndex == 1 ? 1 : 0)]);
    DrawShadeField(ColorMap->surface().point(1, nearest(Line1->y1())));
}

void frmColor::Form_Activate()
{
    PlaceColorDialog();
}

void frmColor::Form_KeyDown(int &keyCode, int &shift)
{
    CloseOnEscape(this, keyCode, shift);
}

void frmColor::PlaceColorDialog()
{
    MainForm *main = MainForm::instance();
    if (!main)
        return;
    const double left = main->Left() + main->Width() - Width();
    // The work area's bottom: its top and its height.
    const double bottom = main->SysInfo->WorkAreaTop() + main->SysInfo->WorkAreaHeight();
    const int top = ChooserTop(main->Picture3->y(), main->Top(), TitleBarHeight, Height(), bottom);
    Move(left, top);
}

void frmColor::DrawHueStrip()
{
    const std::vector<Colour> rows = HueStripRows(nearest(ColorMap->scaleHeight()));
    ColorMap->surface().editPixels([&rows](ui::PixelRows &strip) {
        for (int y = 0; y < strip.height() && y < int(rows.size()); ++y)
            strip.fillSpan(y, 0, 17, rows[size_t(y)]);
    });
    ColorMap->update();
}

void frmColor::DrawShadeField(Colour hue)
{
    ++ShadeFieldDrawings;
    ColorSel->surface().editPixels([hue](ui::PixelRows &field) { PaintShadeField(field, hue); });
    ColorSel->refresh();
}

void frmColor::ShowPicked(Colour c)
{
    const ColourChannels rgb = SplitColor(qint32(c));
    const int channels[] = {rgb.R, rgb.G, rgb.B};
    for (int i = 0; i < 3; ++i)
        lblRGB[size_t(i)]->setText(QString::number(channels[i]));
    NewColor->setBackColor(c);
}

void frmColor::PickShade(double x, double y)
{
    SelObject[0]->move(x - 6, y - 6);
    SelObject[1]->move(x - 5, y - 5);
    x = std::max(x, 0.0);
    y = std::max(y, 0.0);
    const Colour c = ColorSel->surface().point(x, y);
    ShowPicked(c);
    // The preview: the active picture's pen and text take the colour,
    // whichever colour the dialog edits.
    if (PictureDocument *doc = Shell().ActiveForm()) {
        doc->Buffer.setForeColor(c);
        doc->TextInput.ForeColor = c;
        doc->textInputChanged();
    }
}

void frmColor::MoveHueLine(double y)
{
    const QPoint held = HoldOnField(0, y, 1, nearest(ColorMap->scaleHeight()));
    Line1->setPoints(0, held.y(), 17, held.y());
}

void frmColor::ColorMap_MouseDown()
{
    HueTracking = true;
}

void frmColor::ColorMap_MouseMove(double y)
{
    if (HueTracking)
        MoveHueLine(y);
}

void frmColor::ColorMap_MouseUp(double y)
{
    MoveHueLine(y);
    // No input meets the field half drawn.
    for (QWidget *input : {static_cast<QWidget *>(ColorMap), static_cast<QWidget *>(ColorSel),
                           static_cast<QWidget *>(Command1[0]), static_cast<QWidget *>(Command1[1])})
        input->setEnabled(false);
    setEnabled(false);
    HueTracking = false;
    DrawShadeField(ColorMap->surface().point(1, nearest(Line1->y1())));
    PickShade(SelObject[0]->left() + 6, SelObject[0]->top() + 6);
    setEnabled(true);
    for (QWidget *input : {static_cast<QWidget *>(ColorMap), static_cast<QWidget *>(ColorSel),
                           static_cast<QWidget *>(Command1[0]), static_cast<QWidget *>(Command1[1])})
        input->setEnabled(true);
}

void frmColor::ColorSel_MouseDown(double x, double y)
{
    ShadeTracking = true;
    const QPoint held = HoldOnField(x, y, nearest(ColorSel->scaleWidth()), nearest(ColorSel->scaleHeight()));
    PickShade(held.x(), held.y());
}

void frmColor::ColorSel_MouseMove(double x, double y)
{
    if (ShadeTracking) {
        const QPoint held = HoldOnField(x, y, nearest(ColorSel->scaleWidth()), nearest(ColorSel->scaleHeight()));
        PickShade(held.x(), held.y());
    }
}

void frmColor::ColorSel_MouseUp(double x, double y)
{
    ShadeTracking = false;
    const QPoint held = HoldOnField(x, y, nearest(ColorSel->scaleWidth()), nearest(ColorSel->scaleHeight()));
    PickShade(held.x(), held.y());
}

void frmColor::Command1_Click(int index)
{
    Hide();
    if (index == 1) {
        Drawing().SelColor[size_t(ChooserColorIndex == 1 ? 1 : 0)] = NewColor->backColor();
        if (ColorPanel *panel = TheColorPanel()) {
            panel->ColorBarDragging = false;
            panel->SetColorBars();
            panel->DrawColorGradient();
        }
        SyncPictureColors(Shell());
    }
    CloseDialog();
}

void ShowColorChooser(int square)
{
    ChooserColorIndex = qint16(square == 1 ? 1 : 0);
    ui::Form *main = MainWindow();
    if (main)
        main->setEnabled(false);
    auto *dialog = qobject_cast<frmColor *>(Windows().LoadWindow(KorbelleWindow::frmColor));
    if (!dialog) {
        if (main)
            main->setEnabled(true);
        return;
    }
    dialog->Show(false);
    // Placed again now that its frame is known.
    dialog->PlaceColorDialog();
    dialog->OldColor->setBackColor(Drawing().SelColor[size_t(ChooserColorIndex)]);
    dialog->lblTitle->setText(ChooserColorIndex == 0 ? QStringLiteral("Select foreground color:")
                                                     : QStringLiteral("Select background color:"));
}

} // namespace korbelle
