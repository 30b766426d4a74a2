#include "korbelle/frmPaint.h"

#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "korbelle/DrawingTools.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureFiles.h"
#include "korbelle/core/ZoomedView.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <cmath>

namespace korbelle {

namespace {

constexpr int MagnifierTool = 2;
constexpr int EyedropperTool = 8;
constexpr int MaximumZoom = 800;

// The paint area's flat one-pixel border.
constexpr int Border = 1;

} // namespace

// ---- The paint area.

PaintAreaView::PaintAreaView(frmPaint *window, QWidget *parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("PaintArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void PaintAreaView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(Border, Border, -Border, -Border);
    // Only the exposed part of the view is drawn.
    const QRect exposed = event->rect() & inner;
    if (!exposed.isEmpty()) {
        const QPoint scroll = exposed.topLeft() - inner.topLeft();
        const PictureDocument &doc = m_window->document();
        const QImage &picture = doc.Buffer.image();
        const QRect source(scroll, exposed.size());
        if (ViewIsPicture(doc) && picture.rect().contains(source)) {
            // At 100 % the picture's own pixels, with no frame between.
            p.drawImage(exposed.topLeft(), picture, source);
        } else {
            RenderView(doc, scroll, exposed.size(), m_frame);
            p.drawImage(exposed.topLeft(), m_frame);
        }
    }
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PaintAreaView::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position() - QPointF(Border, Border);
    m_window->PaintArea_MouseDown(ui::MouseButtonCode(event->button()), std::floor(at.x()), std::floor(at.y()));
}

void PaintAreaView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position() - QPointF(Border, Border);
    m_window->PaintArea_MouseMove(std::floor(at.x()), std::floor(at.y()));
}

void PaintAreaView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position() - QPointF(Border, Border);
    m_window->PaintArea_MouseUp(ui::MouseButtonCode(event->button()), std::floor(at.x()), std::floor(at.y()));
}

void PaintAreaView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_window->PaintArea_GotFocus();
}

// ---- The window.

frmPaint::frmPaint()
{
    setObjectName(QStringLiteral("frmPaint"));
    setMdiChild(true);
    setKeyPreview(true);
    Move(0, 0, 7200, 5400);

    // The viewport keeps no picture of its own (a plain grey widget): at a
    // window of 1920 x 1080 a surface would hold 8 MiB for nothing.
    Back = new QWidget(this);
    Back->setObjectName(QStringLiteral("Back"));
    Back->setAutoFillBackground(true);
    QPalette grey = Back->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    Back->setPalette(grey);
    PaintArea = new PaintAreaView(this, Back);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The keyboard focus never stays on a scroll bar.
    HScroll1->setFocusPolicy(Qt::NoFocus);
    VScroll1->setFocusPolicy(Qt::NoFocus);
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        bar->setMaximum(0);
        connect(bar, &QScrollBar::valueChanged, this, &frmPaint::Scrolled);
    }

    // The text tool's typing box and the label that measures its text.
    TextInput = new QPlainTextEdit(PaintArea);
    TextInput->setObjectName(QStringLiteral("TextInput"));
    TextInput->setFrameShape(QFrame::NoFrame);
    TextInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextInput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No inner margin: the text stands where it will be drawn.
    TextInput->document()->setDocumentMargin(0);
    TextInput->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextInput->hide();
    lblTextSize = new QLabel(this);
    lblTextSize->setObjectName(QStringLiteral("lblTextSize"));
    lblTextSize->hide();

    m_doc.onViewChanged = [this] { PaintArea->update(); };
    // The typing box follows the document's, and the document takes what is typed.
    m_doc.onTextInputChanged = [this] { FollowTextInput(); };
    connect(TextInput, &QPlainTextEdit::textChanged, this, [this] { m_doc.TextInput.Text = TextInput->toPlainText(); });
    TextInput->installEventFilter(this);
    m_doc.engine = [](PictureDocument &doc, qint16 &x, qint16 &y, double &zoom, bool &drawing) {
        Tools().PaintAreaMouse(doc, x, y, zoom, drawing);
    };
}

