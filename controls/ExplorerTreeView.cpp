#include "controls/ExplorerTreeView.h"


#include "common/WindowMessage.h"
#include "controls/FolderTreePictures.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/ui/KeyRelay.h"
#include "platform/ui/Pointers.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString keyAppearance = QStringLiteral("Appearance");
const QString keyBorderStyle = QStringLiteral("BorderStyle");
const QString keyCheckboxes = QStringLiteral("Checkboxes");
const QString keyEnabled = QStringLiteral("Enabled");
const QString keyFont = QStringLiteral("Font");
const QString keyFullRowSelect = QStringLiteral("FullRowSelect");
const QString keyHideSelection = QStringLiteral("HideSelection");
const QString keyHotTracking = QStringLiteral("HotTracking");
const QString keyLabelEdit = QStringLiteral("LabelEdit");
const QString keyLineStyle = QStringLiteral("LineStyle");
const QString keyMouseIcon = QStringLiteral("MouseIcon");
const QString keyMousePointer = QStringLiteral("MousePointer");
const QString keyPathSeparator = QStringLiteral("PathSeparator");

const QString defaultPathSeparator = QStringLiteral("/");



} // namespace

// ---- the inner tree

// Selection and hot tracking as the control's properties ask.
class FolderTreeStyle : public QProxyStyle {
public:
    explicit FolderTreeStyle(const ExplorerTreeView *owner) : m_owner(owner) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ItemView_ShowDecorationSelected)
            return m_owner->FullRowSelect() ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
        if ((element == PE_PanelItemViewRow || element == PE_PanelItemViewItem) && item && hidesSelection()) {
            QStyleOptionViewItem plain(*item);
            plain.state &= ~State_Selected;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
        if (element == CE_ItemViewItem && item && hidesSelection()) {
            QStyleOptionViewItem plain(*item);
            plain.state &= ~State_Selected;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    bool hidesSelection() const { return m_owner->HideSelection() && !m_owner->TV()->hasFocus(); }

    const ExplorerTreeView *m_owner;
};

// Hot tracking, and the end of a label edit.
class FolderTreeDelegate : public QStyledItemDelegate {
public:
    FolderTreeDelegate(ExplorerTreeView *owner, QObject *parent) : QStyledItemDelegate(parent), m_owner(owner) {}

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        int cancel = 0;
        QString text = line->text();
        m_owner->AfterLabelEdit(cancel, text);
        if (cancel == 0)
            model->setData(index, text, Qt::EditRole);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_owner->HotTracking() && (option->state & QStyle::State_MouseOver)) {
            option->font.setUnderline(true);
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Link));
        }
    }

private:
    ExplorerTreeView *m_owner;
};

