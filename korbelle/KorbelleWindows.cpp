#include "korbelle/KorbelleWindows.h"

#include "common/MessageSink.h"
#include "korbelle/PictureWindow.h"
#include "platform/ui/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korbelle {

QString WindowName(KorbelleWindow id)
{
    switch (id) {
    case KorbelleWindow::frmNew: return QStringLiteral("frmNew");
    case KorbelleWindow::SaveDialog: return QStringLiteral("SaveDialog");
    case KorbelleWindow::IconExtractor: return QStringLiteral("IconExtractor");
    case KorbelleWindow::frmSize: return QStringLiteral("frmSize");
    case KorbelleWindow::frmColor: return QStringLiteral("frmColor");
    case KorbelleWindow::frmNewSwatch: return QStringLiteral("frmNewSwatch");
    case KorbelleWindow::frmPalette: return QStringLiteral("frmPalette");
    }
    return QString();
}

KorbelleWindows::KorbelleWindows() = default;

KorbelleWindows::~KorbelleWindows()
{
    for (auto &[form, window] : m_paintWindows)
        delete form.data();
}

void KorbelleWindows::RegisterWindow(KorbelleWindow id, Maker maker)
{
    m_dialogs.Register(id, std::move(maker));
}

void KorbelleWindows::RegisterPaintWindow(PaintMaker maker)
{
    m_paintMaker = std::move(maker);
}

bool KorbelleWindows::IsRegistered(KorbelleWindow id) const
{
    return m_dialogs.IsRegistered(id);
}

ui::Form *KorbelleWindows::Window(KorbelleWindow id) const
{
    return m_dialogs.Window(id);
}

ui::Form *KorbelleWindows::LoadWindow(KorbelleWindow id)
{
    return m_dialogs.Load(id, [](KorbelleWindow which) { NotThereYet(WindowName(which)); });
}

bool KorbelleWindows::UnloadWindow(KorbelleWindow id, int mode)
{
    return m_dialogs.Unload(id, mode);
}

QList<ui::Form *> KorbelleWindows::LoadedWindows() const
{
    QList<ui::Form *> loaded;
    for (KorbelleWindow id : AllKorbelleWindows) {
        if (ui::Form *form = Window(id))
            loaded << form;
    }
    return loaded;
}

PictureWindow *KorbelleWindows::NewPaintWindow()
{
    if (!m_paintMaker) {
        NotThereYet(QStringLiteral("frmPaint"));
        return nullptr;
    }
    std::unique_ptr<PictureWindow> made = m_paintMaker();
    if (!made || !made->form())
        return nullptr;
    PictureWindow *window = made.release();
    QPointer<ui::Form> form = window->form();
    m_paintWindows.append({form, window});
    // Gone once it has unloaded (its sub-window goes with it).
    form->Unloaded.connect([this, form] {
        for (qsizetype i = 0; i < m_paintWindows.size(); ++i) {
            if (m_paintWindows[i].first == form) {
                m_paintWindows.removeAt(i);
                break;
            }
        }
        if (form)
            form->deleteLater();
    });
    form->Load();
    return window;
}

QList<PictureWindow *> KorbelleWindows::PaintWindows() const
{
    QList<PictureWindow *> loaded;
    for (const auto &[form, window] : m_paintWindows) {
        if (form && form->isLoaded())
            loaded << window;
    }
    return loaded;
}

PictureWindow *KorbelleWindows::ActivePaintWindow() const
{
    const QMdiArea *area = ui::MdiArea();
    // The current one also while a dialog or message of the program is active.
    const QMdiSubWindow *sub = area ? area->currentSubWindow() : nullptr;
    if (!sub)
        return nullptr;
    for (const auto &[form, window] : m_paintWindows) {
        if (form && form->isLoaded() && form->subWindow() == sub)
            return window;
    }
    return nullptr;
}

void KorbelleWindows::NotThereYet(const QString &name)
{
    ShowMessage(name + QStringLiteral(" is not there yet."));
}

namespace {
KorbelleWindows *installed = nullptr;
} // namespace

KorbelleWindows &Windows()
{
    static KorbelleWindows defaults;
    return installed ? *installed : defaults;
}

void SetKorbelleWindows(KorbelleWindows *windows)
{
    installed = windows;
}

} // namespace korbelle
