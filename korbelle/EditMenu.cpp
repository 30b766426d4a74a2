#include "korbelle/EditMenu.h"

#include "common/FormUtilities.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/EditModel.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/PictureLimits.h"
#include "korbelle/core/actions/ClearSelectionCommand.h"
#include "korbelle/core/actions/CopyCommand.h"
#include "korbelle/core/actions/CutCommand.h"
#include "korbelle/core/actions/PasteCommand.h"
#include "korbelle/core/actions/SelectAllCommand.h"
#include "korbelle/core/actions/UndoCommand.h"
#include "korbelle/frmPaint.h"
#include "platform/ui/PictureBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace korbelle {

namespace {

constexpr int Exclamation = 48;

PictureWindow *ActiveWindow()
{
    return Windows().ActivePaintWindow();
}

QClipboard *Clipboard()
{
    return QGuiApplication::clipboard();
}

bool ClipboardHasPicture()
{
    const QClipboard *clipboard = Clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasImage();
}

void PutOnClipboard(const QImage &picture)
{
    if (QClipboard *clipboard = Clipboard()) {
        clipboard->clear();
        if (!picture.isNull())
            clipboard->setImage(picture);
    }
}

} // namespace

EditMenu::EditMenu(QMenu *menu, QObject *parent) : QObject(parent)
{
    // Every command of the menu has its shortcut.
    auto item = [menu](QAction *&made, const char *name, const QString &caption, const QKeySequence &key) {
        AddMenuItem(menu, made, name, caption)->setShortcut(key);
    };
    item(Undo, "Undo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    menu->addSeparator();
    item(Cut, "Cut", QStringLiteral("&Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    item(Copy, "Copy", QStringLiteral("C&opy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    item(Paste, "Paste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    menu->addSeparator();
    item(PasteSpecial, "PasteSpecial", QStringLiteral("Pa&ste Special"), QKeySequence(Qt::CTRL | Qt::Key_B));
    menu->addSeparator();
    item(SelectAll, "SelectAll", QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    item(ClearSelection, "ClearSelection", QStringLiteral("C&lear Selection"), QKeySequence(Qt::Key_Delete));
    connect(menu, &QMenu::aboutToShow, this, &EditMenu::Edit_Click);
    connect(Undo, &QAction::triggered, this, &EditMenu::Undo_Click);
    connect(Cut, &QAction::triggered, this, &EditMenu::Cut_Click);
    connect(Copy, &QAction::triggered, this, &EditMenu::Copy_Click);
    connect(Paste, &QAction::triggered, this, &EditMenu::Paste_Click);
    connect(PasteSpecial, &QAction::triggered, this, &EditMenu::PasteSpecial_Click);
    connect(SelectAll, &QAction::triggered, this, &EditMenu::SelectAll_Click);
    connect(ClearSelection, &QAction::triggered, this, &EditMenu::ClearSelection_Click);
}

void EditMenu::Edit_Click()
{
    PictureWindow *window = ActiveWindow();
    const bool floats = window && window->document().SelectArea.shown;
    const EditStates s = EditMenuStates(window != nullptr, floats, ClipboardHasPicture());
    Undo->setEnabled(s.Undo);
    Cut->setEnabled(s.Cut);
    Copy->setEnabled(s.Copy);
    Paste->setEnabled(s.Paste);
    PasteSpecial->setEnabled(s.PasteSpecial);
    SelectAll->setEnabled(s.SelectAll);
    ClearSelection->setEnabled(s.ClearSelection);
}

QImage EditMenu::ClipboardPicture()
{
    if (!ClipboardHasPicture())
        return QImage();
    return ClipboardLayer(Clipboard()->image());
}

bool EditMenu::TakeClipboardPicture()
{
    if (!ClipboardHasPicture())
        return false;
    const QImage raw = Clipboard()->image();
    if (raw.isNull() || raw.width() < 1 || raw.height() < 1)
        return false;
    if (!WithinPictureLimits(raw.size())) {
        Shell().MsgBox(QStringLiteral("The picture on the clipboard is too large."), Exclamation,
                       QStringLiteral("Korbelle"));
        return false;
    }
    QImage layer = ClipboardLayer(raw);
    if (layer.isNull())
        return false;
    ClipBoardTemp = std::move(layer);
    return true;
}

void EditMenu::Undo_Click()
{
    if (PictureWindow *window = ActiveWindow())
        UndoCommand().execute(window->document());
}

void EditMenu::Cut_Click()
{
    PictureWindow *window = ActiveWindow();
    if (!window)
        return;
    CutCommand cut;
    if (cut.execute(window->document()))
        PutOnClipboard(cut.image());
}

void EditMenu::Copy_Click()
{
    PictureWindow *window = ActiveWindow();
    if (!window)
        return;
    CopyCommand copy;
    if (copy.execute(window->document()))
        PutOnClipboard(copy.image());
}

void EditMenu::Paste_Click()
{
    PictureWindow *window = ActiveWindow();
    if (!window || !TakeClipboardPicture())
        return;
    // The view's visible corner: the scroll offsets.
    QPoint corner;
    if (auto *paint = qobject_cast<frmPaint *>(window->form()))
        corner = QPoint(paint->HScroll1->value(), paint->VScroll1->value());
    PasteCommand(ClipBoardTemp, corner).execute(window->document());
}

void EditMenu::PasteSpecial_Click()
{
    if (!TakeClipboardPicture())
        return;
    // A picture never saved: no file of its own.
    PictureDocument *doc = Shell().NewPaintWindow(ClipBoardTemp, QStringLiteral("Untitled"));
    if (!doc)
        return;
    if (MainForm *main = MainForm::instance())
        main->LeftBar->setFocus();
    doc->Dirty = true;
}

void EditMenu::SelectAll_Click()
{
    if (PictureWindow *window = ActiveWindow())
        SelectAllCommand().execute(window->document());
}

void EditMenu::ClearSelection_Click()
{
    if (PictureWindow *window = ActiveWindow())
        ClearSelectionCommand().execute(window->document());
}

} // namespace korbelle
