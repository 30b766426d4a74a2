#include "controls/AutoComplete.h"

#include "controls/LikePattern.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyRelay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <algorithm>

namespace {

constexpr int BadIndex = 381;
constexpr int OutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int ListError = 20000;

AutoComplete::Error badIndex()
{
    return {BadIndex, QStringLiteral("Invalid property array index")};
}

AutoComplete::Error outOfRange()
{
    return {OutOfRange, QStringLiteral("Subscript out of range")};
}

AutoComplete::Error invalidElement()
{
    return {ListError, QStringLiteral("An invalid element is present in the list")};
}

void report(AutoComplete::Error *to, const AutoComplete::Error &error)
{
    if (to)
        *to = error;
}

// A value as text, or nothing for a value that is no plain one: a null, an
// array, an object or a record of its own type.
std::optional<QString> textOf(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantPair: return std::nullopt;
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: break;
    }
    if (type.flags() & (QMetaType::PointerToQObject | QMetaType::IsPointer | QMetaType::IsGadget))
        return std::nullopt;
    if (type.id() >= QMetaType::User || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

QString folded(const QString &text)
{
    return text.toCaseFolded();
}

// The arrow: a black downward triangle on light grey, rows 6 to 10 of 16.
QIcon arrowIcon()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    for (int row = 6; row <= 10; ++row)
        for (int x = 3 + (row - 6); x <= 12 - (row - 6); ++x)
            image.setPixel(x, row, qRgb(0, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// The text box: its whole text is selected when it takes the focus; a click
// in it closes the list.
class CompletingText : public QLineEdit {
public:
    CompletingText(AutoComplete *owner) : QLineEdit(owner), m_owner(owner) {}

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        selectAll();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (m_owner->listOpen())
            m_owner->closeList();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QLineEdit::mouseDoubleClickEvent(event);
        m_owner->DblClick();
    }

private:
    AutoComplete *m_owner;
};

// The list: Enter or a mouse release chooses the selected entry.
class CompletingList : public QListWidget {
public:
    CompletingList(AutoComplete *owner) : QListWidget(owner), m_owner(owner) {}

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QListWidget::focusInEvent(event);
        m_owner->listGotFocus();
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        QListWidget::keyReleaseEvent(event);
        if (VirtualKeyFromQt(event->key(), event->modifiers()) == vk::Return)
            m_owner->ChooseListEntry();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QListWidget::mouseReleaseEvent(event);
        m_owner->ChooseListEntry();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        m_owner->DblClick();
    }

private:
    AutoComplete *m_owner;
};

AutoComplete::AutoComplete(QWidget *parent)
    : ui::UserControl(parent), m_text(new CompletingText(this)), m_list(new CompletingList(this)),
      m_arrow(new QPushButton(this)), m_backColour(SystemColour::Window), m_foreColour(SystemColour::WindowText)
{
    m_text->setObjectName(QStringLiteral("txtAutoComplete"));
    m_list->setObjectName(QStringLiteral("lstItems"));
    m_arrow->setObjectName(QStringLiteral("ArrowButton"));
    m_text->setGeometry(0, 0, twips::toPixelsX(1215), twips::toPixelsY(285));
    m_list->setGeometry(0, twips::toPixelsY(285), twips::toPixelsX(1215), twips::toPixelsY(255));
    m_arrow->setGeometry(twips::toPixelsX(1200), 0, twips::toPixelsX(285), twips::toPixelsY(300));
    m_arrow->setIcon(arrowIcon());
    m_arrow->setIconSize(QSize(16, 16));
    m_arrow->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(true);
    m_list->hide();
    m_text->raise();
    m_list->raise();
    setFocusProxy(m_text);
    applyColours();

    new ui::KeyRelay(m_text, this);
    // Connected first, so that the control's own handling runs before the host hears KeyUp.
    KeyUp.connect([this](int &keyCode, int &) { textKeyUp(keyCode); });
    connect(m_text, &QLineEdit::textChanged, this, [this] { Change(); });
    connect(m_arrow, &QPushButton::clicked, this, [this] { arrowClicked(); });
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Scroll(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (listOpen() && !(now && (now == this || isAncestorOf(now))))
            closeList();
    });
}

bool AutoComplete::listOpen() const
{
    return !m_list->isHidden();
}

// ---- master list

AutoComplete::Error AutoComplete::AddItem(const QVariant &Item)
{
    const std::optional<QString> text = textOf(Item);
    if (!text)
        return {TypeMismatch, QStringLiteral("Type mismatch")};
    if (text->isEmpty())
        return {};
    const QString key = folded(*text);
    for (const QString &entry : m_masterTexts)
        if (folded(entry) == key)
            return {};
    if (m_masterTexts.front().isEmpty()) {
        m_masterTexts.front() = *text;
    } else {
        m_masterTexts.append(*text);
        m_masterData.push_back(0);
    }
    return {};
}

AutoComplete::Error AutoComplete::AddArrayOrCollection(const QVariant &List)
{
    const int type = List.metaType().id();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return {ListError, QStringLiteral("Expected: Array or Collection")};
    return AddItems(List.toList());
}

AutoComplete::Error AutoComplete::AddItems(const QVariantList &Items)
{
    QStringList texts;
    for (const QVariant &item : Items) {
        const std::optional<QString> text = textOf(item);
        if (!text)
            return invalidElement();
        texts << *text;
    }
    for (const QString &text : texts)
        AddItem(text);
    return {};
}

void AutoComplete::Clear()
{
    m_masterTexts = QStringList{QString()};
    m_masterData = {0};
    m_list->clear();
    m_text->setText(QString());
}

void AutoComplete::Refresh()
{
    m_text->repaint();
}

AutoComplete::Error AutoComplete::RemoveItem(int Index)
{
    if (Index < 0)
        return outOfRange();
    if (Index >= m_masterTexts.size())
        return badIndex();
    if (m_masterTexts.size() == 1) {
        // The last entry: back to the empty master list.
        m_masterTexts.front().clear();
        m_masterData.front() = 0;
        return {};
    }
    m_masterTexts.removeAt(Index);
    m_masterData.erase(m_masterData.begin() + Index);
    return {};
}

int AutoComplete::MasterItemData(int Item, Error *error) const
{
    if (Item < 0 || Item >= static_cast<int>(m_masterData.size())) {
        report(error, badIndex());
        return 0;
    }
    return m_masterData[Item];
}

AutoComplete::Error AutoComplete::setMasterItemData(int Item, int NewValue)
{
    if (Item < 0 || Item >= static_cast<int>(m_masterData.size()))
        return badIndex();
    m_masterData[Item] = NewValue;
    return {};
}

QString AutoComplete::MasterListValue(int Item, Error *error) const
{
    if (Item < 0) {
        report(error, outOfRange());
        return {};
    }
    if (Item >= m_masterTexts.size()) {
        report(error, badIndex());
        return {};
    }
    return m_masterTexts[Item];
}

AutoComplete::Error AutoComplete::setMasterListValue(int Item, const QString &NewValue)
{
    if (Item < 0)
        return outOfRange();
    if (Item < m_masterTexts.size()) {
        m_masterTexts[Item] = NewValue;
        return {};
    }
    if (Item == m_masterTexts.size())
        return AddItem(NewValue);
    return badIndex();
}

int AutoComplete::MasterListCount() const
{
    return m_masterTexts.front().isEmpty() ? 0 : static_cast<int>(m_masterTexts.size());
}

int AutoComplete::SelectedItem() const
{
    const QString key = folded(m_text->text());
    int first = -1;
    for (int i = 0; i < m_masterTexts.size(); ++i) {
        if (folded(m_masterTexts[i]) != key)
            continue;
        if (i == m_chosenPosition)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

// ---- shown list

int AutoComplete::ItemData(int Index, Error *error) const
{
    if (Index < 0 || Index >= m_list->count()) {
        report(error, badIndex());
        return 0;
    }
    return m_list->item(Index)->data(Qt::UserRole).toInt();
}

QString AutoComplete::List(int Index, Error *error) const
{
    if (Index < 0 || Index >= m_list->count()) {
        report(error, badIndex());
        return {};
    }
    return m_list->item(Index)->text();
}

int AutoComplete::ListCount() const
{
    return m_list->count();
}

// ---- appearance and the box

void AutoComplete::applyColours()
{
    for (QWidget *w : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_list)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, ToQColor(ResolveColour(m_backColour)));
        p.setColor(QPalette::Text, ToQColor(ResolveColour(m_foreColour)));
        w->setPalette(p);
    }
}

void AutoComplete::setBackColor(Colour NewValue)
{
    m_backColour = NewValue;
    applyColours();
    PropertyChanged(QStringLiteral("BackColor"));
}

void AutoComplete::setForeColor(Colour NewValue)
{
    m_foreColour = NewValue;
    applyColours();
    PropertyChanged(QStringLiteral("ForeColor"));
}

void AutoComplete::setEnabled(bool NewValue)
{
    m_enabled = NewValue;
    setWindowEnabled(NewValue);
    m_list->setEnabled(NewValue);
    m_text->setEnabled(NewValue);
}

QFont AutoComplete::Font() const
{
    return m_list->font();
}

void AutoComplete::setFont(const QFont &NewValue)
{
    m_list->setFont(NewValue);
    m_text->setFont(NewValue);
    PropertyChanged(QStringLiteral("Font"));
}

QString AutoComplete::Text() const
{
    return m_text->text();
}

void AutoComplete::setText(const QString &NewValue)
{
    m_text->setText(NewValue);
    PropertyChanged(QStringLiteral("Text"));
}

int AutoComplete::SelStart() const
{
    return m_text->hasSelectedText() ? m_text->selectionStart() : m_text->cursorPosition();
}

void AutoComplete::setSelStart(int NewValue)
{
    m_text->setCursorPosition(std::clamp(NewValue, 0, static_cast<int>(m_text->text().size())));
}

int AutoComplete::SelLength() const
{
    return static_cast<int>(m_text->selectedText().size());
}

void AutoComplete::setSelLength(int NewValue)
{
    const int start = SelStart();
    m_text->setSelection(start, std::clamp(NewValue, 0, static_cast<int>(m_text->text().size()) - start));
}

QString AutoComplete::SelText() const
{
    return m_text->selectedText();
}

void AutoComplete::setSelText(const QString &NewValue)
{
    m_text->insert(NewValue);
}

// ---- stored properties

void AutoComplete::InitProperties()
{
    resize(twips::toPixelsX(1215), twips::toPixelsY(315));
    m_text->setFont(Ambient().Font);
}

void AutoComplete::ReadProperties(const PropertyBag &bag)
{
    setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), m_backColour).toUInt());
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    m_text->setFont(bag.ReadProperty(QStringLiteral("Font"), Ambient().Font).value<QFont>());
    setForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), m_foreColour).toUInt());
    setText(bag.ReadProperty(QStringLiteral("Text"), QString()).toString());
}

