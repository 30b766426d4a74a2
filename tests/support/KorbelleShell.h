#pragma once
// The paint program's shell in a test's own process: a fixture that loads
// the real main window with the program's real windows (picture windows,
// the New picture dialog), a recording drawing engine, a scripted open and
// save dialog and the messages logged; and the fakes it is made of.
// Header only: the paint program's tests link its libraries themselves.
#include "common/DataFile.h"
#include "common/Logo.h"
#include "common/ProgramVariables.h"
#include "common/SystemMonitor.h"
#include "common/frmAbout.h"
#include "korbelle/DrawingTools.h"
#include "korbelle/FileDialog.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbellePaintShell.h"
#include "korbelle/KorbelleServices.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/Main.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/core/CImageInfo.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/settings/Settings.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WorkArea.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace support {

// The format a picture file's header says it has (None for none of the four).
inline korbelle::ImageType PictureFileType(const QString &path)
{
    korbelle::CImageInfo info;
    info.ReadImageInfo(path);
    return info.ImageType();
}

// The drawing engine, recording every call.
class RecordingTools : public korbelle::DrawingTools {
public:
    struct Call {
        int x, y;
        double zoom;
        bool drawing;
        bool operator==(const Call &) const = default;
    };
    QList<Call> calls;
    void PaintAreaMouse(korbelle::PictureDocument &, qint16 &X, qint16 &Y, double &Zoom, bool &Drawing) override
    {
        calls.push_back({X, Y, Zoom, Drawing});
    }
};

// The open and save dialog: each show takes the next scripted answer (a
// path, or empty for Cancel) and remembers what it was asked with.
class ScriptedDialogs {
public:
    struct Shown {
        QString title, filter, folder, proposedName;
        int filterIndex = 0;
        bool save = false;
    };
    QStringList answers;
    QList<Shown> shown;

    ScriptedDialogs()
    {
        korbelle::SetFileDialogMaker([this] { return std::make_unique<Dialog>(*this); });
    }
    ~ScriptedDialogs() { korbelle::SetFileDialogMaker({}); }

private:
    class Dialog : public korbelle::FileDialog {
    public:
        explicit Dialog(ScriptedDialogs &script) : m_script(script) {}
        void ShowOpen() override { show(false); }
        void ShowSave() override { show(true); }

    private:
        void show(bool save)
        {
            m_script.shown.push_back({m_title, m_filter, m_folder, m_fileName, m_filterIndex, save});
            m_fileName = m_script.answers.isEmpty() ? QString() : m_script.answers.takeFirst();
        }
        ScriptedDialogs &m_script;
    };
};

class KorbelleShellTest : public ::testing::Test {
protected:
    std::unique_ptr<ScopedConfigHome> config = std::make_unique<ScopedConfigHome>();
    MessageLogFile log;
    std::unique_ptr<TempProgramFolder> folder;
    korbelle::KorbelleWindows windows;
    korbelle::KorbelleServices services;
    RecordingTools tools;
    korbelle::KorbellePaintShell paintShell;
    ScriptedDialogs dialogs;
    std::unique_ptr<korbelle::MainForm> form;
    QList<int> endings;
    QRect workArea;

    void SetUp() override
    {
        folder.reset(); // the folder before puts back the current folder it found
        folder = std::make_unique<TempProgramFolder>();
        ASSERT_TRUE(folder->isValid());
        korbelle::PictureFolder = korbelle::StartingPictureFolder();
        SplashShown = false;
        UnloadCancelled = false;
        Logo::WaitMilliseconds = 0;
        korbelle::SetWaiter([](int) {});
        korbelle::RegisterKorbelleWindows(windows);
        korbelle::SetKorbelleWindows(&windows);
        korbelle::SetDrawingTools(&tools);
        korbelle::SetPaintShell(&paintShell);
        SetProgramServices(&services);
        workArea = QGuiApplication::primaryScreen()->availableGeometry();
        SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
        SaveSetting(keys::KorbelleLeft, QStringLiteral("300"));
        SaveSetting(keys::KorbelleTop, QStringLiteral("450"));
        SaveSetting(keys::KorbelleWidth, QStringLiteral("10500"));
        SaveSetting(keys::KorbelleHeight, QStringLiteral("7500"));
    }

    void TearDown() override
    {
        closeForm();
        SetWorkArea(workArea);
        korbelle::SetToolPanel(nullptr);
        korbelle::SetKorbelleWindows(nullptr);
        korbelle::SetDrawingTools(nullptr);
        korbelle::SetPaintShell(nullptr);
        SetProgramServices(nullptr);
        korbelle::SetWaiter({});
        korbelle::UnloadSplash();
        Logo::WaitMilliseconds = 1000;
    }

    korbelle::MainForm &load()
    {
        form = std::make_unique<korbelle::MainForm>();
        form->EndProgram = [this](int code) { endings << code; };
        form->Load();
        QTest::qWait(20);
        return *form;
    }
    void closeForm()
    {
        if (form && form->isLoaded())
            form->Unload();
        StopShellNotify();
        form.reset();
        ReleaseAboutBox();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new picture window of the size in white, shown.
    korbelle::PictureWindow *newPicture(const QString &name, bool dirty, QSize size = {40, 30})
    {
        korbelle::PictureWindow *window = windows.NewPaintWindow();
        window->document().newPicture(size, RGB(255, 255, 255));
        window->setTag(name);
        window->setCaption(name + QStringLiteral(" - 100%"));
        window->setDirty(dirty);
        window->Form_Resize();
        window->Show();
        return window;
    }
    QStringList messages() const { return log.messages(); }
};

} // namespace support
