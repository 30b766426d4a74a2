// Opening the selected entry of a tab in the display window of its kind; a
// track of an audio CD goes to the player program instead.
#include "common/CDAudio.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "common/SuitePrograms.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorvane {

namespace {

// Shows a display window; false when it could not be loaded.
bool showWindow(AlbumWindow id)
{
    ui::Form *window = Windows().LoadWindow(id);
    if (!window)
        return false;
    window->Show(false);
    return true;
}

} // namespace

void Thumbnails::OpenSelectedPicture()
{
    QPointer<Thumbnails> alive(this);
    SingleFilePath.clear();
    // A picture on show is closed and opened again with the new one; the
    // video and audio windows stay.
    Windows().UnloadWindow(AlbumWindow::SingleImage);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    SingleImageOpen = true;
    QCoreApplication::processEvents();
    if (!alive)
        return;
    // A window that cannot be loaded is not open.
    if (!showWindow(AlbumWindow::SingleImage))
        SingleImageOpen = false;
}

bool Thumbnails::ClosePlayerWindows(int &selected)
{
    QPointer<Thumbnails> alive(this);
    // Closing windows may write the selection; it is this one that opens.
    const int kept = selected;
    SingleFilePath.clear();
    // One player window at a time.
    Windows().UnloadWindow(AlbumWindow::SingleAudio);
    Windows().UnloadWindow(AlbumWindow::SingleVideo);
    QCoreApplication::processEvents();
    if (!alive)
        return false;
    selected = kept;
    return true;
}

void Thumbnails::OpenSelectedVideo()
{
    if (!ClosePlayerWindows(SelectedVideo))
        return;
    if (SingleVideoOpen)
        Windows().LoadVideo(); // the window would not close: it takes the new video
    else
        showWindow(AlbumWindow::SingleVideo);
}

void Thumbnails::OpenSelectedAudio()
{
    if (!ClosePlayerWindows(SelectedAudio))
        return;
    const QString entry =
        SelectedAudio >= 0 && SelectedAudio < AudioFiles.size() ? AudioFiles[SelectedAudio] : QString();
    if (FileExtension(entry) == QLatin1String("cda")) {
        // A CD track plays in the player program, handed over as one argument,
        // and only when it is the address of a track of a listed CD drive.
        FocusCell(3, SelectedAudio - PageFirstAudio);
        SingleFilePath = AlbumMode ? entry : JoinPath(CurrentFolder, entry);
        const std::optional<CdTrackLocation> track = ParseCdTrackAddress(SingleFilePath);
        if (track && track->track > 0)
            StartSuiteProgram(QStringLiteral("tessivo"), {SingleFilePath});
        SingleFilePath.clear();
        return;
    }
    if (DetectSoundDevices() == 0) {
        GlobalMsgBox().MsgBox(QStringLiteral("Your computer is not configured to play audio files"), 48,
                              QStringLiteral("Sound Setup"));
        return;
    }
    showWindow(AlbumWindow::SingleAudio);
}

} // namespace quorvane
