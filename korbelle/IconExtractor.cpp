#include "korbelle/IconExtractor.h"

#include "common/ProgramVariables.h"
#include "korbelle/FileDialog.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/PictureFiles.h"
#include "platform/core/Colours.h"
#include "platform/core/KeyCodes.h"
#include "platform/imaging/ExtractIcon.h"
#include "platform/settings/Settings.h"
#include "platform/ui/PictureBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace korbelle {

namespace {

constexpr int IconBoxSide = 33; // 492 twips

const QString IconFilter = QStringLiteral(
    "Supported files (*.exe;*.dll)|*.exe;*.dll|Executable files (*.exe)|*.exe|Dynamic Link Library files "
    "(*.dll)|*.dll|All files (*.*)|*.*");

} // namespace

IconExtractor::IconExtractor()
{
    setObjectName(QStringLiteral("IconExtractor"));
    setCaption(QStringLiteral(" Icon Extraction"));
    setBorderStyle(ui::border::FixedToolWindow);
    setKeyPreview(true);
    setFixedSize(262, 112);

    openButton = new QPushButton(QStringLiteral("&Open"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setGeometry(8, 8, 80, 24);
    connect(openButton, &QPushButton::clicked, this, &IconExtractor::openButton_Click);
    selectButton = new QPushButton(QStringLiteral("&Select"), this);
    selectButton->setObjectName(QStringLiteral("selectButton"));
    selectButton->setGeometry(8, 40, 80, 24);
    connect(selectButton, &QPushButton::clicked, this, &IconExtractor::selectButton_Click);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(8, 72, 80, 24);
    connect(closeButton, &QPushButton::clicked, this, &IconExtractor::closeButton_Click);

    IconPic = new ui::PictureBox(this);
    IconPic->setObjectName(QStringLiteral("IconPic"));
    IconPic->setGeometry(104, 8, IconBoxSide, IconBoxSide);
    IconPic->setBackColor(SystemColour::ButtonFace);
    lblCurrentIcon = new QLabel(this);
    lblCurrentIcon->setObjectName(QStringLiteral("lblCurrentIcon"));
    lblCurrentIcon->setGeometry(146, 16, 60, 16);
    IconScroll = new QScrollBar(Qt::Horizontal, this);
    IconScroll->setObjectName(QStringLiteral("IconScroll"));
    IconScroll->setGeometry(104, 48, 150, 17);
    connect(IconScroll, &QScrollBar::valueChanged, this, &IconExtractor::ShowIcon);
    lblDumb = new QLabel(QStringLiteral("Total Icons in file:"), this);
    lblDumb->setObjectName(QStringLiteral("lblDumb"));
    lblDumb->setGeometry(104, 78, 110, 16);
    lblNumIcons = new QLabel(this);
    lblNumIcons->setObjectName(QStringLiteral("lblNumIcons"));
    lblNumIcons->setGeometry(216, 78, 40, 16);
    ClearIcons();
}

IconExtractor::~IconExtractor() = default;

void IconExtractor::Form_Load()
{
    if (ui::Form *main = MainWindow())
        Move(main->Left() + 1050, main->Top() + TitleBarHeight + 300);
}

void IconExtractor::Form_Activate()
{
    // Coming back from the open dialog or from the copy's new window keeps
    // the focus where the tool put it.
    if (m_selecting) {
        m_selecting = false;
        selectButton->setFocus();
        return;
    }
    if (m_backFromBrowsing) {
        m_backFromBrowsing = false;
        return;
    }
    openButton->setFocus();
}

void IconExtractor::Form_Deactivate()
{
    if (!Browsing && !m_selecting && isVisible())
        CloseTool();
}

QString IconExtractor::AskIconFile()
{
    std::unique_ptr<FileDialog> dialog = NewFileDialog();
    dialog->setDialogTitle(QStringLiteral("Open..."));
    dialog->setFilter(IconFilter);
    dialog->setFilterIndex(1);
    dialog->setInitDir(PictureFolder);
    dialog->setFileName(QString());
    Browsing = true;
    dialog->ShowOpen();
    Browsing = false;
    m_backFromBrowsing = true;
    const QString path = dialog->FileName();
    dialog.reset();
    if (!path.isEmpty()) {
        const std::optional<QString> folder = FolderFromPath(path);
        if (folder && folder->compare(PictureFolder, Qt::CaseInsensitive) != 0) {
            PictureFolder = *folder;
            SaveSetting(keys::KorbelleFolder, PictureFolder);
        }
    }
    return path;
}

void IconExtractor::openButton_Click()
{
    const QString path = AskIconFile();
    // Cancelled: what was shown stays, and can still be copied.
    if (path.isEmpty())
        return;
    IconFileName = path;
    lblCurrentIcon->clear();
    IconCount = imaging::ExtractIconCount(IconFileName);
    lblNumIcons->setText(QString::number(IconCount));
    if (IconCount == 0) {
        ClearIcons();
        return;
    }
    selectButton->setEnabled(true);
    IconScroll->setMaximum(IconCount - 1);
    if (IconCount == 1) {
        IconScroll->setEnabled(false);
        selectButton->setFocus();
    } else {
        IconScroll->setEnabled(true);
        IconScroll->setFocus();
    }
    if (IconScroll->value() != 0)
        IconScroll->setValue(0); // shows icon 0 through its change
    else
        ShowIcon(0);
}

void IconExtractor::ShowIcon(int index)
{
    IconPic->surface().cls();
    lblCurrentIcon->setText(QString::number(index + 1));
    const QImage icon = imaging::ExtractIcon(IconFileName, index);
    if (!icon.isNull())
        IconPic->surface().draw([&icon](QPainter &painter) { painter.drawImage(0, 0, icon); });
    IconPic->update();
}

void IconExtractor::ClearIcons()
{
    selectButton->setEnabled(false);
    {
        const QSignalBlocker quiet(IconScroll);
        IconScroll->setValue(0);
        IconScroll->setMaximum(0);
    }
    IconScroll->setEnabled(false);
    IconPic->surface().cls();
    IconPic->update();
}

void IconExtractor::selectButton_Click()
{
    // The icon shown now is the one copied, whatever the new window's
    // activation does to the tool.
    const QImage shown = IconPic->surface().image().copy();
    const QString name = GetSetting(keys::NewImageTitle);
    m_selecting = true;
    if (PictureWindow *window = Windows().NewPaintWindow()) {
        window->document().setPicture(shown);
        window->document().BufferTag.clear();
        window->setTag(name);
        window->setCaption(name + QStringLiteral(" - 100%"));
        window->setDirty(false);
        window->Form_Resize();
        window->Show();
    }
    QCoreApplication::processEvents();
    // The focus comes back to the tool.
    raise();
    activateWindow();
    selectButton->setFocus();
    QCoreApplication::processEvents();
    if (isActiveWindow())
        m_selecting = false;
}

void IconExtractor::closeButton_Click()
{
    CloseTool();
}

void IconExtractor::CloseTool()
{
    m_selecting = false;
    m_backFromBrowsing = false;
    Hide();
    ClearIcons();
    lblNumIcons->clear();
    lblCurrentIcon->clear();
    IconFileName.clear();
    IconCount = 0;
}

void IconExtractor::Form_QueryUnload(int &cancel, int)
{
    // Closed by the user: hidden, and empty at its next opening.
    if (!ProgramClosing) {
        cancel = 1;
        CloseTool();
    }
}

void IconExtractor::Form_KeyDown(int &keyCode, int &shift)
{
    const int key = keyCode;
    CloseOnEscape(this, key, shift);
}

} // namespace korbelle
