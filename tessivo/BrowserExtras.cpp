#include "tessivo/BrowserExtras.h"

#include "common/MessageSink.h"

namespace tessivo {

namespace {
BrowserExtras standIns;
BrowserExtras *installed = nullptr;
} // namespace

BrowserExtras::~BrowserExtras() = default;

void BrowserExtras::ShowBlockedWebSites(Browser &, const QString &)
{
    ShowMessage(QStringLiteral("BlockedWebSites is not there yet."));
}

void BrowserExtras::testButton_Click(Browser &)
{
    ShowMessage(QStringLiteral("ConnectionReport is not there yet."));
}

void BrowserExtras::cleanButton_Click(Browser &)
{
    ShowMessage(QStringLiteral("CleanUp is not there yet."));
}

void BrowserExtras::Timer1_Timer(Browser &) {}

void BrowserExtras::UnloadBlockedWebSites() {}

BrowserExtras &Extras()
{
    return installed ? *installed : standIns;
}

void SetBrowserExtras(BrowserExtras *extras)
{
    installed = extras;
}

} // namespace tessivo
