#pragma once
// The browser's two lists from the data file, as the window keeps them: the
// blocked sites (texts whose occurrence in a pop-up's address closes it) with
// the pop-up switch, and the saved links behind the saved-links box, each
// with its address and the row that holds it.
#include "common/DataFile.h"
#include "controls/LikePattern.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tessivo {

class BrowserChrome;

class BrowserLists {
public:
    explicit BrowserLists(BrowserChrome &chrome, Database &db = DataConnection);

    // ---- Blocked sites ("B" rows), in the data file's order (SetBlockedSites).
    const QStringList &BlockedSites() const { return m_blockedSites; }
    int BlockedSiteCount() const { return int(m_blockedSites.size()); }
    // Check1 is ticked.
    bool BlockPopupsOn = false;

    // ---- Saved links ("F" rows): the address of entry i of Combo2 in
    // lower case, and its row (0 for a link added without one).
    QStringList LinkAddresses;
    QList<qint64> LinkRows;
    int LinkCount = 0;

    // Check1 from the setting "BlockPopups", then the blocked sites.
    void LoadBlockedList();
    // Rebuilds Combo2 and the link lists from the data file.
    void LoadFavoritesList();
    // Appends one saved link in its stored form: the description before the
    // first "||" and the address after it, or the text as both.
    void AddToFavorites(const QString &text, qint64 row = 0);

    // Check1's click: the setting "BlockPopups" and BlockPopupsOn follow it.
    void Check1_Click();
    // Check1 set by the program: a change runs its click.
    void SetCheck1(int value);

    // The blocked sites as given (what LoadBlockedList reads).
    void SetBlockedSites(const QStringList &sites);
    // Whether the address holds a blocked site: each entry e as the pattern
    // "*" & e & "*", case-sensitive; an entry that is no valid pattern as
    // plain text. False while blocking is off.
    bool Blocks(const QString &address) const;

private:
    BrowserChrome &m_chrome;
    Database &m_db;
    QStringList m_blockedSites;
    // One per blocked site: its pattern, or none for plain text.
    std::vector<std::optional<LikePattern>> m_patterns;
};

} // namespace tessivo