// The tree view: passes its mouse to the control's events, raises NodeClick
// for the node the user picks, asks before a label edit and never searches
// by typed letters.
class FolderTreeWidget : public QTreeWidget {
public:
    explicit FolderTreeWidget(ExplorerTreeView *owner) : QTreeWidget(owner), m_owner(owner)
    {
        setColumnCount(1);
        setHeaderHidden(true);
        // Long names widen the column and bring a horizontal scroll bar instead
        // of being cut short. Measuring the rows is dear, so it waits until
        // the nodes have stopped changing.
        header()->setStretchLastSection(false);
        setTextElideMode(Qt::ElideNone);
        m_widthTimer.setSingleShot(true);
        m_widthTimer.setInterval(50);
        connect(&m_widthTimer, &QTimer::timeout, this, [this] { fitColumn(); });
        connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { m_widthTimer.start(); });
        connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_widthTimer.start(); });
        connect(this, &QTreeWidget::itemExpanded, this, [this] { m_widthTimer.start(); });
        connect(this, &QTreeWidget::itemCollapsed, this, [this] { m_widthTimer.start(); });
        setFrameShape(QFrame::NoFrame);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setUniformRowHeights(true);
        setAnimated(false);
        setIconSize(QSize(16, 16));
        setMouseTracking(true);
        viewport()->setAttribute(Qt::WA_Hover);
    }
    ~FolderTreeWidget() override
    {
        // The model goes with the widget's children, after the timer.
        disconnect(model(), nullptr, this, nullptr);
    }

    FolderNode *nodeAt(QPoint viewportPixel) const
    {
        auto *node = static_cast<FolderNode *>(itemAt(viewportPixel));
        // The expander lies left of the node's own rectangle.
        if (node && viewportPixel.x() < visualItemRect(node).left())
            return nullptr;
        return node;
    }

    ExplorerTreeView *owner() const { return m_owner; }

    void keyboardSearch(const QString &) override {}

    // The column as wide as the widest node shown, and at least as wide as the view.
    void fitColumn() { setColumnWidth(0, std::max(viewport()->width(), sizeHintForColumn(0))); }
    void refit() { m_widthTimer.start(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTreeWidget::resizeEvent(event);
        fitColumn();
    }

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override
    {
        // A click on the selected node opens the editor later, through this
        // same call with every trigger: ask then, once.
        const bool opens = index.isValid() && state() != EditingState && trigger != SelectedClicked
                           && (trigger == AllEditTriggers || (editTriggers() & trigger))
                           && (model()->flags(index) & Qt::ItemIsEditable);
        if (opens) {
            int cancel = 0;
            m_owner->BeforeLabelEdit(cancel);
            if (cancel != 0)
                return false;
        }
        return QTreeWidget::edit(index, trigger, event);
    }

    // A key that moves the selection picks the node it lands on, as a click would.
    void keyPressEvent(QKeyEvent *event) override
    {
        QPointer<ExplorerTreeView> owner(m_owner);
        const quint64 generation = m_owner->m_generation;
        QTreeWidgetItem *before = m_owner->SelectedItem();
        QTreeWidget::keyPressEvent(event);
        if (!owner || generation != m_owner->m_generation)
            return;
        FolderNode *after = m_owner->SelectedItem();
        if (after && after != before)
            m_owner->nodeClicked(after);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        QPointer<ExplorerTreeView> owner(m_owner);
        int button = ui::MouseButtonCode(event->button());
        raiseMouse(event, button, &ui::SurfaceWidget::MouseDown);
        if (!owner)
            return;
        if (event->button() != Qt::LeftButton) {
            // Only the left button selects, as in the original tree.
            event->accept();
            return;
        }
        m_pressGeneration = m_owner->m_generation;
        m_pressed = nodeAt(event->position().toPoint());
        m_pressInside = true;
        QTreeWidgetItem *before = m_owner->SelectedItem();
        QTreeWidget::mousePressEvent(event);
        m_changedCurrent = m_owner->SelectedItem() != before;
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QPointer<ExplorerTreeView> owner(m_owner);
        QTreeWidget::mouseReleaseEvent(event);
        int button = ui::MouseButtonCode(event->button());
        raiseMouse(event, button, &ui::SurfaceWidget::MouseUp);
        if (!owner || event->button() != Qt::LeftButton)
            return;
        FolderNode *pressed = m_pressed;
        const bool changed = m_changedCurrent;
        const bool inside = m_pressInside && viewport()->rect().contains(event->position().toPoint());
        m_pressed = nullptr;
        m_changedCurrent = m_pressInside = false;
        if (m_pressGeneration != m_owner->m_generation)
            return;
        FolderNode *current = m_owner->SelectedItem();
        if (changed && current)
            m_owner->nodeClicked(current);
        else if (pressed && pressed == nodeAt(event->position().toPoint()))
            m_owner->nodeClicked(pressed);
        if (!owner)
            return;
        // The row a second click must land on to make a double click.
        m_clicked = pressed && pressed == nodeAt(event->position().toPoint()) ? pressed : nullptr;
        m_clickedGeneration = m_owner->m_generation;
        if (inside)
            m_owner->onClick();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        QTreeWidget::mouseMoveEvent(event);
        int buttons = ui::MouseButtonsCode(event->buttons());
        raiseMouse(event, buttons, &ui::SurfaceWidget::MouseMove);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // A double click acts on the row both clicks were made on. A second
        // click on another row (the tree moved under the pointer, or the
        // first click was on an expander) is a click of its own.
        FolderNode *node = nodeAt(event->position().toPoint());
        if (!node || node != m_clicked || m_clickedGeneration != m_owner->m_generation
            || node != m_owner->SelectedItem()) {
            m_clicked = nullptr;
            mousePressEvent(event);
            return;
        }
        m_clicked = nullptr;
        QPointer<ExplorerTreeView> owner(m_owner);
        QTreeWidget::mouseDoubleClickEvent(event);
        if (owner)
            m_owner->onDblClick();
    }

private:
    using MouseEvent = ui::Event<int &, int &, double &, double &>;

    void raiseMouse(QMouseEvent *event, int button, MouseEvent ui::SurfaceWidget::*which)
    {
        int shift = ShiftState(event->modifiers());
        const QPointF at = m_owner->unitsOf(event->position().toPoint());
        double x = at.x(), y = at.y();
        (m_owner->*which)(button, shift, x, y);
    }

    ExplorerTreeView *m_owner;
    QTimer m_widthTimer;
    FolderNode *m_pressed = nullptr;
    quint64 m_pressGeneration = 0;
    FolderNode *m_clicked = nullptr; // the row of the last click, compared only
    quint64 m_clickedGeneration = 0;
    bool m_pressInside = false;
    bool m_changedCurrent = false;
};