void AutoComplete::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColour);
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("Font"), m_text->font(), Ambient().Font);
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColour);
    bag.WriteProperty(QStringLiteral("Text"), Text());
}

// ---- matching and the list

bool AutoComplete::matches(const QString &entry, const QString &typed) const
{
    const std::optional<bool> like = LikeMatch(entry, QLatin1Char('*') + typed + QLatin1Char('*'));
    // A typed text that is no valid pattern ("[" without "]") is taken as it stands.
    return like ? *like : entry.contains(typed, Qt::CaseInsensitive);
}

void AutoComplete::showEntries(const std::vector<std::pair<QString, int>> &entries)
{
    // Keep the entries already shown (and so the selection on them) where they stay.
    QSet<QString> wanted;
    for (const auto &e : entries)
        wanted.insert(folded(e.first));
    QSet<QString> seen;
    for (int i = 0; i < m_list->count();) {
        const QString key = folded(m_list->item(i)->text());
        if (!wanted.contains(key) || seen.contains(key)) {
            delete m_list->takeItem(i);
        } else {
            seen.insert(key);
            ++i;
        }
    }
    int at = 0;
    for (const auto &[text, data] : entries) {
        QListWidgetItem *here = at < m_list->count() ? m_list->item(at) : nullptr;
        if (here && folded(here->text()) == folded(text)) {
            here->setText(text);
        } else {
            auto *item = new QListWidgetItem(text);
            m_list->insertItem(at, item);
            here = item;
        }
        here->setData(Qt::UserRole, data);
        ++at;
    }
    bool same = m_list->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < m_list->count(); ++i)
        same = m_list->item(i)->text() == entries[i].first;
    if (!same) {
        // The kept entries were out of order: build the list afresh.
        m_list->clear();
        for (const auto &[text, data] : entries) {
            auto *item = new QListWidgetItem(text, m_list);
            item->setData(Qt::UserRole, data);
        }
    }
}

