#pragma once
// The paint program's own open and save dialog " Save As...": a folder tree,
// the files of the chosen folder that match the chosen type, the name box
// with the names typed before, the type list, the Desktop and Documents
// tiles and, for saving, the JPEG compression. Callers reach it through
// FileDialog (FileDialog.h); MakeSaveDialogFileDialog gives that face over
// this window. The rules without the window are in core/DialogFilters.h.
#include "korbelle/FileDialog.h"
#include "korbelle/core/DialogFilters.h"
#include "platform/ui/Form.h"

#include <array>

class Ciferra;
class ExplorerTreeView;
class FolderNode;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace korbelle {

class SaveDialog : public ui::Form {
    Q_OBJECT
public:
    SaveDialog();
    ~SaveDialog() override;

    // In: the entry to select, 0-based; "O" open or "S" save; the filter
    // text; the name to propose (out: the accepted name, empty after
    // Cancel); the first folder.
    int FilterIndex = 0;
    QString DialogType;
    QString Filter;
    QString FileName;
    QString FilePath;

    void SetFilter();
    void SetFilterIndex();
    void SetFileName();
    // Shows FilePath in the tree ("/" when it is empty).
    void SetPath();
    // Save is pressed only on a name that is not empty and does not start
    // with "."; else Cancel is the default.
    void SetButton();
    // The dialog made ready to open or to save from, not yet shown.
    void PrepareOpen();
    void PrepareSave();
    // Prepares and shows the dialog modally; returns when it closes.
    void ShowOpen();
    void ShowSave();

    // The folder shown, as the tree has it.
    QString CurrentFolder() const;
    // The shortcut tiles' folders: 0 Desktop, 1 Documents.
    const std::array<QString, 2> &SpecialFolders() const { return m_specialFolders; }
    bool LocationRaised(int n) const;
    // The pattern of the type selected (empty for none).
    QString SelectedPattern() const;

    ExplorerTreeView *FolderTree;
    QLabel *CurrentPath;
    QListWidget *File1;
    QLabel *FileCount;
    QLabel *Label5; // "File count:"
    QComboBox *InputFileName;
    QLabel *Label2; // "File name:"
    QComboBox *FileType;
    QLabel *Label3; // "Save as type:" / "Files of type:"
    QLabel *Label1; // "Save in:" / "Open from:"
    QPushButton *saveButton;
    QPushButton *cancelButton;
    QLabel *Label4; // "JPEG compression ratio:"
    Ciferra *CompressionNumber;
    QScrollBar *CompressionScroll;
    QFrame *SpecialLocations;
    std::array<QFrame *, 3> Location{};   // 1 Desktop, 2 Documents
    std::array<QLabel *, 3> LocPicture{}; // their icons
    std::array<QLabel *, 3> LocCaption{}; // " Desktop", "My Documents"

    void saveButton_Click();
    void cancelButton_Click();
    void Location_Click(int n);
    // A type selected, by the user or the dialog.
    void FileType_Click();
    void RefreshFileList();
    void ApplyTypeExtension();
    void HighlightLocation(int n);
    void UnhighlightLocation(int n);

    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Form_KeyDown(int &keyCode, int &shift) override;
    void Form_KeyUp(int &keyCode, int &shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FolderTree_NodeClick(FolderNode *node);
    void SelectType(int position);
    void EnableCompression(bool on);
    void ShowCompressionRow(bool on);
    void AddNameToHistory(const QString &name);
    void FitHeightBelow(const QWidget *control, int twips);

    DialogFilter m_filter;
    NameHistory m_history;
    std::array<QString, 2> m_specialFolders;
    bool m_firstActivation = true;
    bool m_syncingCompression = false;
};

// The open and save dialog face over the window: each object loads the
// window when it is made and unloads it when it goes.
std::unique_ptr<FileDialog> MakeSaveDialogFileDialog();

} // namespace korbelle
