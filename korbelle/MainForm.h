#pragma once
// The paint program's main window " Korbelle": a frame whose child-window
// area holds the picture windows. Around the area lie its menu bar (File,
// Edit, Image, Effects, Window, Help), the top bar with the current tool's
// option strip and the pointer coordinates, the left bar with the tool
// buttons, the right bar with the colour and swatch panels and the picture
// information, and the bottom bar with the processing indicator.
//
// Its load restores the stored placement, docks the tool panel's strips
// (PrepareGui.h), selects the start tools, unloads the splash and lets the
// hand-over window run the start command; its closing closes every picture
// window (stopping at the first whose user keeps it), stores the placement
// and closes the data file.
#include "korbelle/FileDialog.h"
#include "korbelle/core/PictureWriter.h"
#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMdiArea;
class QMenu;
class QMenuBar;
class QTimer;
class WorkAreaInfo;

namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

namespace korbelle {

class ColorPanel;
class EditMenu;
class SwatchPanel;
class ImageMenu;

class frmMonitor;
class PictureWindow;

class MainForm : public ui::Form {
    Q_OBJECT
public:
    static constexpr int ToolButtonCount = 15;

    MainForm();
    ~MainForm() override;

    // The program's main window while it exists, else null.
    static MainForm *instance();

    // ---- Menus.
    QMenuBar *MenuBar;
    QMenu *File, *Edit, *Image, *Effects, *Window, *Help;
    // The Edit and Image menus' items and commands.
    EditMenu *EditCommands = nullptr;
    ImageMenu *ImageCommands = nullptr;
    QAction *NewImage, *FileOpen, *Close, *mnuIcon, *Save, *SaveAs, *Quorvane, *Splash, *Exit;
    QAction *ArrHorizontal, *ArrVertival, *Cascade;
    QAction *AboutQuorvane;

    // ---- Panels (pixel scale) and what they hold.
    ui::PictureBox *TopBar;
    ui::PictureBox *CoordsInfo;
    std::unique_ptr<ui::LabelControl> lblCoords, lblArea;
    ui::PictureBox *LeftBar;
    std::array<ui::PictureBox *, ToolButtonCount> Cmd{};
    ui::PictureBox *RightBar;
    ui::PictureBox *ColorsBg;   // the colour and swatch panels
    ui::PictureBox *SwatchesBg; // the colour panel
    ui::PictureBox *Picture3;   // the swatch panel
    // What the two panels hold and do.
    std::unique_ptr<ColorPanel> Colors;
    std::unique_ptr<SwatchPanel> Swatches;
    std::vector<ui::PictureBox *> SplitH; // 0: the information frame's separator
    QGroupBox *InfoFrame;
    QLabel *iType, *IWidth, *IHeight, *IBits;
    ui::PictureBox *ProcessBg;
    ui::PictureBox *Process;
    std::unique_ptr<ui::LabelControl> lblProcessing;
    // The client area, which holds the picture windows.
    QMdiArea *MdiClient;
    // The work area and its changes.
    WorkAreaInfo *SysInfo;
    // The effect programs' file list (filled with the Effects menu).
    QListWidget *lstEffects;
    QTimer *CoordsTimer;

    // ---- State.
    int LastWindowState = 0; // the state the last resize saw: 0 normal, 1 minimised, 2 maximised
    int NormalHeight = 0;    // outer size in the normal state, twips
    int NormalWidth = 0;
    int OpenFilterIndex = 0;                      // the open dialog's file type last chosen
    WriteFormat SaveFormat = WriteFormat::Bmp;    // the format of the next save
    std::unique_ptr<FileDialog> ActiveFileDialog; // the open or save dialog while it runs

    // The hand-over window (owned by the start-up), shown at the end of the load.
    void setMonitor(frmMonitor *monitor) { m_monitor = monitor; }
    // This start's own command, which the hand-over window runs first.
    void setStartCommand(const QString &command) { m_startCommand = command; }
    // Ends the program with an exit code; tests put a recorder here.
    std::function<void(int)> EndProgram;

    // The panels' keys: F2 minimises the main window, any other key goes to
    // CloseOnEscape with it (Esc closes it, and with it the program).
    void HandlePanelKey(int keyCode, int shift);
    // A tool button was clicked.
    void Cmd_Click(int index);
    // The File menu opens: its items enabled and ticked by the state now.
    void File_Click();
    // The menu items of this window.
    void Close_Click();
    void Exit_Click();
    void Quorvane_Click();
    void Splash_Click();
    void ArrHorizontal_Click();
    void ArrVertival_Click();
    void Cascade_Click();
    void AboutQuorvane_Click();
    // The File menu's picture commands.
    void NewImage_Click();
    void FileOpen_Click();
    void mnuIcon_Click();
    void Save_Click();
    void SaveAs_Click();

    // ---- Saving (MainFormFileMenu.cpp), for the File menu and the picture
    // windows' close question.
    enum class SaveResult { Saved, Cancelled, Failed };
    // Save: the picture's own file in its own format. A picture without a
    // file, or whose file's format the writer cannot write, goes to Save As
    // (proposing the name with ".bmp" for its extension); the old file is
    // left as it was. A failure is reported when asked to; `reason` (when
    // given) receives why the picture was not written, as the report gives it.
    SaveResult SavePicture(PictureWindow &window, bool reportFailure, QString *reason = nullptr);
    // Save As: a name from the save dialog, the replace question for another
    // file that exists, then the writing.
    SaveResult SaveAsPicture(PictureWindow &window, const QString &proposedName, bool reportFailure,
                             QString *reason = nullptr);
    // Writes the picture to the path in SaveFormat; on success the window
    // names the file (caption, name, file) and is unchanged, on failure
    // nothing of it changes.
    SaveResult WritePicture(PictureWindow &window, const QString &path, bool reportFailure, QString *reason = nullptr);
    // The path chosen in the save dialog, or empty. The dialog proposes the
    // window's file (or `proposed`); a name without a dot gets the
    // extension of SaveFormat; SaveFormat then follows the name.
    QString GetSaveName(const QString &title, const QString &filters, PictureWindow *window,
                        const QString &proposed = QString());
    // The path chosen in the open dialog, or empty.
    QString GetOpenName(const QString &title, const QString &filter, const QString &initialName);

    // Places CoordsInfo at the right end of the top bar, never over the
    // current tool's strip.
    void PlaceCoordsInfo();
    // The work area changed: a window larger than it is fitted into it.
    void FitToWorkArea();
    // The client area's size, twips.
    int ScaleWidthTwips() const;
    int ScaleHeightTwips() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    void BuildPanels();
    void BuildRightBar();
    void LayOut();
    void RestoreWindowPlacement();
    void MeasureTitleBar();
    void SavePlacement();
    void UnloadOtherWindows();
    void FillWindowList();
    void Tile(bool rows);
    // A chosen file's folder becomes the dialogs' folder (and "KorbelleFolder").
    void RememberFolder(const QString &path);

    frmMonitor *m_monitor = nullptr;
    QString m_startCommand;
    QList<QAction *> m_windowList;
};

} // namespace korbelle