// ---- nodes

FolderNode::FolderNode(Kind kind, QString key, const QString &text, int image, int selectedImage, int driveType)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), m_key(std::move(key)), m_kind(kind), m_driveType(driveType),
      m_image(image), m_selectedImage(selectedImage)
{
    setText(0, text);
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
}

ExplorerTreeView *FolderNode::owner() const
{
    auto *tree = static_cast<FolderTreeWidget *>(treeWidget());
    return tree ? tree->owner() : nullptr;
}

void FolderNode::setImage(int number)
{
    if (number == m_image)
        return;
    m_image = number;
    emitDataChanged();
}

FolderNode *FolderNode::Parent() const
{
    return static_cast<FolderNode *>(parent());
}

FolderNode *FolderNode::Child(int index) const
{
    return static_cast<FolderNode *>(child(index));
}

FolderNode *FolderNode::ChildByKey(const QString &key) const
{
    for (int i = 0, n = childCount(); i < n; ++i) {
        FolderNode *c = Child(i);
        if (c->m_key == key)
            return c;
    }
    return nullptr;
}

QString FolderNode::FullPath() const
{
    const ExplorerTreeView *tree = owner();
    const QString separator = tree ? tree->PathSeparator() : defaultPathSeparator;
    QString path = text(0);
    for (const FolderNode *p = Parent(); p; p = p->Parent())
        path = p->text(0) + separator + path;
    return path;
}

QVariant FolderNode::data(int column, int role) const
{
    if (column == 0 && role == Qt::DecorationRole) {
        if (const ExplorerTreeView *tree = owner())
            return tree->nodeIcon(m_image, m_selectedImage);
        return {};
    }
    if (column == 0 && role == Qt::CheckStateRole) {
        const ExplorerTreeView *tree = owner();
        if (!tree || !tree->Checkboxes())
            return {};
        return m_checked ? Qt::Checked : Qt::Unchecked;
    }
    return QTreeWidgetItem::data(column, role);
}

void FolderNode::setData(int column, int role, const QVariant &value)
{
    if (column == 0 && role == Qt::CheckStateRole) {
        const bool checked = value.toInt() != Qt::Unchecked;
        if (checked == m_checked)
            return;
        m_checked = checked;
        emitDataChanged();
        if (ExplorerTreeView *tree = owner())
            tree->NodeCheck(this);
        return;
    }
    QTreeWidgetItem::setData(column, role, value);
}

// ---- the control

