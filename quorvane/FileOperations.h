#pragma once
// Copy, move and delete of one media file, as the thumbnail window and the
// picture, video and audio windows call them. Each tells its outcome in
// ConfirmAnswer (quorvane/core/MediaModule.h): 6 done or go ahead, 7 nothing
// done (declined, refused or failed), 2 the confirmation closed with Esc.
// The careful steps below them are quorvane/core/FileSteps.h, which also holds
// RandomByteString and XorRandomString.
#include "quorvane/core/FileSteps.h"

#include <QString>

namespace quorvane {

// Asks whether to delete a file and how (the dialog DeleteVerify); answers
// ConfirmAnswer: 6 yes, 7 no (also for a dialog closed any other way), 2 Esc.
int ConfirmDelete();

// Copies a file to a full target path: after a write test of the target's
// folder and, for an existing target, the replace confirmation. 6 only when
// the target is complete.
void CopyMediaFile(const QString &source, const QString &target);
// Moves a file the same way: a rename on one file system, else a verified
// copy and then the source removed. 6 only when the file is at the target
// and no longer at the source.
void MoveMediaFile(const QString &source, const QString &target);

// Deletes a file by the way stored in "DeleteOption"; true when it is gone.
bool DeleteMediaFile(const QString &path);
// Moves a file to the Trash; where it cannot go there, offers to delete it completely.
bool RecycleFile(const QString &path);
// Overwrites a file three times, renames it at random and deletes it, with
// the busy notice and the hourglass up meanwhile; true when all of it
// succeeded. A file that was not wiped or not removed is said so, with why
// (a file with other hard links is refused: its other names would lose their
// contents too).
bool WipeFile(const QString &path);

// After the main window's layout rebuild: the open confirmations are placed
// anew and stay open.
void PlaceOpenConfirmations();

} // namespace quorvane