frmPaint::~frmPaint() = default;

void frmPaint::Form_Load()
{
    // Its design size, but never larger than the main window's child area.
    if (const QMdiArea *area = ui::MdiArea()) {
        const QSize room = area->viewport()->size();
        Move(Left(), Top(), std::min(Width(), double(twips::fromPixelsX(room.width()))),
             std::min(Height(), double(twips::fromPixelsY(room.height()))));
    }
    m_doc.ZoomFactor = 100;
    m_doc.Dirty = false;
    m_doc.OpenedFile = false;
    m_doc.ZoomSyncing = false;
    m_doc.FitPaintAreaToZoom();
    Form_Resize();
}

bool frmPaint::OpenPictureFile(const QString &path)
{
    QImage picture;
    if (!LoadPictureIntoBox(path, picture, &m_pictureTooLarge))
        return false;
    // Handed over whole: the picture's pixels are never copied.
    if (!m_doc.setPicture(std::move(picture)))
        return false;
    m_doc.BufferTag = path;
    Form_Resize();
    return true;
}

void frmPaint::FollowTextInput()
{
    const TextBox &box = m_doc.TextInput;
    if (TextInput->toPlainText() != box.Text)
        TextInput->setPlainText(box.Text);
    TextInput->setGeometry(box.Place.translated(Border, Border));
    TextInput->setFont(box.Font);
    // The box holds all of its text: it never stays scrolled.
    TextInput->verticalScrollBar()->setValue(0);
    TextInput->horizontalScrollBar()->setValue(0);
    QPalette colours = TextInput->palette();
    colours.setColor(QPalette::Text, ToQColor(box.ForeColor));
    colours.setColor(QPalette::Base, ToQColor(box.BackColor));
    TextInput->setPalette(colours);
    const bool showing = box.Visible && !TextInput->isVisible();
    TextInput->setVisible(box.Visible);
    if (showing)
        TextInput->setFocus();
    lblTextSize->setText(box.SizeCaption);
}

bool frmPaint::eventFilter(QObject *watched, QEvent *event)
{
    // At each key down and up while it shows, the box takes the size of its
    // text and one more "M".
    if (watched == TextInput && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && m_doc.TextInput.Visible)
        ResizeTextInput();
    return ui::Form::eventFilter(watched, event);
}

void frmPaint::ResizeTextInput()
{
    TextBox &box = m_doc.TextInput;
    if (!box.Visible)
        return;
    box.Text = TextInput->toPlainText();
    box.SizeCaption = box.Text + QStringLiteral("M");
    box.Place.setSize(MeasureTextBox(box));
    m_doc.textInputChanged();
}

// ---- Layout and zoom.

void frmPaint::Form_Resize()
{
    if (windowStateCode() == ui::state::Minimized || m_laying)
        return;
    m_laying = true;
    const ViewLayout layout = m_doc.LayOut(contentRect().size(), HScroll1->sizeHint().height(),
                                           VScroll1->sizeHint().width(), HScroll1->value(), VScroll1->value());
    HScroll1->setGeometry(layout.hScroll);
    VScroll1->setGeometry(layout.vScroll);
    Back->setGeometry(layout.back);
    {
        // The ranges change without moving the view twice.
        const QSignalBlocker hBlock(HScroll1);
        const QSignalBlocker vBlock(VScroll1);
        HScroll1->setMaximum(layout.hMax);
        VScroll1->setMaximum(layout.vMax);
        if (layout.hLargeChange > 0)
            HScroll1->setPageStep(layout.hLargeChange);
        if (layout.vLargeChange > 0)
            VScroll1->setPageStep(layout.vLargeChange);
    }
    PaintArea->setGeometry(QRect(layout.paintArea, m_doc.PaintAreaSize + QSize(2 * Border, 2 * Border)));
    m_laying = false;
}

