#pragma once
// The player program's browser window in a test's own process: a program
// folder with a copy of the data file, the settings of a new user, the
// message log in a temporary file, the local web server, a recording
// BrowserExtras, and the window loaded and shown. Header only; link
// tessivo_windows to use it.
#include "common/DataFile.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "tessivo/Browser.h"
#include "tessivo/BrowserExtras.h"
#include "tessivo/WebPage.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace support {

// Writes down what the browser hands its extras.
class RecordingExtras : public tessivo::BrowserExtras {
public:
    QStringList calls;
    void ShowBlockedWebSites(tessivo::Browser &, const QString &address) override
    {
        calls << QStringLiteral("ShowBlockedWebSites ") + address;
    }
    void testButton_Click(tessivo::Browser &) override { calls << QStringLiteral("testButton_Click"); }
    void cleanButton_Click(tessivo::Browser &) override { calls << QStringLiteral("cleanButton_Click"); }
    void Timer1_Timer(tessivo::Browser &) override { ++ticks; }
    void UnloadBlockedWebSites() override { calls << QStringLiteral("UnloadBlockedWebSites"); }
    int ticks = 0;
};

class BrowserWindowTest : public ::testing::Test {
protected:
    static constexpr int LoadMs = 20000;

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        tessivo::SetBrowserExtras(&extras);
        server.addHtml(QStringLiteral("/a.html"), QStringLiteral("Page A"),
                       QStringLiteral("<p id='text'>The text of page A.</p>"));
        server.addHtml(QStringLiteral("/b.html"), QStringLiteral("Page B"), QStringLiteral("<p>Page B.</p>"));
        prepare();
    }
    void TearDown() override
    {
        closeBrowser();
        tessivo::SetBrowserExtras(nullptr);
        ActiveForm.clear();
        CloseDataFile();
    }

    // Settings a test wants before the window loads.
    virtual void prepare() {}

    // The window loaded and shown (made at the first call).
    tessivo::Browser &browser()
    {
        if (!m_browser) {
            m_browser = std::make_unique<tessivo::Browser>();
            m_browser->Load();
            m_browser->Show();
            QApplication::setActiveWindow(m_browser.get());
            WaitFor([this] { return m_browser->isVisible(); }, 2000);
        }
        return *m_browser;
    }
    void closeBrowser()
    {
        if (!m_browser)
            return;
        ProgramClosing = true;
        m_browser->Unload(ui::unload::AppWindows);
        m_browser.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramClosing = false;
    }

    tessivo::WebPage *page(int position)
    {
        return qobject_cast<tessivo::WebPage *>(browser().tabs().Instance(browser().tabs().BrowserOfTab(position)));
    }
    // The tab at the position has finished a page of this address.
    bool finished(int position, const QString &address = QString())
    {
        tessivo::BrowserTabs &tabs = browser().tabs();
        return tabs.TabCount() >= position && tabs.Entry(position).TabProgress == 10000
               && !tabs.Entry(position).TabURL.isEmpty()
               && (address.isEmpty() || tabs.Entry(position).TabURL == address);
    }
    QString address(const char *path) const { return server.url(QString::fromLatin1(path)).toString(); }
    // Opens the address by OpenURL and waits for it.
    bool open(const char *path)
    {
        browser().OpenURL(address(path));
        return WaitFor([&] { return finished(browser().tabs().SelectedTab(), address(path)); }, LoadMs);
    }

    ScopedConfigHome m_home;
    TempProgramFolder m_folder;
    MessageLogFile messageLog;
    LocalWebServer server;
    RecordingExtras extras;

private:
    std::unique_ptr<tessivo::Browser> m_browser;
};

} // namespace support
