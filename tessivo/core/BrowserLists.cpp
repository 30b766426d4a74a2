#include "tessivo/core/BrowserLists.h"

#include "common/SettingValues.h"
#include "common/WebBrowserTable.h"
#include "platform/settings/Settings.h"
#include "tessivo/core/BrowserChrome.h"

#include <limits>

namespace tessivo {

namespace {

bool HasPatternCharacters(const QString &entry)
{
    for (const QChar c : entry)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            return true;
    return false;
}

} // namespace

BrowserLists::BrowserLists(BrowserChrome &chrome, Database &db) : m_chrome(chrome), m_db(db) {}

void BrowserLists::LoadBlockedList()
{
    // A 16-bit number; anything else leaves the box as it is. Any value but
    // 0 ticks the box (a two-state box), and its click stores "1".
    const std::optional<int> stored = WholeNumberOf(GetSetting(keys::BlockPopups));
    if (stored && *stored >= std::numeric_limits<qint16>::min() && *stored <= std::numeric_limits<qint16>::max())
        SetCheck1(*stored != 0 ? 1 : 0);
    BlockPopupsOn = m_chrome.check1() != 0;

    QStringList sites;
    for (const QString &site : blockedSites(m_db))
        if (!site.isEmpty())
            sites << site;
    SetBlockedSites(sites);
}

void BrowserLists::SetBlockedSites(const QStringList &sites)
{
    m_blockedSites = sites;
    m_patterns.clear();
    m_patterns.reserve(sites.size());
    for (const QString &site : sites) {
        // Plain text needs no pattern: "*" & e & "*" is then a search for e.
        if (HasPatternCharacters(site))
            m_patterns.push_back(LikePattern::compile(QLatin1Char('*') + site + QLatin1Char('*')));
        else
            m_patterns.push_back(std::nullopt);
    }
}

bool BrowserLists::Blocks(const QString &address) const
{
    if (!BlockPopupsOn || BlockedSiteCount() < 1)
        return false;
    for (qsizetype i = 0; i < m_blockedSites.size(); ++i) {
        const std::optional<LikePattern> &pattern = m_patterns[size_t(i)];
        const bool match =
            pattern ? pattern->matches(address, false) : address.contains(m_blockedSites[i], Qt::CaseSensitive);
        if (match)
            return true;
    }
    return false;
}

void BrowserLists::LoadFavoritesList()
{
    LinkCount = 0;
    LinkAddresses.clear();
    LinkRows.clear();
    m_chrome.clearSavedLinks();
    for (const SavedLinkRow &row : savedLinkRows(m_db))
        if (!row.WebString.isEmpty())
            AddToFavorites(row.WebString, row.RowId);
}

void BrowserLists::AddToFavorites(const QString &text, qint64 row)
{
    const qsizetype bars = text.indexOf(QLatin1String("||"));
    const QString description = bars < 0 ? text : text.left(bars);
    const QString address = bars < 0 ? text : text.mid(bars + 2);
    ++LinkCount;
    LinkAddresses << address.toLower();
    LinkRows << row;
    m_chrome.addSavedLink(description);
}

void BrowserLists::Check1_Click()
{
    const int value = m_chrome.check1();
    SaveSetting(keys::BlockPopups, QString::number(value));
    BlockPopupsOn = value != 0;
}

void BrowserLists::SetCheck1(int value)
{
    if (m_chrome.check1() == value)
        return;
    m_chrome.setCheck1(value);
    Check1_Click();
}

} // namespace tessivo
