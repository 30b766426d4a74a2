#include "quorvane/DisplayWindow.h"

#include "common/FormUtilities.h"
#include "common/PathShortening.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/hTooltip.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "quorvane/CommandBar.h"
#include "quorvane/FileCommands.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/DisplayPaging.h"
#include "quorvane/core/MediaModule.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace quorvane {

namespace {

QFont ButtonFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace

DisplayWindow::DisplayWindow(int tab, const QString &name, const QString &caption) : m_tab(std::clamp(tab, 1, 3))
{
    setObjectName(name);
    setMdiChild(true);
    setBorderStyle(ui::border::Sizable);
    setCaption(caption);
    setKeyPreview(true);
    setBackColor(MediumGrey);

    DescriptionLabel = new QLabel(this);
    DescriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
    DescriptionLabel->setFont(ButtonFont());
    DescriptionLabel->setStyleSheet(QStringLiteral("color: white;"));
    PlaceControl(DescriptionLabel, 0, 0, 3000, LabelHeight);

    double left = 45;
    const auto add = [this, &left](QPushButton *&button, const char *name, const char *caption) {
        button = AddRowButton(QString::fromLatin1(name), QString::fromLatin1(caption), left, RowTop);
        left += twips::fromPixelsX(button->width()) + RowGap;
    };
    add(firstButton, "firstButton", "First");
    add(previousButton, "previousButton", "Previous");
    add(nextButton, "nextButton", "Next");
    add(lastButton, "lastButton", "Last");
    left += 4 * RowGap;
    add(renameButton, "renameButton", "Rename");
    add(copyButton, "copyButton", "Copy");
    add(moveButton, "moveButton", "Move");
    add(deleteButton, "deleteButton", "Delete");
    add(emailButton, "emailButton", "E-mail");
    if (m_tab == 1)
        add(printButton, "printButton", "Print");
    m_rowWidth = left;

    connect(firstButton, &QPushButton::clicked, this, &DisplayWindow::firstButton_Click);
    connect(previousButton, &QPushButton::clicked, this, &DisplayWindow::previousButton_Click);
    connect(nextButton, &QPushButton::clicked, this, &DisplayWindow::nextButton_Click);
    connect(lastButton, &QPushButton::clicked, this, &DisplayWindow::lastButton_Click);
    connect(renameButton, &QPushButton::clicked, this, &DisplayWindow::renameButton_Click);
    connect(copyButton, &QPushButton::clicked, this, &DisplayWindow::copyButton_Click);
    connect(moveButton, &QPushButton::clicked, this, &DisplayWindow::moveButton_Click);
    connect(deleteButton, &QPushButton::clicked, this, &DisplayWindow::deleteButton_Click);
    connect(emailButton, &QPushButton::clicked, this, &DisplayWindow::emailButton_Click);
    if (printButton)
        connect(printButton, &QPushButton::clicked, this, &DisplayWindow::printButton_Click);
}

DisplayWindow::~DisplayWindow() = default;

QPushButton *DisplayWindow::AddRowButton(const QString &name, const QString &caption, double left, double top)
{
    // As wide as its caption needs in the fonts at hand.
    const int textWidth = QFontMetrics(ButtonFont()).horizontalAdvance(caption);
    const int width = std::max(600, twips::fromPixelsX(textWidth) + 240);
    QPushButton *button = AddButton(this, name, caption, int(left), int(top), width, RowHeight);
    button->setFocusPolicy(Qt::TabFocus);
    TintControl(button, QPalette::Button, LightGrey);
    return button;
}

QWidget *DisplayWindow::FileDataTipLabel()
{
    return DescriptionLabel;
}

// ---- The list.

QStringList &DisplayWindow::List() const
{
    return m_tab == 1 ? PictureFiles : m_tab == 2 ? VideoFiles : AudioFiles;
}

int &DisplayWindow::Selected() const
{
    return m_tab == 1 ? SelectedPicture : m_tab == 2 ? SelectedVideo : SelectedAudio;
}

bool &DisplayWindow::OpenFlag() const
{
    return m_tab == 1 ? SingleImageOpen : m_tab == 2 ? SingleVideoOpen : SingleAudioOpen;
}

QString DisplayWindow::EntryPath(int index) const
{
    const QString entry = List().value(index);
    if (paging::IsDeleted(entry))
        return QString();
    return AlbumMode ? entry : JoinPath(CurrentFolder, entry);
}

double DisplayWindow::ChildAreaRight()
{
    const ui::Form *thumbnails = Windows().Window(AlbumWindow::Thumbnails);
    const double width = thumbnails ? thumbnails->Width() : MdiClientWidth;
    return width - 120;
}

double DisplayWindow::ChildAreaBottom()
{
    return MdiClientHeight - 60;
}

double DisplayWindow::FrameWidth() const
{
    // A child window's frame is its area's style, known before it shows.
    if (const QMdiSubWindow *sub = subWindow())
        return twips::fromPixelsX(2 * sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub));
    return isVisible() ? twips::fromPixelsX(frameGeometry().width() - width()) : 0;
}

