#include "common/FileSearchWindows.h"

#include "common/NumericText.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QLabel>
#include <QListWidget>

QPointer<QListWidget> SearchListHwnd;
SearchLabelRef SearchCountLabel;
QPointer<ui::PictureBox> SearchProgressPicture;

namespace {

// The count as the format "###,### " gives it: digits in groups of three, a blank after.
QString formatCount(int count)
{
    return (count > 0 ? GroupedDigits(count) : QString()) + QLatin1Char(' ');
}

class WindowsSink : public SearchSink {
public:
    bool wantsMatches() const override { return !SearchListHwnd.isNull(); }

    void addMatches(const QStringList &paths) override
    {
        if (SearchListHwnd)
            SearchListHwnd->addItems(paths);
    }

    void showCount(int count) override
    {
        const QString text = formatCount(count);
        SearchLabelRef &label = SearchCountLabel;
        if (label.control && label.host)
            label.control->setCaption(text);
        if (label.widget)
            label.widget->setText(text);
    }

    void showFolder(const QString &folder) override
    {
        if (ui::PictureBox *picture = SearchProgressPicture) {
            picture->surface().cls();
            picture->surface().print(QStringLiteral(" ") + folder);
        }
    }

    void searchEnded() override
    {
        SearchLabelRef &label = SearchCountLabel;
        if (label.control && label.host)
            label.control->refresh();
        if (label.widget)
            label.widget->repaint();
        if (ui::PictureBox *picture = SearchProgressPicture) {
            picture->surface().cls();
            picture->refresh();
        }
    }
};

void runSearch(const QString &folder, const QString &patterns, bool subfolders, QListWidget *list,
               ui::PictureBox *progressPicture)
{
    SearchListHwnd = list;
    if (list)
        list->setUpdatesEnabled(false);
    SearchProgressPicture = progressPicture;
    SearchFiles(folder, patterns, subfolders, SearchWindows());
    SearchCountLabel = SearchLabelRef();
    SearchProgressPicture = nullptr;
}

} // namespace

SearchSink &SearchWindows()
{
    static WindowsSink sink;
    return sink;
}

void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, ui::LabelControl *countLabel,
                 QListWidget *list, ui::PictureBox *progressPicture)
{
    SearchCountLabel = SearchLabelRef();
    if (countLabel) {
        SearchCountLabel.control = countLabel;
        SearchCountLabel.host = countLabel->container();
    }
    runSearch(folder, patterns, subfolders, list, progressPicture);
}

void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, QLabel *countLabel, QListWidget *list,
                 ui::PictureBox *progressPicture)
{
    SearchCountLabel = SearchLabelRef();
    SearchCountLabel.widget = countLabel;
    runSearch(folder, patterns, subfolders, list, progressPicture);
}

void SearchFolderTree(const QString &folder)
{
    SearchFolderTree(folder, SearchWindows());
}

void SearchFolder(const QString &folder, const QString &pattern)
{
    SearchFolder(folder, pattern, SearchWindows());
}
