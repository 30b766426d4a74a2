#pragma once
// The visible result list of the media search windows: one line per result,
// line i standing for result i. The lines of found paths are shortened to
// fit the list (ShortenPathForPicture), which measures text: they are made
// when a line is first shown and, in slices of a few milliseconds between
// the window's other events, for the rest, so that listing tens of
// thousands of results never holds the window up.
#include "platform/ui/Event.h"

#include <QByteArray>
#include <QListView>
#include <QStringList>

class QTimer;
class SearchLines;

class SearchResultList : public QListView {
    Q_OBJECT
public:
    explicit SearchResultList(QWidget *parent = nullptr);
    ~SearchResultList() override;

    int count() const;
    void clear();
    // Adds a line shown as it is.
    void addLine(const QString &text);
    // Shows the paths, each shortened to `widthTwips` in the list's font,
    // keeping its first `keep` characters; replaces what was listed.
    void setPaths(const QStringList &paths, int widthTwips, int keep);
    // Adds paths at the end, shortened like setPaths' (the same width and
    // keep for every path of the list).
    void addPaths(const QStringList &paths, int widthTwips, int keep);
    // Dragging the selected lines carries `payload` under the MIME type
    // `type` (the host's own), and nothing else; an empty type: no drag.
    void setDragType(const QString &type, const QByteArray &payload);
    // The line as shown (made now when it is not made yet).
    QString line(int row) const;
    // The lines of paths not made yet.
    int linesToMake() const;

    // The selected line (ListIndex): -1 for none.
    int currentRow() const;
    void setCurrentRow(int row);

    // Raised to the host.
    ui::Event<> DblClick;
    ui::Event<> GotFocus;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void makeSlice();

    SearchLines *m_lines;
    QTimer *m_slices;
};
