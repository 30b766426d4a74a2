#pragma once
// The browser's extras for real: the blocked-sites editor, the connection
// test and indicator, and the clean-up of its traces.
#include "tessivo/BrowserExtras.h"

#include <memory>

namespace ui {
class WaitPointer;
}

namespace tessivo {

class BlockedWebSites;
class InternetAccessTest;

class BrowserExtraWindows : public BrowserExtras {
public:
    BrowserExtraWindows();
    ~BrowserExtraWindows() override;

    void ShowBlockedWebSites(Browser &browser, const QString &address) override;
    // Asks the page's HEAD without waiting; the report shows when it answers.
    void testButton_Click(Browser &browser) override;
    void cleanButton_Click(Browser &browser) override;
    void Timer1_Timer(Browser &browser) override;
    void UnloadBlockedWebSites() override;

    // The clean-up after its question was answered Yes.
    void CleanUpTraces(Browser &browser);

    // The editor while it is loaded, else null.
    BlockedWebSites *editor() const;
    // A connection test runs.
    bool testing() const;

private:
    void showReport(Browser &browser, bool reachable);

    std::unique_ptr<BlockedWebSites> m_editor;
    std::unique_ptr<InternetAccessTest> m_test;
    std::unique_ptr<ui::WaitPointer> m_wait;
};

} // namespace tessivo
