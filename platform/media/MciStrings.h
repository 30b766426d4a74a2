#pragma once
// The command strings the CD routines send, interpreted for the program's
// one CD device, alias "cd":
//
//   open "<path>" type cdaudio alias cd [wait] [shareable]
//   close all, close cd (the CD device alone)
//   play cd [from <position>]          seek cd to <position>
//   stop cd, pause cd                  set cd door open | closed
//   set cd time format tmsf | milliseconds
//   status cd number of tracks | length [track <n>] | position | mode | media present
//   info cd identity
//
// Words are case-insensitive; "wait" may follow any command but play. A
// path with blanks is quoted ("\"" and "\\" escaped inside). Only a CD
// drive of the drive list (its path or its device node) or a CUE sheet it
// lists is opened. A reply goes into a field of `replyLength` characters:
// the text cut to fit, one NUL, the rest of the field as it was; a failed
// command leaves the field untouched.
#include <QString>
#include <functional>
#include <memory>

class FileSystemObject;

namespace cd {
class CdDevice;
enum class Result;
} // namespace cd

namespace mci {

// Error codes; 0 is success.
enum Error : int {
    NoError = 0,
    UnknownCommand = 257,
    AliasNotOpen = 258,
    AliasAlreadyOpen = 259,
    NotCdDrive = 260,
    NotReady = 261,
    OutOfRange = 262,
    DataTrack = 263,
    NotSupported = 264,
};

// The short text of an error code ("unknown command" ...).
QString ErrorText(int code);
// The error code of what the CD device answered.
int ErrorOf(cd::Result result);

int MciSendString(const QString &command, QString &reply, int replyLength);
int MciSendString(const QString &command);

// Where the drive list comes from (the program's file-system object); by
// default the drives of this machine.
void SetDriveList(std::function<std::shared_ptr<FileSystemObject>()> drives);

// "close all" closes the CD device and every player of the program: each
// registers what closes it. Answers a number for RemoveCloseAllListener.
int AddCloseAllListener(std::function<void()> close);
void RemoveCloseAllListener(int id);

// The device of the alias "cd"; null while none is open.
cd::CdDevice *OpenDevice();

} // namespace mci
