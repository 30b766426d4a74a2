#pragma once
// The DVD titles: the disc's identity, the title stored for it in the data
// file (MediaTitles, rows of type "D"), the check the DVD player runs at its
// loading, and storing a title the user typed. The identity is only ever a
// bound value of a statement.
#include <QString>

class QWidget;

namespace tessivo {

class DvdControl;

// The disc in the player, read at its loading, and its title ("" for none).
extern QString DVDDiscID;
extern QString DVDDiscTitle;

// The check at the player's loading: the disc's identity, its title, and
// for a disc without a row the question whether to add it (Yes: the title
// dialog; No: a row with no title, so it is not asked again). Started by the
// alarm (unattended) nothing is asked: the disc is asked about at the
// user's next opening. Answers DVDReady; when no disc can be read, or the
// data file fails, it is false and "DVD player is not available" is shown
// unless the alarm started the player.
bool LookUpDVDTitle(DvdControl &control, QWidget *parent = nullptr);
// The check's failure: DVDReady false and, unless the alarm started the
// player, "DVD player is not available"; answers false.
bool DvdNotAvailable();
// The stored title of DVDDiscID ("" when none), left in DVDDiscTitle.
QString GetDVDTitle();
// Stores a title for DVDDiscID (nothing for an empty one); false when the
// data file refused it (logged once, tessivo.dvd).
bool SaveDVDTitle(const QString &title);

} // namespace tessivo
