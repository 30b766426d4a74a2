#include "platform/core/Logging.h"

Q_LOGGING_CATEGORY(lcCdTitles, "quorvane.cdtitles", QtWarningMsg)
Q_LOGGING_CATEGORY(lcControls, "quorvane.controls", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDataFile, "quorvane.datafile", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDesktop, "quorvane.desktop", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "quorvane.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcImaging, "quorvane.imaging", QtWarningMsg)
Q_LOGGING_CATEGORY(lcKorbelleDispatch, "korbelle.dispatch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcKorbelleFiles, "korbelle.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcKorbelleStartup, "korbelle.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMedia, "quorvane.media", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPresence, "quorvane.presence", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "quorvane.settings", QtWarningMsg)
