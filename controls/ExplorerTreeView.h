#pragma once
// The folder tree in which the windows of the three programs pick a folder.
// Its roots are the user's Desktop folder, the Documents folder and every
// drive (mounted volume) of the file-system object `FileSystem`, in that
// order; below them lie the folders of the disk. Folders are read one level
// ahead of what the user has opened, so a node shows an expander exactly when
// its folder has sub-folders.
//
// The host reads and sets one value, the selected folder (`Path`), and hears
// NodeClick whenever the user picks a node or `Path` selects one. Nodes on the
// way from the root to the selected node show their on-the-path picture.
//
// A node's key is its folder's path exactly as the file system writes it,
// ending with "/"; `Path` is made from the keys, never from the texts shown,
// and compares paths exactly (case counts). Keys are unique below each root;
// the same folder may lie under two roots (the Desktop folder is also a folder
// of its drive, a volume mounted inside another is also a folder of it).
//
// After SetUpdateFlag (the programs call it when folders or drives change)
// the next `Path` assignment or Refresh builds the tree again.
#include "platform/ui/UserControl.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTreeWidgetItem>
#include <memory>
#include <vector>

class Drive;
class ExplorerTreeView;
class FolderTreeWidget;

// One node of the tree: its key, its text, its picture numbers (the normal
// one and the one shown while it is selected) and its tag, which is empty
// until the node's children have been given their own children ("E").
class FolderNode : public QTreeWidgetItem {
public:
    enum class Kind { Desktop, Documents, Drive, Folder };

    FolderNode(Kind kind, QString key, const QString &text, int image, int selectedImage, int driveType = 0);

    const QString &Key() const { return m_key; }
    QString Text() const { return text(0); }
    Kind kind() const { return m_kind; }
    int driveType() const { return m_driveType; }
    int Image() const { return m_image; }
    void setImage(int number);
    int SelectedImage() const { return m_selectedImage; }
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    bool Expanded() const { return isExpanded(); }
    bool Checked() const { return m_checked; }
    FolderNode *Parent() const;
    FolderNode *Child(int index) const;
    // The child whose key is `key`, or null.
    FolderNode *ChildByKey(const QString &key) const;
    // The texts from the root down, joined by the tree's path separator.
    QString FullPath() const;

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

private:
    ExplorerTreeView *owner() const;

    QString m_key;
    QString m_tag;
    Kind m_kind;
    int m_driveType;
    int m_image;
    int m_selectedImage;
    bool m_checked = false;
};

class ExplorerTreeView : public ui::UserControl {
    Q_OBJECT
public:
    explicit ExplorerTreeView(QWidget *parent = nullptr);
    ~ExplorerTreeView() override;

    // Of the control: 0 flat, 1 3-D; 0 no border, 1 fixed single. The setters
    // of numbered choices answer false (invalid property value) and change
    // nothing for a number that is none of them.
    int Appearance() const { return m_appearance; }
    bool setAppearance(int value);
    int BorderStyle() const { return m_borderStyle; }
    bool setBorderStyle(int value);

