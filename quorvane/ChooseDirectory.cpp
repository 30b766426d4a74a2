#include "quorvane/ChooseDirectory.h"

#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/FileSteps.h"
#include "quorvane/core/MediaModule.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace quorvane {

namespace {

constexpr int Exclamation = 48;
// The tree's height with and without the file name below it.
constexpr int TreeHeightWithName = 3930;
constexpr int TreeHeightAlone = 4530;

bool IsFolder(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isDir();
}

} // namespace

ChooseDirectory::ChooseDirectory()
{
    SetUpFixedWindow(this, QStringLiteral("ChooseDirectory"), QStringLiteral(" Choose Directory"),
                     ui::border::FixedDialog, DesignWidth, DesignHeight);
    setMdiChild(true);

    FolderTree = new ExplorerTreeView(this);
    FolderTree->setObjectName(QStringLiteral("FolderTree"));
    FolderTree->initNew();
    // A folder is picked here, not renamed: a slow second click on the
    // selected row opens no editor for a name that would change nothing.
    FolderTree->setLabelEdit(1);
    PlaceControl(FolderTree, 120, 120, 4455, TreeHeightAlone);
    FolderTree->DblClick.connect([this] { okButton_Click(); });

    Label1 = std::make_unique<ui::LabelControl>(this);
    Label1->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    Label1->setBackOpaque(false);
    // Low on the gradient, where it is dark.
    Label1->setForeColor(RGB(255, 255, 255));
    Label1->move(120, 4125, 4455, 225);

    TargetFileName = AddTextBox(this, QStringLiteral("TargetFileName"), 120, 4365, 4455, 315);

    okButton = AddButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 2175, 4845, 1155);
    cancelButton = AddButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 3420, 4845, 1155);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &ChooseDirectory::okButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &ChooseDirectory::cancelButton_Click);
    setTabOrder(FolderTree, TargetFileName);
    setTabOrder(TargetFileName, okButton);
    setTabOrder(okButton, cancelButton);
}

ChooseDirectory::~ChooseDirectory() = default;

void ChooseDirectory::Form_Load()
{
    ChooseDirectoryOpen = true;
    // Inside the main window's area the frame comes round the fixed inner size.
    if (QMdiSubWindow *sub = subWindow())
        sub->adjustSize();
    PaintDialog(this, {okButton, cancelButton});
}

void ChooseDirectory::CentreInMainArea()
{
    if (MdiClientWidth <= 0 || MdiClientHeight <= 0 || !subWindow()) {
        centreOnScreen();
        return;
    }
    Move(std::max(0.0, (MdiClientWidth - Width()) / 2), std::max(0.0, (MdiClientHeight - Height()) / 2));
}

void ChooseDirectory::Display(const QString &folder, const QString &mode)
{
    Windows().UnloadWindow(AlbumWindow::RenameFile);
    Windows().SuspendThumbnailWheel();
    DirectoryCancelled = true;

    const bool copy = mode == QLatin1String("Copy");
    const bool move = mode == QLatin1String("Move");
    m_mode = copy ? QStringLiteral("Copy") : move ? QStringLiteral("Move") : QStringLiteral("Show");
    const bool named = copy || move;
    setCaption(copy   ? QStringLiteral(" Select Directory (Copy)")
               : move ? QStringLiteral(" Select Directory (Move)")
                      : QStringLiteral(" Choose Directory"));
    Label1->setCaption(copy   ? QStringLiteral("File name after copy:")
                       : move ? QStringLiteral("File name after move:")
                              : QString());
    Label1->setVisible(named);
    TargetFileName->setVisible(named);
    TargetFileName->setText(named ? quorvane::TargetFileName : QString());
    PlaceControl(FolderTree, 120, 120, 4455, named ? TreeHeightWithName : TreeHeightAlone);

    FolderTree->setPath(folder);
    if (FolderNode *selected = FolderTree->SelectedItem())
        FolderTree->TV()->scrollToItem(selected);
    CentreInMainArea();
    Show(false);
    if (named) {
        TargetFileName->setFocus();
        SelectAllText(TargetFileName);
    } else {
        FolderTree->setFocus();
    }
}

void ChooseDirectory::okButton_Click()
{
    const QString folder = FolderTree->Path();
    if (!IsFolder(folder)) {
        ShowMessage(QStringLiteral("The selected folder is missing or invalid"), Exclamation);
        return;
    }
    const bool named = m_mode != QLatin1String("Show");
    const QString name = TargetFileName->text();
    if (named && !filesteps::ValidFileName(name)) {
        ShowMessage(QStringLiteral("The file name is not valid."), Exclamation);
        return;
    }
    ChosenFolder = folder;
    if (named)
        quorvane::TargetFileName = name;
    DirectoryCancelled = false;
    Unload();
}

void ChooseDirectory::cancelButton_Click()
{
    Unload();
}

void ChooseDirectory::Form_Activate()
{
    HelpForm = this;
    if (TourActive) {
        Windows().AgentWait(3);
        Unload();
    }
}

void ChooseDirectory::Form_QueryUnload(int &, int)
{
    ChooseDirectoryOpen = false;
}

void ChooseDirectory::Form_KeyDown(int &keyCode, int &shift)
{
    // Enter while a node's text is edited belongs to the tree.
    if (keyCode == vk::Return && shift == 0 && qobject_cast<QLineEdit *>(focusWidget())
        && FolderTree->isAncestorOf(focusWidget()))
        return;
    if (EnterPressesOkOrCancel(
            this, keyCode, shift, cancelButton, [this] { okButton_Click(); }, [this] { cancelButton_Click(); }))
        return;
    Services().HandleShortcutKey(this, keyCode, shift, true, true);
}

} // namespace quorvane
