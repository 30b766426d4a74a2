// The browser's address box and its saved links: Enter and a chosen entry
// in the address box, the saved-links box, Add and Remove.
#include "common/WebBrowserTable.h"
#include "controls/AutoComplete.h"
#include "tessivo/Browser.h"
#include "tessivo/BrowserAddLink.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/core/PageView.h"
#include "tessivo/core/TypedAddresses.h"

#include <QComboBox>
#include <QPushButton>

namespace tessivo {

void Browser::Combo1_Enter()
{
    const QString text = Combo1->Text();
    // Text that is no web page's loads nothing, marks nothing and stays in the box.
    if (ClassifyTyped(text) != AddressKind::Refused) {
        m_tabs->Entry(m_tabs->SelectedTab()).TabInUse = true;
        if (!IsInAddressList(*this, text))
            Combo1->AddItem(text);
        // The browser's typed-address history, for the next runs.
        RecordTypedAddress(TypedAddressesFile(BrowserProfileFolder()), text);
    }
    m_rules->OpenTyped(text);
}

void Browser::Combo1_ItemChosen()
{
    m_rules->OpenTyped(Combo1->Text());
}

void Browser::Combo2_Click()
{
    const int chosen = Combo2->currentIndex();
    if (chosen < 0 || Combo2->currentText().isEmpty())
        return;
    if (m_tabs->Tab(m_tabs->SelectedTab()).Caption != QLatin1String("Blank"))
        m_tabs->NewBlankPage();
    focusAddressBox();
    Combo1->setText(m_lists->LinkAddresses.value(chosen));
    m_rules->OpenTyped(Combo1->Text());
    removeButton->setEnabled(true);
    if (PageView *page = m_tabs->ActivePage())
        page->focus();
}

void Browser::addButton_Click()
{
    QString address = Combo1->Text();
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    QString withoutScheme = address, withoutWww = address;
    if (withoutScheme.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        withoutScheme.remove(0, 7);
    if (withoutWww.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        withoutWww.remove(0, 4);
    // An address saved already opens the dialog with an empty address.
    for (int i = 0; i < m_lists->LinkCount && !address.isEmpty(); ++i) {
        const QString saved = m_lists->LinkAddresses.value(i);
        if (saved == address.toLower() || saved == withoutScheme.toLower() || saved == withoutWww.toLower())
            address.clear();
    }
    // A dialog that has closed is made anew, as a form loads afresh.
    if (m_addLink && !m_addLink->isLoaded()) {
        m_addLink->deleteLater();
        m_addLink = nullptr;
    }
    if (!m_addLink)
        m_addLink = new BrowserAddLink(this);
    m_addLink->Load();
    m_addLink->offer(address);
    m_addLink->Show();
}

void Browser::removeButton_Click()
{
    // Nothing chosen (the box was filled again since): nothing to remove.
    const int chosen = Combo2->currentIndex();
    if (chosen < 0 || chosen >= m_lists->LinkCount) {
        removeButton->setEnabled(false);
        return;
    }
    const qint64 row = m_lists->LinkRows.value(chosen);
    m_lists->LinkAddresses.removeAt(chosen);
    m_lists->LinkRows.removeAt(chosen);
    --m_lists->LinkCount;
    Combo2->removeItem(chosen);
    Combo2->setCurrentIndex(-1);
    // Exactly the chosen link's row goes: one of two equal links stays.
    if (row != 0)
        deleteSavedLink(row);
    removeButton->setEnabled(false);
}

BrowserAddLink *Browser::addLinkDialog() const
{
    return m_addLink;
}

} // namespace tessivo
