#include "platform/core/Logging.h"

Q_LOGGING_CATEGORY(lcControls, "quorvane.controls")
Q_LOGGING_CATEGORY(lcDataFile, "quorvane.datafile")
Q_LOGGING_CATEGORY(lcDesktop, "quorvane.desktop")
Q_LOGGING_CATEGORY(lcFiles, "quorvane.files")
Q_LOGGING_CATEGORY(lcMedia, "quorvane.media")
Q_LOGGING_CATEGORY(lcPresence, "quorvane.presence")
Q_LOGGING_CATEGORY(lcSettings, "quorvane.settings")
