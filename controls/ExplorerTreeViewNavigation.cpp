// The folder tree's building, filling ahead, walking to a path and marking
// of the selected path.
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"

#include "controls/FolderListing.h"
#include "controls/FolderTreePictures.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/FolderWatch.h"
#include "platform/ui/Pointers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

namespace {

QString withSlash(QString path)
{
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool folderExists(const QString &path)
{
    if (FileSystem)
        return FileSystem->FolderExists(path);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool sortsBefore(const QString &a, const QString &b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// The last component of a folder key ("/a/b/" gives "b").
QString nameOf(const QString &key)
{
    const QString path = key.chopped(1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

void ExplorerTreeView::BuildTree()
{
    Clear();
    auto *desktop = new FolderNode(FolderNode::Kind::Desktop, m_desktopPath, QStringLiteral("Desktop"),
                                   treepicture::Desktop, treepicture::DesktopSelected);
    if (AddRoot(desktop))
        AddSubfolders(desktop);
    auto *documents = new FolderNode(FolderNode::Kind::Documents, m_myDocumentsPath, QStringLiteral("My Documents"),
                                     treepicture::Documents, treepicture::DocumentsSelected);
    if (AddRoot(documents))
        AddSubfolders(documents);
    if (!FileSystem)
        return;
    for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
        DriveEntry = drive;
        const DriveLook look = DriveLookOf(*DriveEntry);
        AddDriveNode(FolderKey(DriveEntry->Path()), look.picture, look.label, DriveEntry->DriveType());
    }
    DriveEntry = nullptr; // a finished walk leaves no drive
}

// Adds a root unless one with its key is there already (then the node is dropped).
bool ExplorerTreeView::AddRoot(FolderNode *root)
{
    bool taken = root->Key().isEmpty();
    for (int i = 0, n = TV()->topLevelItemCount(); i < n && !taken; ++i)
        taken = Root(i)->Key() == root->Key();
    if (taken) {
        delete root;
        return false;
    }
    TV()->addTopLevelItem(root);
    return true;
}

void ExplorerTreeView::AddDriveNode(const QString &key, int picture, const QString &label, int driveType)
{
    auto *node = new FolderNode(FolderNode::Kind::Drive, key, DriveText(key, label), picture, picture + 1, driveType);
    if (AddRoot(node))
        AddSubfolders(node);
}

// Lists the node's folder and adds each sub-folder that has no node yet, in
// the listing's order. Answers false when the folder cannot be read.
QString ExplorerTreeView::FolderKey(const QString &path)
{
    if (path.isEmpty())
        return {};
    return withSlash(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

bool ExplorerTreeView::AddSubfolders(FolderNode *node)
{
    const std::optional<QStringList> names = ListSubfolders(node->Key());
    if (!names)
        return false;
    const QString &parent = node->Key();
    if (node->childCount() == 0) {
        QList<QTreeWidgetItem *> batch;
        batch.reserve(names->size());
        for (const QString &name : *names)
            batch << new FolderNode(FolderNode::Kind::Folder, parent + name + QLatin1Char('/'), name,
                                    treepicture::ClosedFolder, treepicture::FolderSelected);
        node->addChildren(batch);
        return true;
    }
    // Listed again: the new folders go where they sort among the old ones.
    QSet<QString> present;
    for (int i = 0, n = node->childCount(); i < n; ++i)
        present.insert(node->Child(i)->Key());
    for (const QString &name : *names) {
        const QString key = parent + name + QLatin1Char('/');
        if (present.contains(key))
            continue;
        int at = 0;
        while (at < node->childCount() && !sortsBefore(name, nameOf(node->Child(at)->Key())))
            ++at;
        node->insertChild(at, new FolderNode(FolderNode::Kind::Folder, key, name, treepicture::ClosedFolder,
                                             treepicture::FolderSelected));
    }
    return true;
}

// Gives each child of the node its own children, once per node (the tag
// "E"), so that every child with sub-folders shows its expander. A folder
// that cannot be read is passed over. The event loop runs between folders;
// answers false when the tree was built anew or the control went away
// meanwhile, and the caller then stops.
bool ExplorerTreeView::FillAhead(FolderNode *node)
{
    if (!node->Tag().isEmpty())
        return true;
    node->setTag(QStringLiteral("E"));
    ui::WaitPointer hourglass; // while a node is filled
    QPointer<ExplorerTreeView> self(this);
    const quint64 generation = m_generation;
    QElapsedTimer sinceYield;
    sinceYield.start();
    for (int i = 0; i < node->childCount(); ++i) {
        if (i > 0 && (i == 1 || sinceYield.elapsed() >= 15)) {
            QCoreApplication::processEvents();
            sinceYield.restart();
            if (!self || m_generation != generation)
                return false;
        }
        AddSubfolders(node->Child(i));
    }
    return true;
}

void ExplorerTreeView::nodeExpanded(FolderNode *node)
{
    QPointer<ExplorerTreeView> self(this);
    const quint64 generation = m_generation;
    Expand(node);
    if (!self || m_generation != generation)
        return;
    if (node->kind() == FolderNode::Kind::Folder)
        node->setImage(treepicture::OpenFolder);
    watchFolder(node->Key(), true);
    FillAhead(node);
}

void ExplorerTreeView::nodeCollapsed(FolderNode *node)
{
    QPointer<ExplorerTreeView> self(this);
    const quint64 generation = m_generation;
    Collapse(node);
    if (!self || m_generation != generation)
        return;
    if (node->kind() == FolderNode::Kind::Folder)
        node->setImage(treepicture::ClosedFolder);
    watchFolder(node->Key(), false);
}

void ExplorerTreeView::watchFolder(const QString &key, bool on)
{
    if (key.isEmpty() || m_watchedFolders.contains(key) == on)
        return;
    if (on) {
        m_watchedFolders.insert(key);
        ShownFolders::instance().add(key);
    } else {
        m_watchedFolders.remove(key);
        ShownFolders::instance().remove(key);
    }
}

void ExplorerTreeView::unwatchAll()
{
    for (const QString &key : std::as_const(m_watchedFolders))
        ShownFolders::instance().remove(key);
    m_watchedFolders.clear();
}

int ExplorerTreeView::normalPicture(const FolderNode *node) const
{
    switch (node->kind()) {
    case FolderNode::Kind::Desktop: return treepicture::Desktop;
    case FolderNode::Kind::Documents: return treepicture::Documents;
    case FolderNode::Kind::Folder: return node->isExpanded() ? treepicture::OpenFolder : treepicture::ClosedFolder;
    case FolderNode::Kind::Drive: break;
    }
    switch (node->driveType()) {
    case drivetype::Fixed: return treepicture::FixedDisk;
    case drivetype::CdRom: return treepicture::CdDrive;
    default: return treepicture::OtherDrive;
    }
}

int ExplorerTreeView::onPathPicture(const FolderNode *node) const
{
    switch (node->kind()) {
    case FolderNode::Kind::Desktop: return treepicture::DesktopOnPath;
    case FolderNode::Kind::Documents: return treepicture::DocumentsOnPath;
    case FolderNode::Kind::Folder: return treepicture::FolderOnPath;
    case FolderNode::Kind::Drive: break;
    }
    switch (node->driveType()) {
    case drivetype::Fixed: return treepicture::FixedDiskOnPath;
    case drivetype::CdRom: return treepicture::CdDriveOnPath;
    default: return treepicture::OtherDriveOnPath;
    }
}

// After the host heard NodeClick: the nodes above the picked one show their
// on-the-path pictures, those of the previous path their normal ones.
void ExplorerTreeView::nodeClicked(FolderNode *node)
{
    QPointer<ExplorerTreeView> self(this);
    const quint64 generation = m_generation;
    NodeClick(node);
    if (!self || m_generation != generation)
        return;
    for (FolderNode *previous : m_onPathNodes)
        previous->setImage(normalPicture(previous));
    m_onPathNodes.clear();
    for (FolderNode *above = node->Parent(); above; above = above->Parent()) {
        above->setImage(onPathPicture(above));
        m_onPathNodes.push_back(above);
    }
    m_currentPath = Path();
}

void ExplorerTreeView::select(FolderNode *node)
{
    TV()->setCurrentItem(node);
}

QString ExplorerTreeView::Path() const
{
    const FolderNode *node = SelectedItem();
    if (!node)
        return {};
    QString path = node->Key();
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool ExplorerTreeView::isDriveKey(const QString &key) const
{
    for (int i = 0; i < RootCount(); ++i)
        if (Root(i)->kind() == FolderNode::Kind::Drive && Root(i)->Key() == key)
            return !key.isEmpty();
    return false;
}

// The root a folder is shown under: the Desktop and Documents roots for what
// lies inside them, else the drive mounted deepest above it.
FolderNode *ExplorerTreeView::rootFor(const QString &path) const
{
    for (FolderNode::Kind special : {FolderNode::Kind::Desktop, FolderNode::Kind::Documents}) {
        for (int i = 0; i < RootCount(); ++i) {
            FolderNode *root = Root(i);
            if (root->kind() == special && path.startsWith(root->Key()))
                return root;
        }
    }
    FolderNode *best = nullptr;
    for (int i = 0; i < RootCount(); ++i) {
        FolderNode *root = Root(i);
        if (root->kind() == FolderNode::Kind::Drive && path.startsWith(root->Key())
            && (!best || root->Key().size() > best->Key().size()))
            best = root;
    }
    return best;
}

// One node on the way down: listed again, expanded and selected. Answers
// false when the walk must stop (the tree was built anew meanwhile).
bool ExplorerTreeView::visitOnWalk(FolderNode *node)
{
    QPointer<ExplorerTreeView> self(this);
    const quint64 generation = m_generation;
    node->setTag(QString());
    if (!FillAhead(node))
        return false;
    TV()->expandItem(node);
    if (!self || m_generation != generation)
        return false;
    select(node);
    return true;
}

void ExplorerTreeView::setPath(const QString &NewPath)
{
    if (m_updatePending) {
        BuildTree();
        m_currentPath.clear();
        m_updatePending = false;
    }
    QString target = NewPath;
    // A drive that is no folder (an optical drive with nothing mounted, shown
    // by its device) is still a node to select.
    if (!folderExists(target) && !isDriveKey(FolderKey(target))) {
        target = QStringLiteral("/");
        m_currentPath.clear();
    }
    target = FolderKey(target);
    if (!m_currentPath.isEmpty() && withSlash(m_currentPath) == target)
        return;
    m_currentPath = target;

    FolderNode *node = rootFor(target);
    if (!node)
        return;
    const QStringList components = target.mid(node->Key().size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!visitOnWalk(node))
        return;
    for (const QString &component : components) {
        FolderNode *child = node->ChildByKey(node->Key() + component + QLatin1Char('/'));
        if (!child)
            break; // not listed (hidden, or made since): the walk ends at the folder above
        node = child;
        if (!visitOnWalk(node))
            return;
    }
    nodeClicked(node);
}

// ---- refreshing what shows

// Forgets the nodes of a branch about to go: the on-the-path marks and the
// folder watches of its open nodes.
void ExplorerTreeView::forgetBranch(FolderNode *node)
{
    std::erase(m_onPathNodes, node);
    watchFolder(node->Key(), false);
    for (int i = 0; i < node->childCount(); ++i)
        forgetBranch(node->Child(i));
}

// The node's children as its folder lists them now: the new ones added in
// their places (with their own children, so that their expanders show),
// those gone taken away. Answers whether anything changed; `removed` is set
// when a node went.
bool ExplorerTreeView::syncChildren(FolderNode *node, bool &removed)
{
    const std::optional<QStringList> names = ListSubfolders(node->Key());
    if (!names)
        return false;
    QSet<QString> listed;
    for (const QString &name : *names)
        listed.insert(node->Key() + name + QLatin1Char('/'));
    bool changed = false;
    for (int i = node->childCount() - 1; i >= 0; --i) {
        FolderNode *child = node->Child(i);
        if (listed.contains(child->Key()))
            continue;
        forgetBranch(child);
        delete node->takeChild(i);
        changed = removed = true;
    }
    const int before = node->childCount();
    AddSubfolders(node);
    if (node->childCount() != before) {
        changed = true;
        for (int i = 0; i < node->childCount(); ++i) {
            FolderNode *child = node->Child(i);
            if (child->childCount() == 0 && child->Tag().isEmpty())
                AddSubfolders(child);
        }
    }
    return changed;
}

// Drives mounted since are added at the end, drives gone taken away.
void ExplorerTreeView::syncDrives(bool &removed)
{
    if (!FileSystem)
        return;
    QSet<QString> mounted;
    std::vector<std::shared_ptr<Drive>> drives = FileSystem->Drives();
    for (const std::shared_ptr<Drive> &drive : drives)
        mounted.insert(FolderKey(drive->Path()));
    for (int i = RootCount() - 1; i >= 0; --i) {
        FolderNode *root = Root(i);
        if (root->kind() != FolderNode::Kind::Drive || mounted.contains(root->Key()))
            continue;
        forgetBranch(root);
        delete TV()->takeTopLevelItem(i);
        removed = true;
    }
    for (const std::shared_ptr<Drive> &drive : drives) {
        const QString key = FolderKey(drive->Path());
        if (isDriveKey(key))
            continue;
        DriveEntry = drive;
        const DriveLook look = DriveLookOf(*DriveEntry);
        AddDriveNode(key, look.picture, look.label, DriveEntry->DriveType());
    }
    DriveEntry = nullptr;
}

// The node of the folder below the root, or null.
static FolderNode *nodeUnder(FolderNode *root, const QString &key)
{
    FolderNode *node = root;
    while (node && node->Key() != key) {
        FolderNode *next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i) {
            if (key.startsWith(node->Child(i)->Key()))
                next = node->Child(i);
        }
        node = next;
    }
    return node;
}

void ExplorerTreeView::RefreshShownFolders()
{
    QTreeWidget *tree = TV();
    // A node is found again by its root and its key: nodes may go.
    const auto placeOf = [](FolderNode *node) {
        FolderNode *root = node;
        while (root && root->Parent())
            root = root->Parent();
        return std::pair<QString, QString>(root ? root->Key() : QString(), node ? node->Key() : QString());
    };
    const auto nodeAt = [this](const std::pair<QString, QString> &place) -> FolderNode * {
        for (int i = 0; i < RootCount(); ++i) {
            if (Root(i)->Key() == place.first)
                return nodeUnder(Root(i), place.second);
        }
        return nullptr;
    };
    // The row at the top of the view stays there, and so does the selection.
    auto *top = static_cast<FolderNode *>(tree->itemAt(QPoint(1, 1)));
    const auto topPlace = placeOf(top);
    const int topOffset = top ? tree->visualItemRect(top).top() : 0;
    const int across = tree->horizontalScrollBar()->value();
    FolderNode *selected = SelectedItem();
    const auto selectedPlace = placeOf(selected);

    bool removed = false;
    syncDrives(removed);
    // The roots and every open node below them.
    std::vector<FolderNode *> shown;
    for (int i = 0; i < RootCount(); ++i)
        shown.push_back(Root(i));
    for (size_t i = 0; i < shown.size(); ++i) {
        FolderNode *node = shown[i];
        if (!node->Parent() || node->isExpanded())
            syncChildren(node, removed);
        if (node->isExpanded()) {
            for (int c = 0; c < node->childCount(); ++c)
                shown.push_back(node->Child(c));
        }
    }
    if (!removed && tree->visualItemRect(top).top() == topOffset)
        return;
    if (removed)
        ++m_generation; // a fill or a click under way may hold a node that went

    if (FolderNode *again = top ? nodeAt(topPlace) : nullptr) {
        tree->scrollToItem(again, QAbstractItemView::PositionAtTop);
        if (tree->verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
            QScrollBar *bar = tree->verticalScrollBar();
            bar->setValue(bar->value() - (topOffset - tree->visualItemRect(again).top()));
        }
    }
    tree->horizontalScrollBar()->setValue(across);
    if (!selected)
        return;
    if (FolderNode *still = nodeAt(selectedPlace)) {
        if (still != SelectedItem())
            select(still);
        return;
    }
    // The selected folder went: the nearest one above it that is still there.
    QString key = selectedPlace.second;
    while (key.size() > selectedPlace.first.size()) {
        key = key.left(key.lastIndexOf(QLatin1Char('/'), key.size() - 2) + 1);
        if (FolderNode *node = nodeAt({selectedPlace.first, key})) {
            select(node);
            nodeClicked(node);
            return;
        }
    }
}
