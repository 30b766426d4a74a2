#include "korbelle/EffectsMenu.h"

#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/PictureWriter.h"
#include "korbelle/core/actions/RunEffect.h"
#include "platform/ui/Form.h"
#include "platform/ui/Surface.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

namespace korbelle {

namespace {

constexpr int Exclamation = 48;

void Say(const QString &message)
{
    GlobalMsgBox().MsgBox(message, Exclamation, QStringLiteral("Korbelle"));
}

} // namespace

EffectsMenu::EffectsMenu(MainForm &main, QMenu *menu) : QObject(&main), m_main(main), m_menu(menu)
{
    setObjectName(QStringLiteral("EffectsMenu"));
    // Hidden until a program fills it.
    m_menu->menuAction()->setVisible(false);
    connect(m_menu, &QMenu::aboutToShow, this, &EffectsMenu::Effects_Click);
}

void EffectsMenu::Load(const QString &folder)
{
    for (const korbelle::Effect &effect : ListEffects(folder)) {
        QAction *item = m_menu->addAction(effect.caption);
        item->setObjectName(QStringLiteral("Effect"));
        item->setData(effect.path);
        const int index = int(Effect.size());
        connect(item, &QAction::triggered, this, [this, index] { Effect_Click(index); });
        Effect.push_back(item);
    }
    m_menu->menuAction()->setVisible(!Effect.empty());
    m_menu->menuAction()->setEnabled(!Effect.empty());
}

void EffectsMenu::Effects_Click()
{
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window)
        return;
    // An untouched picture that came from no file has nothing to give.
    const bool enabled = window->Dirty() || window->OpenedFile();
    for (QAction *item : Effect)
        item->setEnabled(enabled);
}

void EffectsMenu::Effect_Click(int index)
{
    if (index >= 0 && index < int(Effect.size()) && Effect[size_t(index)]->isEnabled())
        RunEffect(Effect[size_t(index)]->data().toString());
}

void LoadEffectsMenu(MainForm &main)
{
    auto *menu = main.findChild<EffectsMenu *>(QStringLiteral("EffectsMenu"), Qt::FindDirectChildrenOnly);
    if (!menu)
        menu = new EffectsMenu(main, main.Effects);
    if (menu->Effect.empty())
        menu->Load(QDir(ProgramFolder).filePath(QStringLiteral("Effects")));
}

void RunEffect(const QString &program)
{
    // The window and its layer as they are now: the result goes back to them.
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window || program.isEmpty())
        return;
    QPointer<ui::Form> alive = window->form();
    PictureDocument &doc = window->document();
    const bool selection = doc.SelectArea.shown;
    const QString fileName = QFileInfo(program).fileName();

    QTemporaryDir folder;
    const QString file = folder.isValid() ? folder.filePath(EffectPictureName(fileName)) : QString();
    if (file.isEmpty() || !WritePictureFile(TargetLayer(doc).image(), file, WriteFormat::Bmp, QString()).ok) {
        Say(QStringLiteral("The effect program could not be started."));
        return;
    }

    QPointer<MainForm> main = MainForm::instance();
    auto giveBack = [&main] {
        if (main) {
            main->setEnabled(true);
            main->activateWindow();
            main->setFocus();
        }
    };
    if (main)
        main->setEnabled(false);
    const EffectEnd end = RunEffectProgram(program, file);
    giveBack();
    if (end == EffectEnd::NotStarted) {
        Say(QStringLiteral("The effect program could not be started."));
        return;
    }
    // Ended from here, or the window went meanwhile: the picture stays.
    if (end == EffectEnd::Stopped || !alive || !main || ProgramClosing)
        return;
    // The program deleted the file: cancelled.
    if (!QFileInfo::exists(file))
        return;
    const std::optional<QImage> result = ReadEffectResult(file);
    if (!result) {
        Say(QStringLiteral("The effect program gave back no picture."));
        return;
    }
    if (!IsRotateEffect(fileName)) {
        ApplyEffectResult(doc, *result);
        return;
    }

    // The rotated picture goes to a new window in the old one's place, under
    // its name, file and caption; the old one closes unasked when the whole
    // picture went (with a selection it stays as it was).
    const QString name = doc.Tag, path = doc.BufferTag, caption = window->caption();
    const double left = alive->Left(), top = alive->Top();
    if (!Shell().NewPaintWindow(*result, name))
        return;
    PictureWindow *made = Windows().ActivePaintWindow();
    if (!made || made == window)
        return;
    made->document().BufferTag = path;
    made->setCaption(caption);
    made->form()->Move(left, top);
    made->setOpenedFile(true);
    made->ChangeZoomFactor();
    made->setDirty(true);
    if (!selection) {
        window->setDirty(false);
        window->Unload();
    }
}

} // namespace korbelle