double DisplayWindow::FrameHeight() const
{
    if (const QMdiSubWindow *sub = subWindow()) {
        const QStyle *style = sub->style();
        const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int title =
            borderStyle() == ui::border::None ? 0 : style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        return twips::fromPixelsY(title + frame);
    }
    return isVisible() ? twips::fromPixelsY(frameGeometry().height() - height()) : 0;
}

void DisplayWindow::MoveWindow(double left, double top, double width, double height)
{
    m_frameUsed = QSizeF(FrameWidth(), FrameHeight());
    // Qt sends no resize for an unchanged size: the flag would eat the next one.
    if (twips::toPixelsX(width) != twips::toPixelsX(Width()) || twips::toPixelsY(height) != twips::toPixelsY(Height()))
        IgnoreNextResize = true;
    Move(left, top, width, height);
}

// ---- Load, activation, closing.

void DisplayWindow::Form_Load()
{
    Move(0, 0);
    ShiftEscapeExit = false;
    OpenFlag() = true;
    // The search hands over one file; so does anyone setting SingleFilePath.
    m_single = OpenedFromSearch || !SingleFilePath.isEmpty();
    OpenedFromSearch = false;
    if (!SingleFilePath.isEmpty()) {
        m_shownIndex = -1;
        m_shownEntry.clear();
        FileName = SingleFilePath;
        ShowDescription();
        UpdateButtons();
        ShowFile();
        return;
    }
    // A deleted entry selected shows the next file there is.
    int index = Selected();
    if (paging::IsDeleted(List().value(index)))
        index = paging::NextEntry(List(), int(List().size()), index, true);
    ShowEntry(index);
}

void DisplayWindow::Form_Activate()
{
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow())
        thumbnails->HideHighlight();
    HelpForm = this;
    Windows().LoadHelp();
    // The thumbnails' tab may have changed meanwhile (Rename follows it).
    UpdateButtons();
    if (TourActive) {
        QPointer<DisplayWindow> alive(this);
        Windows().AgentWait(5);
        if (alive)
            Unload();
    }
}

void DisplayWindow::Form_QueryUnload(int &, int)
{
    CloseFile();
}

void DisplayWindow::Form_Unload(int &)
{
    FileDataTips.reset();
    OpenFlag() = false;
}

void DisplayWindow::Form_Resize()
{
    if (RebuildingForms || windowStateCode() == ui::state::Minimized)
        return;
    LayoutLabel();
    LayoutWork();
    // The window's own sizing is done; only the user's asks for a new fit.
    if (IgnoreNextResize) {
        IgnoreNextResize = false;
        return;
    }
    if (windowStateCode() == ui::state::Normal && m_frameUsed && *m_frameUsed != QSizeF(FrameWidth(), FrameHeight())) {
        Rewrap();
        return;
    }
    ResizeWork();
}

void DisplayWindow::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, false, false);
}

// ---- Showing an entry.

void DisplayWindow::ShowEntry(int index)
{
    if (index < 0) {
        // Nothing left to show in the list.
        m_shownIndex = -1;
        m_shownEntry.clear();
        FileName.clear();
        ShowDescription();
        UpdateButtons();
        ShowFile();
        return;
    }
    Selected() = index;
    m_shownIndex = index;
    m_shownEntry = List().value(index);
    FileName = EntryPath(index);
    ShowDescription();
    UpdateButtons();
    ShowFile();
}

void DisplayWindow::Page(int index)
{
    if (index < 0 || index == Selected())
        return;
    CloseFile();
    ShowEntry(index);
}

void DisplayWindow::UpdateButtons()
{
    const int count = int(List().size());
    const int at = Selected();
    const bool paging = !m_single;
    firstButton->setEnabled(paging && paging::FirstEntry(List(), count) >= 0
                            && paging::FirstEntry(List(), count) != at);
    previousButton->setEnabled(paging && paging::PreviousEntry(List(), count, at) >= 0);
    nextButton->setEnabled(paging && paging::NextEntry(List(), count, at) >= 0);
    lastButton->setEnabled(paging && paging::LastEntry(List(), count) >= 0 && paging::LastEntry(List(), count) != at);
    // As the thumbnails' menu: no file changes in album mode; a rename
    // works on the list entry, which a file from the search has not.
    const bool file = !FileName.isEmpty();
    renameButton->setEnabled(RenameAllowed());
    for (QPushButton *button : {copyButton, moveButton, deleteButton})
        button->setEnabled(file && !AlbumMode);
    emailButton->setEnabled(file);
    if (printButton)
        printButton->setEnabled(file);
}

