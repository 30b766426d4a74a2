#pragma once
// The file search shown in windows: the matches added to a list box, the
// running count in a label, the folder being searched printed on a picture
// box. The walk itself is common/FileSearch.h; these adapt it to the windows
// held in the program-wide search variables below.
#include "common/FileSearch.h"

#include <QPointer>
#include <QString>

class QLabel;
class QListWidget;
class QWidget;
namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

// The count label of the running search: a windowless label (alive as long
// as the window it lies on) or a QLabel.
struct SearchLabelRef {
    ui::LabelControl *control = nullptr;
    QPointer<QWidget> host;
    QPointer<QLabel> widget;
};
extern QPointer<QListWidget> SearchListHwnd; // the result list
extern SearchLabelRef SearchCountLabel;
extern QPointer<ui::PictureBox> SearchProgressPicture; // shows the folder being searched

// The sink that reports to the windows above: matches to SearchListHwnd,
// the count ("1,234 ") to SearchCountLabel, the folder to
// SearchProgressPicture; each may be null.
SearchSink &SearchWindows();

// Runs a whole search. The count label shows the running count ("1,234 "),
// the progress picture the folder being searched; either may be null, and
// so may the list (the matches are then only counted). The list's redrawing
// is switched off and stays off: the callers collect in a hidden list.
void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, ui::LabelControl *countLabel,
                 QListWidget *list, ui::PictureBox *progressPicture);
void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, QLabel *countLabel, QListWidget *list,
                 ui::PictureBox *progressPicture);

// The walk's routines reporting to the windows above.
void SearchFolderTree(const QString &folder);
void SearchFolder(const QString &folder, const QString &pattern);
