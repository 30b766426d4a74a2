#pragma once
// The player program's own logging categories. All are off but for
// warnings; the end-to-end tests switch them on with QT_LOGGING_RULES
// ("tessivo.startup.info=true;tessivo.dispatch.info=true").
#include <QLoggingCategory>

namespace tessivo {
Q_DECLARE_LOGGING_CATEGORY(lcStartup)  // tessivo.startup: "ready" once the start-up is done
Q_DECLARE_LOGGING_CATEGORY(lcDispatch) // tessivo.dispatch: each command run, with its test number
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)  // tessivo.browser: tabs opened, the window shown, addresses refused
Q_DECLARE_LOGGING_CATEGORY(lcAlarm)    // tessivo.alarm: the next alarm once set, an alarm found too late to sound
Q_DECLARE_LOGGING_CATEGORY(lcDvd)      // tessivo.dvd: a DVD title the data file refused
Q_DECLARE_LOGGING_CATEGORY(lcPower)    // tessivo.power: a shut-down the login manager refused
Q_DECLARE_LOGGING_CATEGORY(lcSearch)   // tessivo.search: each search of the playlist editor done, with its count
} // namespace tessivo
