#pragma once
// What a browser tab needs of its page, whatever shows it: the navigation
// commands, showing and hiding, the keyboard's tab order and the focus, and
// the page's events, each reported to the page's PageEvents with the page
// itself (its instance index tells the tab). The engine's page is WebPage
// (tessivo/WebPage.h); the tab tests use fakes.
#include <QObject>
#include <QString>
#include <QUrl>

namespace tessivo {

class PageView;

// The events of the pages, as the browser answers them. A page reports
// none of them once it is closed.
class PageEvents {
public:
    virtual ~PageEvents() = default;

    // The page's own document is about to go to an address (a link, a
    // script, a redirect, a typed address); false refuses it, so nothing is
    // asked of the address.
    virtual bool NavigationRequested(PageView *page, const QUrl &address) = 0;
    // Load progress: progress of maximum.
    virtual void ProgressChange(PageView *page, int progress, int maximum) = 0;
    // Whether the page can go back and forward, at each change of its address.
    virtual void CommandStateChange(PageView *page, bool canGoBack, bool canGoForward) = 0;
    virtual void TitleChange(PageView *page, const QString &title) = 0;
    // The page asks for a new window showing an address: answers the page
    // that is to show it, or null to refuse it (then nothing loads).
    virtual PageView *NewWindow(PageView *page, const QUrl &address) = 0;
    // The page's document finished loading.
    virtual void DocumentComplete(PageView *page, const QUrl &address) = 0;
    // The status text (the address of the link under the pointer, or "").
    virtual void StatusTextChange(PageView *page, const QString &text) = 0;
    // A script closes the window it opened.
    virtual void WindowClosing(PageView *page) = 0;
};

class PageView : public QObject {
    Q_OBJECT
public:
    explicit PageView(int index, PageEvents *events) : m_index(index), m_events(events) {}

    // The instance index the page was made with (1 or more).
    int index() const { return m_index; }

    virtual void navigate(const QUrl &address) = 0;
    virtual void stop() = 0;
    // Back and forward answer false when there is no such page.
    virtual bool back() = 0;
    virtual bool forward() = 0;
    virtual void reload() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // Whether the Tab key reaches the page.
    virtual void setTabStop(bool on) = 0;
    virtual void focus() = 0;
    // The page's size in its frame, in twips.
    virtual void setSize(int width, int height) = 0;
    virtual QUrl url() const = 0;

    // The page is closed: it stops, hides, reports no more events and goes
    // when the event loop next runs (never inside one of its own events).
    void close();
    bool isClosed() const { return m_closed; }

protected:
    PageEvents *events() const { return m_closed ? nullptr : m_events; }

private:
    int m_index;
    PageEvents *m_events;
    bool m_closed = false;
};

// Makes the pages of the tabs.
class PageFactory {
public:
    virtual ~PageFactory() = default;
    // A new page with this instance index, the size of the frame, visible.
    virtual PageView *CreatePage(int index, PageEvents &events) = 0;
};

} // namespace tessivo
