#pragma once
// Small routines the windows share: the gradient background of dialogs,
// the set-up, controls, look and Enter key of fixed dialogs, frame measures, dragging a window without a caption bar,
// the list item under the mouse, keep-on-top, a shuffled play order, the keyed sort of the thumbnail lists, one-step
// volume and mute, and selecting a text box's text.
#include "platform/core/Colours.h"

#include <QList>
#include <QPalette>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QString;
class QWidget;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

#include <memory>

namespace ui {
class LabelControl;
class SurfaceWidget;
class Form;
} // namespace ui

// 85 bands from the colour toward black, filled on the target's surface;
// direction 1 top to bottom, 2 bottom to top, 3 left to right, 4 right to left.
void PaintGradient(ui::SurfaceWidget *target, int red, int green, int blue, int direction);

// Frame measures of a window, in twips (0 when they cannot be measured).
int MeasureBorderWidth(const QWidget *window);
int MeasureTitleHeight(const QWidget *window);
int MeasureClientHeight(const QWidget *window);

// Moves a window without a caption bar with the mouse (from a mouse-down handler).
void DragForm(ui::Form *window);

// The index of the list box item at (x, y) twips in the list's area; -1 for
// none and for a control that is not a list box.
int ListItemAtPoint(QWidget *control, double x, double y);

void SetFormOnTop(QWidget *window, bool onTop);

// A random order of low to high; nothing when high < low.
std::optional<QList<int>> ShuffledOrder(int low, int high);

// Sorts a thumbnail list whose last element is empty and whose entries are
// "key;file" or plain names, by the lower-cased text, then cuts the keys
// (see the definition for where the entries end up).
QStringList SortKeyedList(QStringList list, int descending);

// The function keys' volume: mute toggles the speakers' mute; a step moves
// the speakers', CD and wave volume by one.
void ToggleMute();
void StepVolume(int direction);

// The caption strip of a window `width` twips wide without a title bar of
// its own: navy bands along the top (`top`) and at the left (`left`) and
// the caption in bold white on the navy (`text`).
void AddCaptionStrip(ui::SurfaceWidget *window, int width, const QString &caption,
                     std::unique_ptr<ui::LabelControl> &top, std::unique_ptr<ui::LabelControl> &left,
                     std::unique_ptr<ui::LabelControl> &text);

// A push button named `name` in the dialogs' font, placed at left, top,
// width and height twips of its parent.
QPushButton *AddButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height = 375);
// A text box named `name` in the dialogs' font, placed at left, top, width
// and height twips of its parent.
QLineEdit *AddTextBox(QWidget *parent, const QString &name, int left, int top, int width, int height);

// A window of a fixed client size, width x height twips: its name, caption
// and frame style (ui::border), its keys seen before its controls' (key preview).
void SetUpFixedWindow(ui::Form *window, const QString &name, const QString &caption, int borderStyle, int width,
                      int height);
// The dialogs' look at their load: the white gradient kept on the surface,
// and their buttons light grey.
void PaintDialog(ui::Form *dialog, std::initializer_list<QPushButton *> buttons);
// Enter (without Shift) in a dialog of OK and Cancel presses Cancel when it
// has the dialog's focus, else OK, and is spent (`keyCode` 0): true. False
// for any other key.
bool EnterPressesOkOrCancel(ui::Form *dialog, int &keyCode, int shift, const QPushButton *cancelButton,
                            const std::function<void()> &ok, const std::function<void()> &cancel);

// Places a child widget at left, top, width and height twips of its parent.
void PlaceControl(QWidget *control, double left, double top, double width, double height);
// Gives one colour role of a widget's palette a colour (buttons, check boxes).
void TintControl(QWidget *control, QPalette::ColorRole role, Colour colour);
// Fills a control's background (its window and button roles) with a colour.
void TintBackground(QWidget *control, Colour colour);
// A dialog designed at width x height twips of client area: in the main
// window's child-window area its sub-window's frame comes around that area.
void FitSubWindowToClient(ui::Form *dialog, int width, int height);
// Adds an item to a menu under its name (the action's object name).
QAction *AddMenuItem(QMenu *menu, QAction *&item, const char *name, const QString &caption);

void SelectAllText(QLineEdit *textBox);
void SelectAllText(QPlainTextEdit *textBox);
void SelectAllText(QTextEdit *textBox);
