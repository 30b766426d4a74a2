#include "quorvane/RenameFile.h"

#include "common/CaptionTable.h"
#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/FileSteps.h"
#include "quorvane/core/MediaModule.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cerrno>

namespace quorvane {

namespace {

constexpr int Exclamation = 48;

// The list and selected entry of a tab.
QStringList &ListOf(int tab)
{
    return tab == 2 ? VideoFiles : tab == 3 ? AudioFiles : PictureFiles;
}

int SelectedOf(int tab)
{
    return tab == 2 ? SelectedVideo : tab == 3 ? SelectedAudio : SelectedPicture;
}

QString RefusalOf(int error)
{
    switch (error) {
    case EEXIST:
    case ENOTEMPTY: return QStringLiteral("A file by that name already exists.");
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return QStringLiteral("The file is write protected.");
    default: return QStringLiteral("The file could not be renamed.");
    }
}

} // namespace

RenameFile::RenameFile()
{
    SetUpFixedWindow(this, QStringLiteral("RenameFile"), QStringLiteral(" Rename File"), ui::border::FixedDialog,
                     DesignWidth, DesignHeight);
    setMdiChild(true);

    FileName = AddTextBox(this, QStringLiteral("FileName"), 120, 120, 4560, 315);

    okButton = AddButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 2280, 555, 1125);
    cancelButton = AddButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 3555, 555, 1125);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &RenameFile::okButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &RenameFile::cancelButton_Click);
    setTabOrder(FileName, okButton);
    setTabOrder(okButton, cancelButton);
}

RenameFile::~RenameFile() = default;

void RenameFile::Form_Load()
{
    // Inside the main window's area the frame comes round the fixed inner size.
    if (QMdiSubWindow *sub = subWindow())
        sub->adjustSize();
    PaintDialog(this, {okButton, cancelButton});
    Move(RenameLeft, RenameTop);
    FileName->setText(FileNamePart(SourceFile));
    SelectAllText(FileName);
}

void RenameFile::okButton_Click()
{
    const int tab = Windows().ThumbnailTab();
    QStringList &list = ListOf(tab);
    const int index = SelectedOf(tab);
    const QString newName = FileName->text();
    if (AlbumMode || index < 0 || index >= list.size() || list[index].isEmpty()) {
        IgnoreNextEnter = true;
        Unload();
        return;
    }
    const QString oldName = list[index];
    if (newName == oldName) {
        IgnoreNextEnter = true;
        Unload();
        return;
    }
    if (!filesteps::ValidFileName(newName)) {
        ShowMessage(QStringLiteral("The file name is not valid."), Exclamation);
        return;
    }
    const QString oldPath = JoinPath(CurrentFolder, oldName);
    const QString newPath = JoinPath(CurrentFolder, newName);
    const filesteps::Outcome renamed = filesteps::renameFile(oldPath, newPath);
    if (!renamed.ok) {
        qCWarning(lcFiles) << "the file" << oldPath << "was not renamed:" << renamed.reason;
        ShowMessage(RefusalOf(renamed.error), Exclamation);
        return;
    }
    // The file is renamed: a caption that cannot follow stays under the old name.
    if (!renameCaption(captionKeyOf(oldPath), captionKeyOf(newPath)))
        qCWarning(lcFiles) << "the caption of" << oldPath << "stayed under its old name";
    list[index] = newName;
    SourceFile = newPath;
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow())
        thumbnails->ShowRenamedEntry(tab, index);
    IgnoreNextEnter = true;
    Unload();
}

void RenameFile::cancelButton_Click()
{
    IgnoreNextEnter = true;
    Unload();
}

void RenameFile::Form_KeyDown(int &keyCode, int &shift)
{
    if (EnterPressesOkOrCancel(
            this, keyCode, shift, cancelButton, [this] { okButton_Click(); }, [this] { cancelButton_Click(); }))
        return;
    Services().HandleShortcutKey(this, keyCode, shift, false, false);
}

} // namespace quorvane