void frmPaint::Scrolled()
{
    if (m_laying)
        return;
    PaintArea->setFocus();
    RealignZoom(-1, -1);
}

void frmPaint::RealignZoom(double x, double y)
{
    setEnabled(false);
    Form_Resize();
    {
        const QSignalBlocker hBlock(HScroll1);
        const QSignalBlocker vBlock(VScroll1);
        if (x >= 0)
            HScroll1->setValue(qRound(HScroll1->maximum() * x));
        if (y >= 0)
            VScroll1->setValue(qRound(VScroll1->maximum() * y));
    }
    Form_Resize();
    m_doc.RealignFrames();
    PaintArea->update();
    setEnabled(true);
}

void frmPaint::ChangeZoomFactor()
{
    // The window's own move of the list.
    if (m_doc.ZoomSyncing)
        return;
    QComboBox *list = Panel().comboZoom();
    if (!list || list->currentIndex() < 0)
        return;
    const double zoom = (list->currentIndex() + 1) * 100.0;
    if (zoom == m_doc.ZoomFactor)
        return;
    // The view stays at the same fraction of its scroll ranges. Whatever the
    // tool, this only zooms: no engine call, no change to the picture.
    const double fx = HScroll1->maximum() > 0 ? double(HScroll1->value()) / HScroll1->maximum() : 0;
    const double fy = VScroll1->maximum() > 0 ? double(VScroll1->value()) / VScroll1->maximum() : 0;
    m_doc.ZoomFactor = zoom;
    m_doc.FitPaintAreaToZoom();
    setCaption(m_doc.caption());
    RealignZoom(fx, fy);
}

// ---- The mouse on the paint area.

void frmPaint::PaintArea_MouseDown(int button, double x, double y)
{
    m_doc.paintAreaMouseDown(button, x, y);
}

void frmPaint::PaintArea_MouseMove(double x, double y)
{
    const PictureDocument::MoveReport report = m_doc.paintAreaMouseMove(x, y);
    if (MainForm *main = MainForm::instance()) {
        if (report.area)
            main->lblArea->setCaption(QStringLiteral("%1 x %2").arg(report.area->width()).arg(report.area->height()));
        main->lblCoords->setCaption(QStringLiteral("%1, %2").arg(report.pixel.x()).arg(report.pixel.y()));
        main->CoordsInfo->update();
    }
    ApplyToolPointer();
    if (Drawing().CurrentTool == EyedropperTool)
        ShowPixelColor(report.pixel);
}

void frmPaint::ApplyToolPointer()
{
    const int tool = Drawing().CurrentTool;
    if (tool != 0)
        PaintArea->setCursor(Panel().MyCursor(tool));
    else
        PaintArea->unsetCursor();
}

void frmPaint::PaintArea_MouseUp(int button, double x, double y)
{
    // Its press went elsewhere: nothing to finish, not even a zoom step.
    if (!m_doc.PressSeen)
        return;
    if (Drawing().CurrentTool == MagnifierTool) {
        // The zoom list shows the next step; the window moves it itself.
        QComboBox *list = Panel().comboZoom();
        m_doc.ZoomSyncing = true;
        const int step = int(m_doc.ZoomFactor / 100);
        if (button == 1 && m_doc.ZoomFactor < MaximumZoom) {
            if (list)
                list->setCurrentIndex(step);
            m_doc.ZoomFactor += 100;
        } else if (button == 2 && m_doc.ZoomFactor > 100) {
            if (list)
                list->setCurrentIndex(step - 2);
            m_doc.ZoomFactor -= 100;
        }
        m_doc.ZoomSyncing = false;
    }
    if (const std::optional<QPointF> realign = m_doc.paintAreaMouseUp(button, x, y)) {
        setCaption(m_doc.caption());
        RealignZoom(realign->x(), realign->y());
    }
}

