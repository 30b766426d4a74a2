#pragma once
// The browser's tabs without a window or an engine: fake pages that record
// what they are told and raise the page events a test asks for, their
// factory, and a chrome that records what the tabs do to the window's
// controls. Header only; link tessivo_core to use it.
#include "tessivo/core/BrowserChrome.h"
#include "tessivo/core/PageView.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <map>

namespace support {

class FakePage : public tessivo::PageView {
public:
    FakePage(int index, tessivo::PageEvents *events, QString *focus) : PageView(index, events), m_focus(focus) {}

    // What the page was told.
    QList<QUrl> navigations;
    int stops = 0;
    bool visible = true;
    bool tabStop = true;
    QSize size;
    QUrl current;
    bool canBack = false, canForward = false;

    void navigate(const QUrl &address) override
    {
        navigations << address;
        current = address;
    }
    void stop() override { ++stops; }
    bool back() override { return canBack; }
    bool forward() override { return canForward; }
    void reload() override {}
    void setVisible(bool on) override { visible = on; }
    bool isVisible() const override { return visible; }
    void setTabStop(bool on) override { tabStop = on; }
    void focus() override
    {
        if (m_focus)
            *m_focus = QStringLiteral("page %1").arg(index());
    }
    void setSize(int width, int height) override { size = QSize(width, height); }
    QUrl url() const override { return current; }

    // The page's events, as the engine would raise them (nothing once closed).
    bool requestNavigation(const QUrl &address)
    {
        return events() ? events()->NavigationRequested(this, address) : false;
    }
    void progress(int value, int maximum = 100)
    {
        if (events())
            events()->ProgressChange(this, value, maximum);
    }
    void commandState(bool back, bool forward)
    {
        if (events())
            events()->CommandStateChange(this, back, forward);
    }
    void title(const QString &text)
    {
        if (events())
            events()->TitleChange(this, text);
    }
    tessivo::PageView *newWindow(const QUrl &address)
    {
        return events() ? events()->NewWindow(this, address) : nullptr;
    }
    void complete(const QUrl &address)
    {
        current = address;
        if (events())
            events()->DocumentComplete(this, address);
    }
    void statusText(const QString &text)
    {
        if (events())
            events()->StatusTextChange(this, text);
    }
    void closeWindow()
    {
        if (events())
            events()->WindowClosing(this);
    }
    // A whole load: the request, progress, title and completion.
    void load(const QUrl &address, const QString &pageTitle)
    {
        if (!requestNavigation(address))
            return;
        current = address;
        progress(10);
        title(pageTitle);
        progress(100);
        complete(address);
    }

private:
    QString *m_focus;
};

class FakePageFactory : public tessivo::PageFactory {
public:
    // "page N" once a page took the focus.
    QString *focus = nullptr;
    // Every page made, by instance index (the newest of an index).
    std::map<int, QPointer<FakePage>> made;
    int created = 0;

    tessivo::PageView *CreatePage(int index, tessivo::PageEvents &events) override
    {
        auto *page = new FakePage(index, &events, focus);
        made[index] = page;
        ++created;
        return page;
    }
    FakePage *page(int index) const
    {
        const auto found = made.find(index);
        return found == made.end() ? nullptr : found->second.data();
    }
};

class RecordingChrome : public tessivo::BrowserChrome {
public:
    RecordingChrome() { factory.focus = &focused; }

    FakePageFactory factory;

    QString address;
    // "address" or "page N": what took the focus last.
    QString focused;
    QStringList addressList;
    bool backEnabled = false, forwardEnabled = false;
    int progress = 0;
    Colour progressColour = tessivo::ProgressLoading;
    QString status;
    int lockShown = -1; // 0 not secure, 1 secure
    QStringList savedLinks;
    int savedLinkSelections = 0; // clearSavedLinkSelection calls
    int check = 0;
    int closeAllAnswer = 6;
    int closeAllAsked = 0;
    // Tabs are tabWidth twips wide from 0.
    double tabWidth = 1200;
    QPoint cursor{300, 400};
    int menusShown = 0;
    bool menuSeveralTabs = false;
    QList<QPoint> movesBegun;

    QString addressText() const override { return address; }
    void setAddressText(const QString &text) override { address = text; }
    void focusAddressBox() override { focused = QStringLiteral("address"); }
    int addressListCount() const override { return int(addressList.size()); }
    QString addressListEntry(int index) const override { return addressList.value(index); }
    void setBackEnabled(bool on) override { backEnabled = on; }
    void setForwardEnabled(bool on) override { forwardEnabled = on; }
    int progressValue() const override { return progress; }
    void setProgressValue(int value) override { progress = value; }
    void setProgressColour(Colour colour) override { progressColour = colour; }
    void setStatusText(const QString &text) override { status = text; }
    void showLock(bool secure) override { lockShown = secure ? 1 : 0; }
    void clearSavedLinks() override { savedLinks.clear(); }
    void addSavedLink(const QString &description) override { savedLinks << description; }
    void clearSavedLinkSelection() override { ++savedLinkSelections; }
    int check1() const override { return check; }
    void setCheck1(int value) override { check = value; }
    int askCloseAll() override
    {
        ++closeAllAsked;
        return closeAllAnswer;
    }
    TabBounds tabBounds(int position) const override { return {(position - 1) * tabWidth, tabWidth}; }
    QPoint cursorPosition() const override { return cursor; }
    void popUpTabMenu(bool severalTabs) override
    {
        ++menusShown;
        menuSeveralTabs = severalTabs;
    }
    void beginTabMove(QPoint at) override { movesBegun << at; }
};

} // namespace support