void AutoComplete::FilterList()
{
    const QString typed = m_text->text();
    const int before = m_list->count();
    std::vector<std::pair<QString, int>> entries;
    if (!typed.isEmpty()) {
        QSet<QString> taken;
        for (int i = 0; i < m_masterTexts.size(); ++i) {
            const QString &entry = m_masterTexts[i];
            if (entry.isEmpty() || !matches(entry, typed))
                continue;
            const QString key = folded(entry);
            if (taken.contains(key))
                continue;
            taken.insert(key);
            entries.emplace_back(entry, m_masterData[i]);
        }
    }
    showEntries(entries);
    m_previousText = typed;
    if (m_list->count() > 0) {
        if (!listOpen()) {
            m_list->show();
            raise();
            layout();
        }
    } else {
        m_list->hide();
        m_list->clear();
        resize(width(), m_closedHeight > 0 ? m_closedHeight : height());
    }
    if (m_list->count() != before)
        layout();
}

void AutoComplete::ShowAllEntries()
{
    const int before = m_list->count();
    m_list->clear();
    if (!m_masterTexts.front().isEmpty()) {
        for (int i = 0; i < m_masterTexts.size(); ++i) {
            if (m_masterTexts[i].isEmpty())
                continue;
            auto *item = new QListWidgetItem(m_masterTexts[i], m_list);
            item->setData(Qt::UserRole, m_masterData[i]);
        }
    }
    if (m_list->count() == 0) {
        m_list->hide();
        m_list->clear();
        resize(width(), m_closedHeight > 0 ? m_closedHeight : height());
    } else if (!listOpen()) {
        m_list->show();
        raise();
        layout();
    }
    if (m_list->count() != before)
        layout();
}

