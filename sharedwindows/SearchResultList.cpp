#include "sharedwindows/SearchResultList.h"

#include "common/PathShortening.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QMimeData>
#include <QTimer>

#include <vector>

// The lines: fixed texts, or paths whose shortened form is made on demand.
class SearchLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_lines.size()))
            return {};
        return line(index.row());
    }

    const QString &line(int row) const
    {
        Line &l = m_lines[std::size_t(row)];
        if (!l.made) {
            l.text = shown(ShortenPathForPicture(m_font, l.text, m_width, m_keep));
            l.made = true;
            --m_toMake;
        }
        return l.text;
    }

    void clear()
    {
        beginResetModel();
        m_lines.clear();
        m_toMake = 0;
        m_next = 0;
        endResetModel();
    }

    void add(const QString &text)
    {
        const int row = int(m_lines.size());
        beginInsertRows(QModelIndex(), row, row);
        m_lines.push_back({shown(text), true});
        endInsertRows();
    }

    void setPaths(const QStringList &paths, const QFont &font, int width, int keep)
    {
        beginResetModel();
        m_font = font;
        m_width = width;
        m_keep = keep;
        m_lines.clear();
        m_lines.reserve(std::size_t(paths.size()));
        for (const QString &path : paths)
            m_lines.push_back({path, false});
        m_toMake = int(m_lines.size());
        m_next = 0;
        endResetModel();
    }

    void addPaths(const QStringList &paths, const QFont &font, int width, int keep)
    {
        if (paths.isEmpty())
            return;
        m_font = font;
        m_width = width;
        m_keep = keep;
        const int row = int(m_lines.size());
        beginInsertRows(QModelIndex(), row, row + int(paths.size()) - 1);
        m_lines.reserve(m_lines.size() + std::size_t(paths.size()));
        for (const QString &path : paths)
            m_lines.push_back({path, false});
        m_toMake += int(paths.size());
        endInsertRows();
    }

    int toMake() const { return m_toMake; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QAbstractListModel::flags(index);
        if (index.isValid() && !m_dragType.isEmpty())
            flags |= Qt::ItemIsDragEnabled;
        return flags;
    }
    QStringList mimeTypes() const override { return m_dragType.isEmpty() ? QStringList() : QStringList{m_dragType}; }
    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        if (m_dragType.isEmpty() || indexes.isEmpty())
            return nullptr;
        auto *data = new QMimeData;
        data->setData(m_dragType, m_dragPayload);
        return data;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    void setDragType(const QString &type, const QByteArray &payload)
    {
        m_dragType = type;
        m_dragPayload = payload;
    }

    // Makes lines from the first not made yet until `budget` has passed;
    // answers whether any are left.
    bool makeFor(qint64 budgetNs)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_next < m_lines.size() && clock.nsecsElapsed() < budgetNs)
            line(int(m_next++));
        while (m_next < m_lines.size() && m_lines[m_next].made)
            ++m_next;
        return m_next < m_lines.size();
    }

private:
    // A name may hold control characters (a newline): each shows as one mark.
    static QString shown(QString text)
    {
        for (QChar &c : text)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = QChar(0xfffd);
        return text;
    }

    struct Line {
        QString text; // the path until made
        bool made;
    };
    mutable std::vector<Line> m_lines;
    mutable int m_toMake = 0;
    std::size_t m_next = 0;
    QFont m_font;
    int m_width = 0;
    int m_keep = 0;
    QString m_dragType;
    QByteArray m_dragPayload;
};

namespace {
// A slice of line making, and the rest the window's other events get.
constexpr qint64 SliceNs = 4'000'000;
constexpr int PauseMs = 1;
} // namespace

SearchResultList::SearchResultList(QWidget *parent)
    : QListView(parent), m_lines(new SearchLines(this)), m_slices(new QTimer(this))
{
    setModel(m_lines);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    m_slices->setSingleShot(true);
    m_slices->setInterval(PauseMs);
    connect(m_slices, &QTimer::timeout, this, &SearchResultList::makeSlice);
    connect(this, &QListView::doubleClicked, this, [this] { DblClick(); });
}

SearchResultList::~SearchResultList() = default;

int SearchResultList::count() const
{
    return m_lines->rowCount();
}

void SearchResultList::clear()
{
    m_slices->stop();
    m_lines->clear();
}

void SearchResultList::addLine(const QString &text)
{
    m_lines->add(text);
}

void SearchResultList::setPaths(const QStringList &paths, int widthTwips, int keep)
{
    m_lines->setPaths(paths, font(), widthTwips, keep);
    if (m_lines->toMake() > 0)
        m_slices->start();
}

void SearchResultList::addPaths(const QStringList &paths, int widthTwips, int keep)
{
    m_lines->addPaths(paths, font(), widthTwips, keep);
    if (m_lines->toMake() > 0)
        m_slices->start();
}

void SearchResultList::setDragType(const QString &type, const QByteArray &payload)
{
    m_lines->setDragType(type, payload);
    setDragEnabled(!type.isEmpty());
    setDragDropMode(type.isEmpty() ? QAbstractItemView::NoDragDrop : QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QString SearchResultList::line(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return m_lines->line(row);
}

int SearchResultList::linesToMake() const
{
    return m_lines->toMake();
}

int SearchResultList::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void SearchResultList::setCurrentRow(int row)
{
    if (row < 0 || row >= count()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(m_lines->index(row));
}

void SearchResultList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    GotFocus();
}

void SearchResultList::makeSlice()
{
    if (m_lines->makeFor(SliceNs))
        m_slices->start();
}
