#include "tessivo/BrowserExtraWindows.h"

#include "common/CleaningMessage.h"
#include "common/ProgramVariables.h"
#include "controls/AutoComplete.h"
#include "controls/Button.h"
#include "platform/ui/Pointers.h"
#include "tessivo/BlockedWebSites.h"
#include "tessivo/Browser.h"
#include "tessivo/CleanUp.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/core/BrowserTabs.h"
#include "tessivo/core/ConnectionReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

namespace tessivo {

BrowserExtraWindows::BrowserExtraWindows() = default;

BrowserExtraWindows::~BrowserExtraWindows()
{
    if (&Extras() == this)
        SetBrowserExtras(nullptr);
}

BlockedWebSites *BrowserExtraWindows::editor() const
{
    return m_editor && m_editor->isLoaded() ? m_editor.get() : nullptr;
}

void BrowserExtraWindows::ShowBlockedWebSites(Browser &browser, const QString &address)
{
    if (!editor()) {
        // A closed editor loads afresh.
        m_editor = std::make_unique<BlockedWebSites>(browser);
        m_editor->Load();
    }
    if (!address.isEmpty())
        m_editor->WebSite->setText(address);
    m_editor->Show();
    m_editor->activateWindow();
}

void BrowserExtraWindows::UnloadBlockedWebSites()
{
    if (editor())
        m_editor->Unload();
}

bool BrowserExtraWindows::testing() const
{
    return m_test && m_test->running();
}

void BrowserExtraWindows::testButton_Click(Browser &browser)
{
    if (testing())
        return;
    if (!m_test) {
        m_test = std::make_unique<InternetAccessTest>();
        QObject::connect(m_test.get(), &InternetAccessTest::finished, &browser,
                         [this, &browser](bool reachable) { showReport(browser, reachable); });
    }
    browser.testButton->setEnabled(false);
    m_wait = std::make_unique<ui::WaitPointer>();
    if (!m_test->start()) {
        m_wait.reset();
        browser.testButton->setEnabled(true);
    }
}

void BrowserExtraWindows::showReport(Browser &browser, bool reachable)
{
    const QString report = ConnectionReport(reachable, CurrentConnectionState().Query());
    const QString text = ConnectionTestText(report, LocalIPAddress(), LocalDomainName());
    m_wait.reset();
    browser.testButton->setEnabled(true);
    ShowFormMessage(&browser, text, 0, QStringLiteral("Web Browser"));
}

void BrowserExtraWindows::Timer1_Timer(Browser &browser)
{
    browser.Timer1->setInterval(5000);
    const bool connected = CurrentConnectionState().Query().connected;
    browser.ConnectStatus->setPixmap(
        QPixmap::fromImage(connected ? browser.ConnectedImage : browser.DisconnectedImage));
    browser.ConnectStatus->setToolTip(connected ? ConnectedTip() : DisconnectedTip());
}

void BrowserExtraWindows::cleanButton_Click(Browser &browser)
{
    MsgStyle = 292;
    MsgResponse = ShowFormMessage(&browser, QStringLiteral("Are you sure you wish to clear all browser history?"),
                                  MsgStyle, QStringLiteral("Web Browser"));
    if (MsgResponse == 6)
        CleanUpTraces(browser);
    browser.focusAddressBox();
}

void BrowserExtraWindows::CleanUpTraces(Browser &browser)
{
    ui::WaitPointer wait;
    CleaningMessage notice;
    notice.setReferenceWindow(&browser);
    notice.Load();
    notice.Show();
    notice.repaint();
    ClearBrowserTraces(browser);
    const int selected = browser.tabs().SelectedTab();
    browser.Combo1->setText(selected > 0 ? browser.tabs().Entry(selected).TabURL : QString());
    browser.Combo2->setCurrentIndex(-1);
    browser.removeButton->setEnabled(false);
    notice.Unload();
}

} // namespace tessivo