    // Of the tree.
    bool Checkboxes() const { return m_checkboxes; }
    void setCheckboxes(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    QFont Font() const;
    void setFont(const QFont &font);
    bool FullRowSelect() const { return m_fullRowSelect; }
    void setFullRowSelect(bool on);
    // Hides the selection while the tree has no focus.
    bool HideSelection() const { return m_hideSelection; }
    void setHideSelection(bool on);
    // Underlines the node under the mouse.
    bool HotTracking() const { return m_hotTracking; }
    void setHotTracking(bool on);
    // 0 automatic (a click on the selected node or F2 edits its text), 1 manual (StartLabelEdit only).
    int LabelEdit() const { return m_labelEdit; }
    bool setLabelEdit(int value);
    // 0 tree lines (no expanders at the roots), 1 root lines.
    int LineStyle() const { return m_lineStyle; }
    bool setLineStyle(int value);
    // The pointer over the tree: 0 default, 1 to 15 the standard pointers, 99 MouseIcon.
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    int MousePointer() const { return m_mousePointer; }
    bool setMousePointer(int value);
    // The tree's path separator of FullPath (stored; no member in the original interface).
    const QString &PathSeparator() const { return m_pathSeparator; }

    // Replaces the node pictures (element 0 is picture 1); not stored.
    void setImageList(const QList<QPixmap> &pictures);

    // The selected node's folder: no final "/" but for "/" itself; "" when no node is selected.
    QString Path() const;
    // Shows and selects a folder: walks down from the root it lies under,
    // filling and expanding each node on the way, selects the deepest node
    // found and raises NodeClick once. A folder that does not exist selects
    // "/"; a drive's path that is no folder (a CD drive holding an audio
    // disc) selects its drive. Setting the folder already shown does nothing.
    void setPath(const QString &NewPath);

    // The window handle of the inner tree, not of the control.
    QString hwnd() const;

    // Removes every node.
    void Clear();
    void StartLabelEdit();
    void SetUpdateFlag() { m_updatePending = true; }
    // With an update pending, builds the tree again and returns to the same folder; else nothing.
    void Refresh();
    // After a change on the disk: reads again the folders whose sub-folders
    // show (and the drives), puts the folders made since in their places and
    // takes away those gone. Nothing else moves: the selection, what is
    // open and the rows in view stay. Should the selected folder be gone,
    // the nearest folder above it is selected (NodeClick).
    void RefreshShownFolders();

    // Events besides Click, DblClick, KeyDown, KeyPress, KeyUp, MouseDown,
    // MouseMove and MouseUp of the surface widget (raised for the inner
    // tree, positions in the control's scale).
    ui::Event<int &, QString &> AfterLabelEdit; // Cancel, NewString
    ui::Event<int &> BeforeLabelEdit;           // Cancel
    ui::Event<FolderNode *> Collapse;
    ui::Event<FolderNode *> Expand;
    ui::Event<FolderNode *> NodeClick;
    ui::Event<FolderNode *> NodeCheck;

    // State, for hosts and tests.
    QTreeWidget *TV() const;
    bool UpdatePending() const { return m_updatePending; }
    const QString &CurrentPath() const { return m_currentPath; }
    const QString &DesktopPath() const { return m_desktopPath; }
    const QString &MyDocumentsPath() const { return m_myDocumentsPath; }
    const std::vector<FolderNode *> &OnPathNodes() const { return m_onPathNodes; }
    FolderNode *SelectedItem() const;
    int RootCount() const;
    FolderNode *Root(int index) const;
    QPixmap picture(int number) const;
    QIcon nodeIcon(int image, int selectedImage) const;

    // A drive's picture and label by its type.
    struct DriveLook {
        int picture;
        QString label;
    };
    static DriveLook DriveLookOf(const Drive &drive);
    // A label in title case: first letter and every letter after a blank upper case, the rest lower.
    static QString TitleCase(const QString &label);
    // The text of a drive node: the mount point, two blanks and the label in parentheses.
    static QString DriveText(const QString &key, const QString &label);
    // A folder as a node key: absolute, without "." and ".." steps, ending with "/".
    static QString FolderKey(const QString &path);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    int onKeyPress(int keyAscii) override;

private:
    friend class FolderTreeWidget;
    friend class FolderTreeDelegate;
    friend class FolderNode;

    // Building and navigation (ExplorerTreeViewNavigation.cpp).
    void BuildTree();
    bool AddRoot(FolderNode *root);
    void AddDriveNode(const QString &key, int picture, const QString &label, int driveType);
    bool AddSubfolders(FolderNode *node);
    bool FillAhead(FolderNode *node);
    bool syncChildren(FolderNode *node, bool &removed);
    void syncDrives(bool &removed);
    void forgetBranch(FolderNode *node);
    bool visitOnWalk(FolderNode *node);
    FolderNode *rootFor(const QString &path) const;
    bool isDriveKey(const QString &key) const;
    void nodeExpanded(FolderNode *node);
    void nodeCollapsed(FolderNode *node);
    void nodeClicked(FolderNode *node);
    void select(FolderNode *node);
    int normalPicture(const FolderNode *node) const;
    int onPathPicture(const FolderNode *node) const;

    void applyBorder();
    void applyPointer();
    void applyEditTriggers();
    void repaintNodes();
    QPointF unitsOf(QPoint viewportPixel) const;

    FolderTreeWidget *m_tree;
    QList<QPixmap> m_pictures;
    mutable QHash<int, QIcon> m_icons;
    std::vector<FolderNode *> m_onPathNodes;
    // The folders whose sub-folders are on show, told to the folder watch so
    // that a change in them reaches the program (which then sets the update flag).
    QSet<QString> m_watchedFolders;
    void watchFolder(const QString &key, bool on);
    void unwatchAll();
    QString m_desktopPath;
    QString m_myDocumentsPath;
    QString m_currentPath;
    bool m_updatePending = false;
    quint64 m_generation = 0; // counts the rebuilds: nodes of an earlier one are gone

    int m_appearance = 1;
    int m_borderStyle = 1;
    bool m_checkboxes = false;
    bool m_fullRowSelect = false;
    bool m_hideSelection = true;
    bool m_hotTracking = false;
    int m_labelEdit = 0;
    int m_lineStyle = 1;
    QPixmap m_mouseIcon;
    int m_mousePointer = 0;
    QString m_pathSeparator;
};
