#pragma once
// The dialogs' box of a whole number from 1 to 99: the slideshow's seconds
// and the copies to print.
class Ciferra;
class QString;
class QWidget;

namespace quorvane {

// A number box named `name` in the dialogs' font that shows `value` and
// keeps to 1 to 99, at left, top and width twips of its parent, 315 high.
Ciferra *NewOneTo99Box(QWidget *parent, const QString &name, int value, int left, int top, int width);

} // namespace quorvane