void frmPaint::PaintArea_GotFocus()
{
    if (Drawing().CurrentTool == MagnifierTool) {
        if (QComboBox *list = Panel().comboZoom()) {
            m_doc.ZoomSyncing = true;
            list->setCurrentIndex(int(m_doc.ZoomFactor / 100) - 1);
            m_doc.ZoomSyncing = false;
        }
    }
    PaintArea->update();
}

void frmPaint::ShowPixelColor(QPoint pixel)
{
    const QSize size = m_doc.pictureSize();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= size.width() || pixel.y() >= size.height())
        return;
    const Colour c = FromQColor(QColor(m_doc.Buffer.image().pixel(pixel)));
    ToolPanelFace &panel = Panel();
    if (ui::SurfaceWidget *box = panel.ColorPick())
        box->setBackColor(c);
    const std::pair<ui::LabelControl *, int> labels[] = {{panel.lblRed(), RedOf(c)},
                                                         {panel.lblGreen(), GreenOf(c)},
                                                         {panel.lblBlue(), BlueOf(c)}};
    for (const auto &[label, value] : labels) {
        if (label)
            label->setCaption(QString::number(value));
    }
}

// ---- Keys, activation and closing.

void frmPaint::Form_KeyDown(int &keyCode, int &shift)
{
    if (keyCode == vk::F1 + 1) {
        setWindowStateCode(ui::state::Minimized);
        keyCode = 0;
        return;
    }
    const int key = keyCode;
    if (key == vk::Escape)
        keyCode = 0;
    CloseOnEscape(this, key, shift);
}

void frmPaint::Form_Activate()
{
    MainForm *main = MainForm::instance();
    if (!main)
        return;
    if (m_doc.BufferTag.isEmpty()) {
        HideInformation();
        return;
    }
    if (!m_imageInfo)
        m_imageInfo = std::make_unique<CImageInfo>();
    m_imageInfo->ReadImageInfo(m_doc.BufferTag);
    const int format = int(m_imageInfo->ImageType());
    if (format == 0) {
        HideInformation();
        return;
    }
    main->IWidth->setText(QString::number(m_imageInfo->Width()));
    main->IHeight->setText(QString::number(m_imageInfo->Height()));
    main->IBits->setText(QString::number(m_imageInfo->Depth()));
    main->iType->setText(PictureFormatName(format));
    main->InfoFrame->show();
    if (!main->SplitH.empty())
        main->SplitH[0]->show();
}

void frmPaint::HideInformation()
{
    if (MainForm *main = MainForm::instance()) {
        main->InfoFrame->hide();
        if (!main->SplitH.empty())
            main->SplitH[0]->hide();
    }
}

void frmPaint::Form_QueryUnload(int &cancel, int)
{
    if (m_doc.Dirty && !SaveBeforeClosing()) {
        cancel = 1;
        UnloadCancelled = true;
        return;
    }
    m_imageInfo.reset();
    HideInformation();
}

bool frmPaint::SaveBeforeClosing()
{
    ui::Form *main = MainWindow();
    if (main && main->windowStateCode() == ui::state::Minimized)
        main->setWindowStateCode(ui::state::Normal);
    const int answer =
        GlobalMsgBox().MsgBox(QStringLiteral("The image has been changed.\n\nDo you wish to save the changes?"), 35,
                              QStringLiteral("Changed Image"));
    if (answer == 2)
        return false;
    if (answer != 6)
        return true;
    // Saved as File Save saves: the file's own format, or Save As.
    MainForm *files = MainForm::instance();
    QString reason;
    if (files && files->SavePicture(*this, false, &reason) == MainForm::SaveResult::Saved)
        return true;
    // Why, as File > Save says it (nothing when the user cancelled the name).
    QString text = QStringLiteral("The save operation failed.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    text += QStringLiteral("\nClose the window anyway?");
    return GlobalMsgBox().MsgBox(text, 36, QStringLiteral("Save failed.")) != 7;
}

} // namespace korbelle
