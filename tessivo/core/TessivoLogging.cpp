#include "tessivo/core/TessivoLogging.h"

namespace tessivo {
Q_LOGGING_CATEGORY(lcStartup, "tessivo.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDispatch, "tessivo.dispatch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBrowser, "tessivo.browser", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPower, "tessivo.power", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAlarm, "tessivo.alarm", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDvd, "tessivo.dvd", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSearch, "tessivo.search", QtWarningMsg)
} // namespace tessivo
