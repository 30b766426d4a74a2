#include "tessivo/DVDModule.h"

#include "common/DataFile.h"
#include "common/DvdTitleTable.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "tessivo/DVDTitle.h"
#include "tessivo/DvdControl.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QPointer>

namespace tessivo {

QString DVDDiscID;
QString DVDDiscTitle;

namespace {

const QString Title = QStringLiteral("DVD Player");

} // namespace

bool DvdNotAvailable()
{
    DVDReady = false;
    if (!DvdStartedByAlarm)
        GlobalMsgBox().MsgBox(QStringLiteral("DVD player is not available"), 48, Title);
    return false;
}

bool LookUpDVDTitle(DvdControl &control, QWidget *parent)
{
    DVDReady = true;
    const std::optional<QString> identity = control.DVDUniqueID();
    if (!identity || identity->isEmpty() || !DataConnection.isOpen())
        return DvdNotAvailable();
    DVDDiscID = *identity;
    DVDDiscTitle.clear();
    if (const std::optional<QString> title = dvdTitle(DVDDiscID)) {
        DVDDiscTitle = *title;
        return true;
    }
    // Unattended, nothing waits on an answer: the user is asked next time.
    if (DvdStartedByAlarm)
        return true;
    MsgStyle = 36;
    MsgResponse =
        GlobalMsgBox().MsgBox(QStringLiteral("This DVD title is not in the Database.\r\n\r\nWould you like to add it?"),
                              MsgStyle, Title);
    if (MsgResponse == 6) {
        DVDTitle dialog(parent);
        dialog.Show(true);
        DVDDiscTitle = GetDVDTitle();
    } else if (!addMediaTitle({QStringLiteral("D"), DVDDiscID, QString(), false})) {
        return DvdNotAvailable();
    }
    return true;
}

QString GetDVDTitle()
{
    DVDDiscTitle = dvdTitle(DVDDiscID).value_or(QString());
    return DVDDiscTitle;
}

bool SaveDVDTitle(const QString &title)
{
    if (title.isEmpty())
        return true;
    if (!saveDvdTitle(DVDDiscID, title)) {
        static QString reported;
        if (reported != DVDDiscID) {
            reported = DVDDiscID;
            qCWarning(lcDvd, "The title of the DVD %s was not stored: the data file refused it",
                      qPrintable(DVDDiscID.left(64)));
        }
        return false;
    }
    DVDDiscTitle = title;
    return true;
}

} // namespace tessivo