ExplorerTreeView::ExplorerTreeView(QWidget *parent)
    : ui::UserControl(parent), m_tree(new FolderTreeWidget(this)), m_pictures(FolderTreePictures()),
      m_pathSeparator(defaultPathSeparator)
{
    m_tree->setObjectName(QStringLiteral("TV"));
    auto *style = new FolderTreeStyle(this);
    style->setParent(m_tree);
    m_tree->setStyle(style);
    m_tree->setItemDelegate(new FolderTreeDelegate(this, m_tree));
    m_tree->setFont(Ambient().Font);
    setFocusProxy(m_tree);
    new ui::KeyRelay(m_tree, this);

    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { nodeExpanded(static_cast<FolderNode *>(item)); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { nodeCollapsed(static_cast<FolderNode *>(item)); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const bool was = old && isAncestorOf(old);
        const bool is = now && isAncestorOf(now);
        if (was == is)
            return;
        if (m_hideSelection)
            m_tree->viewport()->update();
        if (is)
            onGotFocus();
        else
            onLostFocus();
    });

    m_desktopPath = FolderKey(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    m_myDocumentsPath = FolderKey(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    applyBorder();
    applyEditTriggers();
    m_tree->setRootIsDecorated(m_lineStyle == 1);
    BuildTree();
    m_updatePending = false;
}

ExplorerTreeView::~ExplorerTreeView()
{
    // The tree's last signals must not reach a half-destroyed control.
    disconnect(m_tree, nullptr, this, nullptr);
    delete m_tree;
    unwatchAll();
}

QTreeWidget *ExplorerTreeView::TV() const
{
    return m_tree;
}

QString ExplorerTreeView::hwnd() const
{
    return QString::number(WindowHandle(m_tree));
}

QPixmap ExplorerTreeView::picture(int number) const
{
    return number >= 1 && number <= m_pictures.size() ? m_pictures[number - 1] : QPixmap();
}

QIcon ExplorerTreeView::nodeIcon(int image, int selectedImage) const
{
    const int key = image * 256 + selectedImage;
    auto found = m_icons.constFind(key);
    if (found != m_icons.constEnd())
        return *found;
    QIcon icon;
    const QPixmap normal = picture(image);
    const QPixmap selected = picture(selectedImage);
    if (!normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    if (!selected.isNull())
        icon.addPixmap(selected, QIcon::Selected);
    m_icons.insert(key, icon);
    return icon;
}

void ExplorerTreeView::setImageList(const QList<QPixmap> &pictures)
{
    m_pictures = pictures;
    m_icons.clear();
    repaintNodes();
}

FolderNode *ExplorerTreeView::SelectedItem() const
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (current && current->isSelected())
        return static_cast<FolderNode *>(current);
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<FolderNode *>(selected.front());
}

int ExplorerTreeView::RootCount() const
{
    return m_tree->topLevelItemCount();
}

FolderNode *ExplorerTreeView::Root(int index) const
{
    return static_cast<FolderNode *>(m_tree->topLevelItem(index));
}

void ExplorerTreeView::Clear()
{
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_tree->setUpdatesEnabled(true);
    m_onPathNodes.clear();
    unwatchAll();
    ++m_generation;
}

void ExplorerTreeView::StartLabelEdit()
{
    if (QTreeWidgetItem *item = SelectedItem())
        m_tree->editItem(item, 0);
}

void ExplorerTreeView::Refresh()
{
    // Back to the folder being shown: a rebuild while a walk is under way
    // (the walk lets events run) finds no node selected yet.
    if (m_updatePending)
        setPath(m_currentPath.isEmpty() ? Path() : m_currentPath);
}

// ---- properties

bool ExplorerTreeView::setAppearance(int value)
{
    if (value != 0 && value != 1)
        return false;
    m_appearance = value;
    applyBorder();
    PropertyChanged(keyAppearance);
    return true;
}

bool ExplorerTreeView::setBorderStyle(int value)
{
    if (value != 0 && value != 1)
        return false;
    m_borderStyle = value;
    applyBorder();
    PropertyChanged(keyBorderStyle);
    return true;
}

void ExplorerTreeView::setCheckboxes(bool on)
{
    m_checkboxes = on;
    m_tree->doItemsLayout();
    m_tree->refit();
    repaintNodes();
    PropertyChanged(keyCheckboxes);
}

bool ExplorerTreeView::Enabled() const
{
    return m_tree->isEnabled();
}

void ExplorerTreeView::setEnabled(bool on)
{
    m_tree->setEnabled(on);
    PropertyChanged(keyEnabled);
}

QFont ExplorerTreeView::Font() const
{
    return m_tree->font();
}

void ExplorerTreeView::setFont(const QFont &font)
{
    m_tree->setFont(font);
    m_tree->refit();
    PropertyChanged(keyFont);
}

void ExplorerTreeView::setFullRowSelect(bool on)
{
    m_fullRowSelect = on;
    repaintNodes();
    PropertyChanged(keyFullRowSelect);
}

void ExplorerTreeView::setHideSelection(bool on)
{
    m_hideSelection = on;
    repaintNodes();
    PropertyChanged(keyHideSelection);
}

void ExplorerTreeView::setHotTracking(bool on)
{
    m_hotTracking = on;
    repaintNodes();
    PropertyChanged(keyHotTracking);
}

bool ExplorerTreeView::setLabelEdit(int value)
{
    if (value != 0 && value != 1)
        return false;
    m_labelEdit = value;
    applyEditTriggers();
    PropertyChanged(keyLabelEdit);
    return true;
}

bool ExplorerTreeView::setLineStyle(int value)
{
    if (value != 0 && value != 1)
        return false;
    m_lineStyle = value;
    m_tree->setRootIsDecorated(value == 1);
    PropertyChanged(keyLineStyle);
    return true;
}

void ExplorerTreeView::setMouseIcon(const QPixmap &icon)
{
    m_mouseIcon = icon;
    applyPointer();
    PropertyChanged(keyMouseIcon);
}

bool ExplorerTreeView::setMousePointer(int value)
{
    if (!ui::IsPointerCode(value))
        return false;
    m_mousePointer = value;
    applyPointer();
    PropertyChanged(keyMousePointer);
    return true;
}

void ExplorerTreeView::applyBorder()
{
    setBorderPixels(m_borderStyle == 0 ? 0 : (m_appearance == 1 ? 2 : 1));
    onResize();
}

void ExplorerTreeView::applyPointer()
{
    QWidget *area = m_tree->viewport();
    if (m_mousePointer == 0 || (m_mousePointer == ui::CustomPointer && m_mouseIcon.isNull()))
        area->unsetCursor();
    else if (m_mousePointer == ui::CustomPointer)
        area->setCursor(QCursor(m_mouseIcon));
    else
        area->setCursor(ui::StandardPointer(m_mousePointer));
}

void ExplorerTreeView::applyEditTriggers()
{
    m_tree->setEditTriggers(m_labelEdit == 0 ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                             : QAbstractItemView::NoEditTriggers);
}

void ExplorerTreeView::repaintNodes()
{
    m_tree->viewport()->update();
}

void ExplorerTreeView::InitProperties()
{
    m_tree->setFont(Ambient().Font);
}

void ExplorerTreeView::ReadProperties(const PropertyBag &bag)
{
    auto number = [&](const QString &key, int fallback, auto valid) {
        bool ok = false;
        const int value = bag.ReadProperty(key, fallback).toInt(&ok);
        return ok && valid(value) ? value : fallback;
    };
    auto either = [](int v) { return v == 0 || v == 1; };
    m_appearance = number(keyAppearance, 1, either);
    m_borderStyle = number(keyBorderStyle, 1, either);
    m_checkboxes = bag.ReadProperty(keyCheckboxes, false).toBool();
    m_tree->setEnabled(bag.ReadProperty(keyEnabled, true).toBool());
    const QVariant font = bag.ReadProperty(keyFont, QVariant::fromValue(Ambient().Font));
    m_tree->setFont(font.canConvert<QFont>() ? font.value<QFont>() : Ambient().Font);
    m_fullRowSelect = bag.ReadProperty(keyFullRowSelect, false).toBool();
    m_hideSelection = bag.ReadProperty(keyHideSelection, true).toBool();
    m_hotTracking = bag.ReadProperty(keyHotTracking, false).toBool();
    m_labelEdit = number(keyLabelEdit, 0, either);
    m_lineStyle = number(keyLineStyle, 1, either);
    m_mouseIcon = bag.ReadProperty(keyMouseIcon).value<QPixmap>();
    m_mousePointer = number(keyMousePointer, 0, ui::IsPointerCode);
    m_pathSeparator = bag.ReadProperty(keyPathSeparator, defaultPathSeparator).toString();
    applyBorder();
    applyEditTriggers();
    applyPointer();
    m_tree->setRootIsDecorated(m_lineStyle == 1);
    m_tree->doItemsLayout();
    repaintNodes();
}

void ExplorerTreeView::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(keyAppearance, m_appearance, 1);
    bag.WriteProperty(keyBorderStyle, m_borderStyle, 1);
    bag.WriteProperty(keyCheckboxes, m_checkboxes, false);
    bag.WriteProperty(keyEnabled, m_tree->isEnabled(), true);
    bag.WriteProperty(keyFont, QVariant::fromValue(m_tree->font()), QVariant::fromValue(Ambient().Font));
    bag.WriteProperty(keyFullRowSelect, m_fullRowSelect, false);
    bag.WriteProperty(keyHideSelection, m_hideSelection, true);
    bag.WriteProperty(keyHotTracking, m_hotTracking, false);
    bag.WriteProperty(keyLabelEdit, m_labelEdit, 0);
    bag.WriteProperty(keyLineStyle, m_lineStyle, 1);
    bag.WriteProperty(keyMouseIcon, m_mouseIcon.isNull() ? QVariant() : QVariant::fromValue(m_mouseIcon));
    bag.WriteProperty(keyMousePointer, m_mousePointer, 0);
    bag.WriteProperty(keyPathSeparator, m_pathSeparator, defaultPathSeparator);
}

// ---- layout, keys, mouse

void ExplorerTreeView::onResize()
{
    // The tree lies at the inner corner and is 60 twips narrower and lower than the control.
    const QRect inner = contentRect();
    const int w = std::max(0, width() - twips::toPixelsX(60));
    const int h = std::max(0, height() - twips::toPixelsY(60));
    m_tree->setGeometry(inner.x(), inner.y(), w, h);
    ui::UserControl::onResize();
}

int ExplorerTreeView::onKeyPress(int keyAscii)
{
    int key = keyAscii;
    KeyPress(key);
    // The tree never acts on a typed character; Enter, Esc and Tab go on to the window.
    if (keyAscii >= 32 || key == 0 || key >= 32)
        return 0;
    return key;
}

QPointF ExplorerTreeView::unitsOf(QPoint viewportPixel) const
{
    const QPoint at = m_tree->viewport()->mapTo(this, viewportPixel) - contentRect().topLeft();
    return {surface().fromPixelX(at.x()), surface().fromPixelY(at.y())};
}

// ---- drives

ExplorerTreeView::DriveLook ExplorerTreeView::DriveLookOf(const Drive &drive)
{
    switch (drive.DriveType()) {
    case drivetype::Fixed:
        return {treepicture::FixedDisk,
                drive.VolumeName().isEmpty() ? QStringLiteral("Fixed Disk") : drive.VolumeName()};
    case drivetype::CdRom: return {treepicture::CdDrive, QStringLiteral("Compact Disc")};
    default: break;
    }
    // Floppy drives are the "a" drives of old; here they are the fd devices.
    const bool floppy = QFileInfo(drive.DevicePath()).fileName().startsWith(QLatin1String("fd"));
    return {treepicture::OtherDrive, floppy ? QStringLiteral("Floppy Drive") : QStringLiteral("Removable Drive")};
}

QString ExplorerTreeView::TitleCase(const QString &label)
{
    if (label.size() <= 1)
        return label.toUpper();
    QString out = label.left(1).toUpper() + label.mid(1).toLower();
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (out.at(i - 1) == QLatin1Char(' '))
            out[i] = out.at(i).toUpper();
    }
    return out;
}

QString ExplorerTreeView::DriveText(const QString &key, const QString &label)
{
    QString place = key;
    if (place.size() > 1 && place.endsWith(QLatin1Char('/')))
        place.chop(1);
    if (label.isEmpty())
        return place;
    return place + QStringLiteral("  (") + TitleCase(label) + QLatin1Char(')');
}
