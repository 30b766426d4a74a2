#include "quorvane/PrinterSetup.h"

#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pointers.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/NumberBox.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/PrintLayout.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace quorvane {

namespace {

Q_LOGGING_CATEGORY(lcPrinting, "quorvane.printing")

const QFont DialogFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

std::unique_ptr<ui::LabelControl> MakeLabel(ui::SurfaceWidget *on, const QString &caption, int left, int top)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setFont(DialogFont());
    label->setBackOpaque(false);
    label->setForeColor(RGB(0, 0, 0));
    label->setCaption(caption);
    label->move(left, top, 900, 195);
    return label;
}

// Where a PDF of the picture goes unless the user names another file.
QString DefaultPdfPath(const QString &picture)
{
    const QString base = QFileInfo(picture).completeBaseName();
    return JoinPath(QDir::homePath(), (base.isEmpty() ? QStringLiteral("Picture") : base) + QStringLiteral(".pdf"));
}

} // namespace

const QString PrinterSetup::PdfFileEntry = QStringLiteral("PDF File");

bool PrintPicture(const QImage &picture, QPrinter &printer, int copies)
{
    if (picture.isNull())
        return false;
    copies = printing::CopiesOf(copies);
    printer.setPageOrientation(printing::OrientationFor(picture.size()) == printing::Orientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    const bool printerCopies = printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies();
    printer.setCopyCount(printerCopies ? copies : 1);
    const int pages = printing::PagesToDraw(copies, printerCopies);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCWarning(lcPrinting) << "the printer" << printer.printerName() << printer.outputFileName()
                              << "could not be opened";
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize area = printer.pageRect(QPrinter::DevicePixel).size().toSize();
    const QRect place = printing::PictureRect(picture.size(), area);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            qCWarning(lcPrinting) << "page" << page + 1 << "could not be added";
            painter.end();
            return false;
        }
        painter.drawImage(place, picture);
    }
    return painter.end();
}

PrinterSetup::PrinterSetup()
{
    SetUpFixedWindow(this, QStringLiteral("PrinterSetup"), QStringLiteral(" Print Picture"), ui::border::FixedDialog,
                     DesignWidth, DesignHeight);

    PrinterLabel = MakeLabel(this, QStringLiteral("Printer:"), 120, 195);
    FileLabel = MakeLabel(this, QStringLiteral("File name:"), 120, 615);
    CopiesLabel = MakeLabel(this, QStringLiteral("Copies:"), 120, 1035);

    PrinterList = new QComboBox(this);
    PrinterList->setObjectName(QStringLiteral("PrinterList"));
    PrinterList->setFont(DialogFont());
    PlaceControl(PrinterList, 1080, 135, 3855, 315);
    connect(PrinterList, &QComboBox::currentIndexChanged, this, [this] { PrinterList_Click(); });

    PdfFileName = AddTextBox(this, QStringLiteral("PdfFileName"), 1080, 555, 3855, 315);

    Ciferra1 = NewOneTo99Box(this, QStringLiteral("Ciferra1"), 1, 1080, 975, 600);

    okButton = AddButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 2415, 1575, 1200);
    cancelButton = AddButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 3735, 1575, 1200);
    connect(okButton, &QPushButton::clicked, this, &PrinterSetup::okButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &PrinterSetup::cancelButton_Click);
    setTabOrder(PrinterList, PdfFileName);
    setTabOrder(PdfFileName, Ciferra1);
    setTabOrder(Ciferra1, okButton);
    setTabOrder(okButton, cancelButton);
}

PrinterSetup::~PrinterSetup() = default;

void PrinterSetup::Form_Load()
{
    CentreOnMainWindow(this);
    PaintDialog(this, {okButton, cancelButton});

    // The system's default printer first, the other print queues after it,
    // a PDF file last.
    const QString standard = QPrinterInfo::defaultPrinterName();
    QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.removeAll(standard) > 0)
        printers.prepend(standard);
    printers << PdfFileEntry;
    PrinterList->addItems(printers);
    PrinterList->setCurrentIndex(0);
    PdfFileName->setText(DefaultPdfPath(PrintFilePath));
    PrinterList_Click();
}

void PrinterSetup::Form_Activate()
{
    HelpForm = this;
    Windows().SuspendThumbnailWheel();
    Ciferra1->Highlight();
}

void PrinterSetup::PrinterList_Click()
{
    const bool toFile = PrinterList->currentText() == PdfFileEntry;
    PdfFileName->setEnabled(toFile);
    FileLabel->setForeColor(toFile ? RGB(0, 0, 0) : RGB(128, 128, 128));
}

int PrinterSetup::Copies() const
{
    return printing::CopiesOf(int(Ciferra1->value()));
}

void PrinterSetup::okButton_Click()
{
    m_printed = false;
    ui::PictureBox whole;
    whole.setAutoSize(true);
    // A file gone since it was chosen is no picture either.
    if (!QFileInfo(PrintFilePath).isFile() || !LoadPictureFile(PrintFilePath, whole)) {
        ShowMessage(QStringLiteral("An invalid picture cannot be selected for printing"), 48);
        return;
    }
    const int copies = Copies();
    Ciferra1->setValue(copies);

    const ui::WaitPointer hourglass;
    QPrinter printer(QPrinter::HighResolution);
    if (PrinterList->currentText() == PdfFileEntry) {
        const QString name = PdfFileName->text().trimmed();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name.isEmpty() ? QString() : QFileInfo(name).absoluteFilePath());
        printer.setDocName(QFileInfo(PrintFilePath).fileName());
        if (name.isEmpty() || !PrintPicture(whole.picture(), printer, copies)) {
            ShowMessage(QStringLiteral("The picture could not be printed."), 48);
            return;
        }
    } else {
        printer.setPrinterName(PrinterList->currentText());
        printer.setDocName(QFileInfo(PrintFilePath).fileName());
        if (!printer.isValid() || !PrintPicture(whole.picture(), printer, copies)) {
            ShowMessage(QStringLiteral("The picture could not be printed."), 48);
            return;
        }
    }
    m_printed = true;
    Unload();
}

void PrinterSetup::cancelButton_Click()
{
    Unload();
}

void PrinterSetup::Form_KeyDown(int &keyCode, int &shift)
{
    if (keyCode == vk::Return && shift == 0) {
        // Enter prints, but on Cancel (Qt keeps default buttons for QDialog only).
        keyCode = 0;
        if (cancelButton->hasFocus())
            cancelButton_Click();
        else
            okButton_Click();
        return;
    }
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
