#pragma once
// The command line of the player program: what the other two programs, the
// file associations and the user send it. A command is one text: a switch
// ("//audio", "//cd", ...), the DVD verb "/dvd", a web address, a CD drive,
// the data file, or the path of a media file. The tests below are tried in
// this order, and the first that holds decides.
#include <QString>
#include <QStringList>
#include <functional>

namespace tessivo {

enum class LaunchTest {
    None = 0,          // an empty command: nothing to do
    DataFile = 1,      // ends in "qvd", any case: the album program
    AudioSwitch = 2,   // "//audio"
    VideoSwitch = 3,   // "//video"
    DvdVerb = 4,       // "/dvd", the verb of a DVD put in
    DvdSwitch = 5,     // "//dvd"
    WebAddress = 6,    // http://, https://, ftp:// (any case) or an ftp. host
    BrowserSwitch = 7, // "//browser"
    SleepSwitch = 8,   // "//sleep"
    AlarmSwitch = 9,   // "//alarm"
    CdDrive = 10,      // names a CD drive
    CdSwitch = 11,     // "//cd"
    MediaFile = 12,    // anything else: the path of a media file
};

// The command ends in "qvd" (any case): it names the data file.
bool NamesDataFile(const QString &command);

// The command with one leading double quote removed, and then one trailing.
QString StripCommandQuotes(const QString &command);

// A web address the browser opens: a strictly valid URL with a host whose
// scheme is http, https or ftp (any case), or a host name beginning "ftp."
// with an optional path.
bool IsWebAddress(const QString &text);

// Which test the command (quotes removed) meets. Switches are compared
// exactly: "//Audio" is no switch and falls through to a media file.
// `namesCdDrive` tells whether a text names a CD drive of this machine.
LaunchTest ClassifyLaunchCommand(const QString &command, const std::function<bool(const QString &)> &namesCdDrive);

// The command of a start with these arguments (without the program path),
// as the starting process hands it on: the arguments joined by one blank,
// one trailing "/" cut, and a relative path of an existing file or folder
// made absolute against `workingFolder`, so that the running copy, whose
// folder is its own, finds it. Anything else stays as it is.
QString CommandFromArguments(const QStringList &arguments, const QString &workingFolder);

} // namespace tessivo
