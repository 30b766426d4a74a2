// The thumbnail window's position and size boxes: their clicks and focus,
// the size and position rules the Enter key applies, and the timer that
// closes the slideshow's windows after its Stop.
#include "common/Background.h"
#include "controls/Ciferra.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/CommandBar.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace quorvane {

namespace {

// Tells a box's focus changes, which the number box keeps to itself.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject *parent, std::function<void(bool)> changed) : QObject(parent), m_changed(std::move(changed)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_changed(true);
        else if (event->type() == QEvent::FocusOut)
            m_changed(false);
        return false;
    }

private:
    std::function<void(bool)> m_changed;
};

void watchFocus(Ciferra *box, std::function<void(bool)> changed)
{
    auto *watch = new FocusWatch(box, std::move(changed));
    for (QLineEdit *edit : box->findChildren<QLineEdit *>())
        edit->installEventFilter(watch);
}

} // namespace

void Thumbnails::ConnectBoxes()
{
    for (int i = 1; i <= 3; ++i) {
        PositionNumber[i]->MouseDown.connect([this](int &, int &, double &, double &) { PositionNumber_MouseDown(); });
        watchFocus(PositionNumber[i], [this](bool in) {
            const int tab = CurrentTab();
            if (tab < 1 || tab > 3)
                return;
            PositionBoxFocused[size_t(tab)] = in;
            if (in)
                HideHighlight();
        });
    }
    ThumbnailSize->MouseDown.connect([this](int &, int &, double &, double &) { ThumbnailSize_MouseDown(); });
    watchFocus(ThumbnailSize, [this](bool in) {
        SizeBoxFocused = in;
        if (in)
            HideHighlight();
    });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Thumbnails::PositionNumber_MouseDown()
{
    const int tab = CurrentTab();
    if (tab == 1)
        Windows().UnloadWindow(AlbumWindow::SingleImage);
    else if (tab == 2)
        Windows().UnloadWindow(AlbumWindow::SingleVideo);
    QPointer<Thumbnails> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    HideHighlight();
    if (tab >= 1 && tab <= 3)
        PositionNumber[size_t(tab)]->setFocus();
}

void Thumbnails::ThumbnailSize_MouseDown()
{
    Windows().UnloadWindow(AlbumWindow::SingleImage);
    QPointer<Thumbnails> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    HideHighlight();
    ThumbnailSize->setFocus();
}

void Thumbnails::ApplyThumbnailSize()
{
    const int twips = thumbnails::ThumbnailTwipsForInches(ThumbnailSize->value(), FrameInnerHeight);
    ThumbnailSize->setValue(thumbnails::InchesShown(twips));
    ThumbnailTwips = twips;
    SaveSetting(keys::ThumbnailSize, QString::number(ThumbnailTwips));
    ChangeFormSize();
    if (CommandBar *bar = Windows().CommandBarWindow())
        bar->refreshButton_Click();
    else
        ChangePattern();
}

int Thumbnails::PositionBoxEntry(int tab)
{
    if (tab < 1 || tab > 3)
        return 0;
    const int total = tab == 1 ? TotalImages : tab == 2 ? TotalVideos : TotalAudios;
    if (total <= 0)
        return 0;
    const double typed = PositionNumber[size_t(tab)]->value();
    const int entry = typed < 1 ? 1 : typed > total ? total : int(typed);
    PositionNumber[size_t(tab)]->setValue(entry);
    return entry;
}

void Thumbnails::Timer1_Timer()
{
    Timer1->stop();
    Windows().UnloadWindow(AlbumWindow::SlideshowController);
    Windows().UnloadWindow(AlbumWindow::SingleImage);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *backdrop = qobject_cast<Background *>(window); backdrop && backdrop->isLoaded())
            backdrop->Unload();
    SlideshowRunning = false;
}

} // namespace quorvane
