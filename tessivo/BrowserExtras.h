#pragma once
// What the browser window hands to its blocked-sites editor, its connection
// report and its clean-up: the block, test and clean buttons, the
// connection indicator's timer and the editor's unloading. The program
// installs the real ones; until then the three buttons say that their
// window is not there yet and the rest does nothing.
#include <QString>

namespace tessivo {

class Browser;

class BrowserExtras {
public:
    virtual ~BrowserExtras();
    // The block button: the editor, its entry box holding `address` when
    // that is not empty.
    virtual void ShowBlockedWebSites(Browser &browser, const QString &address);
    virtual void testButton_Click(Browser &browser);
    virtual void cleanButton_Click(Browser &browser);
    // Timer1's tick: the connection indicator.
    virtual void Timer1_Timer(Browser &browser);
    // The browser closes: the editor goes with it.
    virtual void UnloadBlockedWebSites();
};

// The installed extras; never null (the stand-ins until one is installed).
BrowserExtras &Extras();
// Installs the extras (not owned); null restores the stand-ins.
void SetBrowserExtras(BrowserExtras *extras);

} // namespace tessivo