void DisplayWindow::HideButtons()
{
    for (QPushButton *button : {firstButton, previousButton, nextButton, lastButton, renameButton, copyButton,
                                moveButton, deleteButton, emailButton, printButton})
        if (button)
            button->hide();
}

void DisplayWindow::LayoutLabel()
{
    PlaceControl(DescriptionLabel, 0, 0, twips::fromPixelsX(width()), LabelHeight);
    const QString text = QStringLiteral(" ") + FileNamePart(FileName);
    DescriptionLabel->setText(QFontMetrics(DescriptionLabel->font())
                                  .elidedText(text, Qt::ElideMiddle, std::max(0, DescriptionLabel->width() - 4)));
}

void DisplayWindow::ShowDescription()
{
    LayoutLabel();
    FileDataTips.reset();
    if (!ShowPopupDataFlag || FileName.isEmpty())
        return;
    FileDataTips = std::make_unique<hTooltip>();
    FileDataTips->Create(this, false);
    FileDataTips->setBackColor(0x0080C0FF);
    FileDataTips->AddTool(DescriptionLabel, BuildFileInfoText(FileNamePart(FileName), FileName), false);
}

// ---- Paging.

void DisplayWindow::firstButton_Click()
{
    Page(paging::FirstEntry(List(), int(List().size())));
}

void DisplayWindow::previousButton_Click()
{
    Page(paging::PreviousEntry(List(), int(List().size()), Selected()));
}

void DisplayWindow::nextButton_Click()
{
    Page(paging::NextEntry(List(), int(List().size()), Selected()));
}

void DisplayWindow::lastButton_Click()
{
    Page(paging::LastEntry(List(), int(List().size())));
}

// ---- The shown file's commands.

bool DisplayWindow::RenameAllowed() const
{
    // The rename window renames the selected entry of the thumbnails'
    // current tab: this window's list must be that tab.
    return !FileName.isEmpty() && !AlbumMode && !m_single && Windows().ThumbnailTab() == m_tab;
}

void DisplayWindow::renameButton_Click()
{
    if (!RenameAllowed())
        return;
    const QString entry = List().value(Selected());
    const int left = int(Left()) + 45;
    const int top = int(Top() + FrameHeight()) + RowTop + RowHeight;
    // The file is not to be in use while it is renamed, as the menu does it.
    Unload();
    filecommands::Rename(entry, left, top);
}

void DisplayWindow::copyButton_Click()
{
    if (FileName.isEmpty() || AlbumMode)
        return;
    const QPointer<DisplayWindow> alive(this);
    const filecommands::Transfer copied = filecommands::Copy(FileName);
    if (alive && copied.done && copied.intoShownFolder)
        if (CommandBar *bar = Windows().CommandBarWindow())
            bar->refreshButton_Click();
}

void DisplayWindow::moveButton_Click()
{
    RemoveShownFile([](const QString &path) { return filecommands::Move(path).done; });
}

void DisplayWindow::deleteButton_Click()
{
    RemoveShownFile(filecommands::Delete);
}

void DisplayWindow::RemoveShownFile(const std::function<bool(const QString &)> &remove)
{
    if (FileName.isEmpty() || AlbumMode)
        return;
    const QPointer<DisplayWindow> alive(this);
    // What is shown now: the chooser waits without modality meanwhile.
    const QString shown = FileName;
    const int index = m_shownIndex;
    const QString entry = m_shownEntry;
    CloseFile();
    const bool removed = remove(shown);
    if (!alive)
        return;
    if (removed)
        ShowNextAfterRemoval(index, entry);
    else
        ShowFile();
}

void DisplayWindow::ShowNextAfterRemoval(int index, const QString &entry)
{
    Thumbnails *thumbnails = Windows().ThumbnailsWindow();
    if (thumbnails)
        thumbnails->HideHighlight();
    if (m_single) {
        Unload();
        return;
    }
    // The entry stays as a deleted one, so counts and pages keep their
    // places; its cell shows it at once. The thumbnails' selection may have
    // moved on meanwhile: the entry is the one shown, never the selected one.
    if (thumbnails)
        thumbnails->RemoveEntry(m_tab, index, entry);
    else if (index >= 0 && index < List().size() && List()[index] == entry)
        List()[index].clear();
    const int count = int(List().size());
    int next = paging::NextEntry(List(), count, index);
    if (next < 0)
        next = paging::PreviousEntry(List(), count, index);
    if (next < 0) {
        Unload();
        return;
    }
    ShowEntry(next);
}

void DisplayWindow::emailButton_Click()
{
    if (!FileName.isEmpty())
        filecommands::Email(FileName);
}

void DisplayWindow::printButton_Click()
{
    if (!FileName.isEmpty())
        filecommands::Print(FileName);
}

} // namespace quorvane
