#pragma once
// The media search window of the album and the player program: a name or
// part of one, one of 21 file types, a drive and folder in a folder tree and
// whether subfolders are searched; Start lists the files found, sorted by
// path, and a chosen one is opened by the program. A folder on a CD drive
// that holds an audio CD lists the disc's tracks at once instead.
//
// The window is loaded once and afterwards only hidden and shown; it
// unloads when the program closes. The two programs lay its controls out a
// little differently (FindFilesLayout) and differ in the steps the protected
// hooks below take; everything else is here.
//
// Drives are mounted volumes: the drive of a folder is the one whose path is
// the longest leading part of it. An audio CD is not mounted; its drive is
// shown by its device and its tracks are listed by their track addresses
// (common/CDAudio.h), which stand for the track files of a disc.
#include "platform/ui/Form.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <memory>

class BalloonTips;
class Drive;
class ExplorerTreeView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SearchResultList;
namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

// The controls that take the focus.
enum class SearchControl { FileName, FileType, FolderTree, Check1, FileList, startButton, stopButton, Picture1 };

// Where the controls lie, in twips (left, top, width, height), and the
// window's inner size.
struct FindFilesLayout {
    QSizeF client;
    QRectF Label1, FileName, Label2, FileType, startButton, stopButton, Label3, FolderTree, Label5, Label6, Check1,
        dName, Label4, FileList, Count1, Count2, Count3, Picture1;
    // The focus order of the controls.
    QList<SearchControl> tabOrder;

    // The album program's window (inner size 5550 by 5715 twips) and the
    // player program's (5550 by 5955: the tree and the results lie lower,
    // the result list is taller).
    static FindFilesLayout Album();
    static FindFilesLayout Player();
};

class FindFilesWindow : public ui::Form {
    Q_OBJECT
public:
    explicit FindFilesWindow(const FindFilesLayout &layout);
    ~FindFilesWindow() override;

    // The controls.
    std::unique_ptr<ui::LabelControl> Label1, Label2, Label3, Label4, Label5, Label6, dName, Count1, Count2, Count3;
    QLineEdit *FileName;
    QComboBox *FileType;
    QPushButton *startButton;
    QPushButton *stopButton;
    ExplorerTreeView *FolderTree;
    QCheckBox *Check1;
    SearchResultList *FileList;
    ui::PictureBox *Picture1;
    std::unique_ptr<BalloonTips> BalloonOCX;
    // The full paths of the results (track addresses for a CD's tracks);
    // line i of FileList stands for entry i.
    QStringList HoldList;

    // The window's state.
    QString StartFolder;       // the folder the next search starts in
    QString DefaultFolderPath; // the setting "DefaultFolder" read at load
    QString TypePatterns;      // the patterns of the last search's type
    bool AudioCdSelected = false;
    bool BalloonHelpShown = false;
    bool MovedAside = false;

    void Form_Activate() override;

    // The handlers.
    void startButton_Click();
    void stopButton_Click();
    void FileList_DblClick();
    void FileList_GotFocus();
    void FolderTree_NodeClick();
    void FolderTree_DblClick();
    void FolderTree_GotFocus();
    void FileName_GotFocus();
    void FileName_Change();
    void FileName_KeyPress(int &keyAscii);
    void FileType_Click();
    void FileType_GotFocus();
    void Check1_Click();
    void Check1_GotFocus();
    void Picture1_GotFocus();

    // The button Enter presses: startButton or stopButton.
    QPushButton *defaultButton() const { return m_defaultButton; }
    // A search is running.
    bool searching() const { return m_searching; }

    // The setting "DefaultFolder", or the user's pictures folder when it has none.
    static QString DefaultFolderSetting();
    // The setting "SearchSubfolders": anything but "False" (in any case) reads true.
    static bool SubfoldersSetting();
    // The folder holds an ordinary file whose name does not begin with ".".
    static bool HoldsOrdinaryFile(const QString &folder);
    // A result that can still be opened: a regular file whose name does not
    // begin with "." (no hidden file).
    static bool IsOrdinaryFile(const QString &path);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &keyCode, int &shift) override;

    // ---- Where the two programs differ.

    // Places the window as it loads.
    virtual void PlaceAtLoad() {}
    // The keys of the window (after Enter has pressed the default button).
    virtual void HandleKey(int &keyCode, int &shift)
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    // The activation's first steps (after the hourglass), and the steps
    // after the folder tree has its folder again, before the balloon help.
    virtual void ActivationStarting() {}
    virtual void ActivationFolderSet() {}
    // Whether balloon help is switched on in the options.
    virtual bool PopupHelpOn() const { return false; }
    // Before the disc in a CD drive is read: closes the program's multimedia devices.
    virtual void BeforeCdDriveRead(const std::shared_ptr<Drive> &drive);
    // What closing (hiding) stores, after a running search was told to stop.
    virtual void StoreOnHide() {}
    // A step of Start before the result lists are emptied.
    virtual void SearchStarting() {}
    // Opens the selected result (SelectedResultPath).
    virtual void ShowSelectedFile() = 0;
    // The title of the window's messages, and how they are shown.
    virtual QString MessageTitle() const = 0;
    virtual void ShowSearchMessage(const QString &text, int buttons);

    // The full path of the result on the selected line of FileList; empty
    // when no line is selected or no result stands for it.
    QString SelectedResultPath() const;
    // Registers the balloon tips of the controls.
    void SetBalloonHelp();
    // Makes `button` the one Enter presses.
    void setDefaultButton(QPushButton *button);
    // The drive a folder lies on (the longest path leading to it); null for none.
    static std::shared_ptr<Drive> DriveOfFolder(const QString &folder);
    // The length of that drive's path without its final "/" ("/" gives 0):
    // what a shortened path keeps of its start.
    static int DriveLength(const QString &folder);

private:
    void placeControls(const FindFilesLayout &layout);
    void setTabOrder(const QList<SearchControl> &order);
    QWidget *control(SearchControl which) const;
    bool folderStillThere(const QString &folder) const;
    void listResults();
    void listCdTracks(const std::shared_ptr<Drive> &drive);
    void fitFrameToClient();

    QSizeF m_client;
    QPushButton *m_defaultButton = nullptr;
    bool m_searching = false;
    bool m_startAgain = false;
    bool m_revealFolder = false;
    // The CD drive of the selected folder while AudioCdSelected.
    std::shared_ptr<Drive> m_cdDrive;
};
