#pragma once
// The options dialog's texts: the tab, box and label captions, the closing
// question and the balloon tips in the order they are attached.
#include "quorvane/core/OptionsModel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

namespace options {

inline const QString DialogCaption = QStringLiteral(" Options");
inline const QString ClosingTitle = QStringLiteral("Exit Options Entry");
inline const QString ClosingQuestion =
    QStringLiteral("The Quorvane options have changed.\nDo you wish to save the changes?");

// "Pictures", "Videos", "Audios", "General", "CD Titles".
QStringList TabCaptions();
// The heading of a file-type tab (empty for the others).
QString Heading(Tab tab);

struct BoxCaption {
    Box box;
    int index;
    QString caption;
};
// Every check box's caption.
QList<BoxCaption> BoxCaptions();

// The other controls' captions, by control name ("Label3" "Address:",
// "resetButton" "&Restore Defaults", "Frame1" "Server Settings", ...).
QList<QPair<QString, QString>> ControlCaptions();

struct Tip {
    QList<Control> controls;
    QString title;
    QString text; // lines joined by line breaks
};
// The balloon tips, in the order they are attached.
QList<Tip> Tips();

} // namespace options

} // namespace quorvane