void AutoComplete::closeList()
{
    m_list->hide();
    m_list->clear();
    resize(width(), m_text->height());
}

void AutoComplete::ChooseListEntry()
{
    m_chosenPosition = m_list->currentRow();
    QListWidgetItem *item = m_list->currentItem();
    m_text->setText(item ? item->text() : QString());
    // The box takes the focus before the list goes, so that the focus stays in the control.
    m_text->setFocus();
    closeList();
    m_text->selectAll();
    Click();
}

void AutoComplete::arrowClicked()
{
    const int before = m_list->count();
    ShowAllEntries();
    if (listOpen() && m_list->count() != before) {
        if (m_list->currentRow() < 0)
            m_list->setCurrentRow(0);
        m_list->setFocus();
    } else if (listOpen()) {
        m_text->setFocus();
        closeList();
    } else {
        m_text->setFocus();
    }
}

void AutoComplete::textKeyUp(int keyCode)
{
    if (keyCode == vk::Return) {
        closeList();
        return;
    }
    FilterList();
    if (keyCode == vk::Down && listOpen()) {
        if (m_list->currentRow() < 0)
            m_list->setCurrentRow(0);
        m_list->setFocus();
    }
}

void AutoComplete::listGotFocus()
{
    m_list->setVisible(m_list->count() > 0);
    layout();
}

// ---- layout

void AutoComplete::onResize()
{
    layout();
    ui::UserControl::onResize();
}

int AutoComplete::SizeListHeight() const
{
    if (m_list->count() == 0)
        return twips::toPixelsY(125);
    const int rows = std::min(m_list->count(), 7);
    const int rowHeight = m_list->sizeHintForRow(0);
    if (rowHeight < 1)
        return m_list->height();
    return twips::toPixelsY(double(twips::perPixelY()) * rowHeight * rows + 125);
}

void AutoComplete::layout()
{
    if (m_inLayout)
        return;
    m_inLayout = true;
    const int arrowWidth = twips::toPixelsX(285);
    const int textWidth = std::max(0, width() - arrowWidth);
    const int textHeight = m_text->height();
    m_text->setGeometry(0, 0, textWidth, textHeight);
    m_arrow->move(textWidth, 0);
    if (m_closedHeight == 0)
        m_closedHeight = height();
    if (listOpen()) {
        const int listHeight = SizeListHeight();
        m_list->setGeometry(0, textHeight, width(), listHeight);
        resize(width(), listHeight + textHeight);
    } else {
        m_list->setGeometry(0, textHeight, width(), 0);
        const int closed = twips::toPixelsY(315);
        if (height() != closed)
            resize(width(), closed);
        m_text->setGeometry(0, 0, textWidth, height());
    }
    m_inLayout = false;
}
