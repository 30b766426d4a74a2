#include "quorvane/core/OptionsTexts.h"

namespace quorvane {

namespace options {

namespace {
QList<Control> array(const char *name, int from, int to)
{
    QList<Control> controls;
    for (int i = from; i <= to; ++i)
        controls.append({QLatin1String(name), i});
    return controls;
}

QList<Control> single(std::initializer_list<const char *> names)
{
    QList<Control> controls;
    for (const char *name : names)
        controls.append({QLatin1String(name), -1});
    return controls;
}

QString lines(std::initializer_list<const char *> text)
{
    QStringList all;
    for (const char *line : text)
        all << QString::fromUtf8(line);
    return all.join(u'\n');
}

const char *const ServerAdvice[] = {"(It's strongly recommended that you leave this setting", "as the default.)"};
} // namespace

QStringList TabCaptions()
{
    return {QStringLiteral("Pictures"), QStringLiteral("Videos"), QStringLiteral("Audios"), QStringLiteral("General"),
            QStringLiteral("CD Titles")};
}

QString Heading(Tab tab)
{
    switch (tab) {
    case PicturesTab:
        return QStringLiteral("Select those file types for which you wish Quorvane to be the default viewer:");
    case VideosTab:
    case AudiosTab:
        return QStringLiteral("Select those file types for which you wish Quorvane to be the default player:");
    default: return {};
    }
}

QList<BoxCaption> BoxCaptions()
{
    return {
        {Box::Picture, 1, QStringLiteral("Bitmaps (*.bmp;*.dib;*.rle;*.xbm)")},
        {Box::Picture, 2, QStringLiteral("GIF images (*.gif)")},
        {Box::Picture, 3, QStringLiteral("JPEG images (*.jpeg;*.jpg;*.jpe)")},
        {Box::Picture, 4, QStringLiteral("Metafiles (*.wmf;*.emf)")},
        {Box::Picture, 5, QStringLiteral("Network graphics images (*.png;*.mng)")},
        {Box::Picture, 6, QStringLiteral("Tagged image format files (*.tif;*.tiff;*.jfx)")},
        {Box::Picture, 7, QStringLiteral("PC Paintbrush images (*.pcx)")},
        {Box::Picture, 8, QStringLiteral("XIF images (*.xif)")},
        {Box::Picture, 9, QStringLiteral("Icons and cursors (*.ico;*.cur)")},
        {Box::AllPictures, 0, QStringLiteral("All picture files:")},
        {Box::Video, 0, QStringLiteral("DVD movies")},
        {Box::Video, 1, QStringLiteral("Video files (*.avi;*.ivf)")},
        {Box::Video, 2, QStringLiteral("Movie files (*.mpg;*.mpe;*.mpeg;*.mpv2;*.m1v)")},
        {Box::Video, 3, QStringLiteral("WMV video files (*.wmv)")},
        {Box::Video, 4, QStringLiteral("Real video files (*.rm)")},
        {Box::AllVideos, 0, QStringLiteral("All video files:")},
        {Box::Audio, 1, QStringLiteral("MP3 files (*.mp3;*.mp1;*.mp2;*.mpa)")},
        {Box::Audio, 2, QStringLiteral("WAV files (*.wav)")},
        {Box::Audio, 3, QStringLiteral("WMA audio files (*.wma;*.asf)")},
        {Box::Audio, 4, QStringLiteral("CD audio track files (*.cda)")},
        {Box::Audio, 5, QStringLiteral("MIDI files (*.mid;*midi;*.rmi)")},
        {Box::Audio, 6, QStringLiteral("Real audio files (*.ra;*.ram)")},
        {Box::AllAudios, 0, QStringLiteral("All audio files:")},
        {Box::General, 1, QStringLiteral("Load Tessivo (in tray) at StartUp?")},
        {Box::General, 2, QStringLiteral("Display file data in \"popup windows\"?")},
        {Box::General, 3, QStringLiteral("Display splash screen at program StartUp?")},
        {Box::General, 4, QStringLiteral("Display help data in \"popup windows\"?")},
        {Box::General, 5, QStringLiteral("Allow entry and display of picture captions?")},
        {Box::General, 6, QStringLiteral("Get music CD song titles from Internet?")},
        {Box::General, 7, QStringLiteral("Use proxy server?")},
        {Box::DefaultBrowser, 0, QStringLiteral("Make Quorvane your default web browser?")},
        {Box::QuickLaunch, 0, QStringLiteral("Place a link to Tessivo in the applications menu?")},
    };
}

QList<QPair<QString, QString>> ControlCaptions()
{
    return {
        {QStringLiteral("FolderLabel"), QStringLiteral("Default folder:")},
        {QStringLiteral("SnoozeLabel"), QStringLiteral("Alarm clock \"snooze\" minutes:")},
        {QStringLiteral("VolumeLabel"), QStringLiteral("Alarm clock volume level:")},
        {QStringLiteral("Frame1"), QStringLiteral("Server Settings")},
        {QStringLiteral("Label3"), QStringLiteral("Address:")},
        {QStringLiteral("Label4"), QStringLiteral("Port:")},
        {QStringLiteral("resetButton"), QStringLiteral("&Restore Defaults")},
        {QStringLiteral("Frame2"), QStringLiteral("Proxy Server Settings")},
        {QStringLiteral("Label8"), QStringLiteral("Address:")},
        {QStringLiteral("Label9"), QStringLiteral("Port:")},
        {QStringLiteral("Label10"), QStringLiteral("User name:")},
        {QStringLiteral("Label11"), QStringLiteral("Password:")},
        {QStringLiteral("saveButton"), QStringLiteral("&Save")},
    };
}

QList<Tip> Tips()
{
    return {
        {single({"AllPictures"}), QStringLiteral("All Picture Files"),
         lines({"Check this option to choose Quorvane as", "the default viewer for all the listed picture files"})},
        {array("picSelection", 1, 9), QStringLiteral("Picture File Viewer"),
         lines({"Check this option to choose Quorvane", "as the default viewer for this picture file"})},
        {single({"AllVideos"}), QStringLiteral("All Video Files"),
         lines({"Check this option to choose Quorvane as", "the default player for all the listed video files"})},
        {array("VidSelection", 0, 4), QStringLiteral("Video File Player"),
         lines({"Check this option to choose Quorvane", "as the default player for this video file"})},
        {single({"AllAudios"}), QStringLiteral("All Audio Files"),
         lines({"Check this option to choose Quorvane as", "the default player for all the listed audio files"})},
        {array("AudSelection", 1, 6), QStringLiteral("Audio File Player"),
         lines({"Check this option to choose Quorvane", "as the default player for this audio file"})},
        {single({"DefaultBrowser"}), QStringLiteral("Default Web Browser"),
         lines({"Check this option if you want Quorvane", "to be your default Internet web browser"})},
        {single({"SnoozeMinutes", "UpDown1"}), QStringLiteral("Alarm Clock 'Snooze' Minutes"),
         lines({"Enter the number of minutes before the alarm", "clock restarts after pressing the snooze button"})},
        {single({"AlarmVolume", "UpDown2"}), QStringLiteral("Alarm Clock Volume Level"),
         lines({"Enter the volume level (as a percent)", "for the alarm clock to sound"})},
        {array("GenSelection", 1, 1), QStringLiteral("Load Tessivo"),
         lines({"Selecting this option will cause the", "Tessivo program to load when you log in.",
                "Having Tessivo preloaded enables faster media-", "file loading."})},
        {single({"QuickLaunch"}), QStringLiteral("Applications Menu"),
         lines({"Check this option to place a link for the", "Tessivo program in your applications menu"})},
        {array("GenSelection", 3, 3), QStringLiteral("Splash Screen"),
         lines({"Check this option to display a splash", "screen when the program loads"})},
        {array("GenSelection", 2, 2), QStringLiteral("Popup File Data"),
         lines({"Check this option to have the program pop up a", "window showing file information when the cursor",
                "is moved over a thumbnail or file name"})},
        {array("GenSelection", 4, 4), QStringLiteral("Popup Help Data"),
         lines({"Check this option to have the program pop up a", "window showing help information when the cursor",
                "is moved over program elements"})},
        {array("GenSelection", 5, 5), QStringLiteral("Picture Captions"),
         lines({"Check this option to have the program", "allow you to enter captions for pictures"})},
        {single({"DefaultFolder"}), QStringLiteral("Default Folder"),
         lines({"Displays the folder to be used as the default", "for opening Quorvane displays.  To change",
                "this folder, click on the button to the right."})},
        {single({"DirectoryButton"}), QStringLiteral("Default Folder"),
         lines({"Click here to select a different default folder"})},
        {array("GenSelection", 6, 6), QStringLiteral("CD Song Titles"),
         lines({"Check this option to have the program's CD player", "try automatically to connect to a server and",
                "download song titles from the Internet"})},
        {single({"Address1"}), QStringLiteral("Address"),
         lines({"Enter the web address of a CD song-title server.", ServerAdvice[0], ServerAdvice[1]})},
        {single({"Port1"}), QStringLiteral("Port"),
         lines({"Enter the port for access to the CD song-title server.", ServerAdvice[0], ServerAdvice[1]})},
        {single({"resetButton"}), QStringLiteral("Restore Defaults"),
         lines({"Click here to reset the address and", "port to the original default values"})},
        {array("GenSelection", 7, 7), QStringLiteral("Use Proxy Server?"),
         lines({"Check this option if your computer uses", "a proxy server to access the Internet"})},
        {single({"Address2"}), QStringLiteral("Address"), lines({"Enter the address of your proxy server."})},
        {single({"Port2"}), QStringLiteral("Port"), lines({"Enter the port for access to your proxy server."})},
        {single({"UserName"}), QStringLiteral("User Name"),
         lines({"Enter your user name for access to the proxy server."})},
        {single({"Password"}), QStringLiteral("Password"),
         lines({"Enter your password for access to the proxy server."})},
        {single({"Tab1B", "Tab2B", "Tab3B", "Tab4B"}), QStringLiteral("Previous"),
         lines({"Click here to move to the previous tab"})},
        {single({"Tab0F", "Tab1F", "Tab2F", "Tab3F"}), QStringLiteral("Next"),
         lines({"Click here to move to the next tab"})},
        {single({"saveButton"}), QStringLiteral("Save"), lines({"Click here to save the Quorvane options"})},
        {single({"exitButton"}), QStringLiteral("Close/Cancel"),
         lines({"Click here to close option definitions", "without saving changes"})},
    };
}

} // namespace options

} // namespace quorvane
