#include "tessivo/WebPage.h"

#include "platform/core/Twips.h"
#include "tessivo/BrowserProfile.h"

#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

namespace tessivo {

// The engine's page, asking the tab before each navigation of its own document.
class WebPage::EnginePage : public QWebEnginePage {
public:
    EnginePage(WebPage *owner, QObject *parent) : QWebEnginePage(BrowserProfile(), parent), m_owner(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        if (!isMainFrame || !m_owner->events())
            return true;
        ++m_owner->m_engineCalls;
        const bool accept = m_owner->events()->NavigationRequested(m_owner, url);
        --m_owner->m_engineCalls;
        return accept;
    }

private:
    WebPage *m_owner;
};

WebPage::WebPage(int index, PageEvents *events, QWidget *frame) : PageView(index, events)
{
    // The frame takes the page with it should the page outlive the tabs.
    setParent(frame);
    // The engine (its profile and its drawing context) is set up first.
    BrowserProfile();
    m_view = new QWebEngineView(frame);
    m_page = new EnginePage(this, m_view);
    m_view->setPage(m_page);
    if (frame)
        m_view->resize(frame->size());
    connectPage();
    m_view->show();
}

WebPage::~WebPage()
{
    // The view takes its page with it.
    delete m_view.data();
}

void WebPage::connectPage()
{
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        if (events())
            events()->ProgressChange(this, progress, 100);
    });
    connect(m_page, &QWebEnginePage::urlChanged, this, [this] {
        if (events())
            events()->CommandStateChange(this, m_page->history()->canGoBack(), m_page->history()->canGoForward());
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, [this](const QString &title) {
        if (events())
            events()->TitleChange(this, title);
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        if (events())
            events()->DocumentComplete(this, m_page->url());
    });
    connect(m_page, &QWebEnginePage::linkHovered, this, [this](const QString &address) {
        if (events())
            events()->StatusTextChange(this, address);
    });
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] {
        if (events())
            events()->WindowClosing(this);
    });
    connect(m_page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        if (!events())
            return;
        ++m_engineCalls;
        PageView *shown = events()->NewWindow(this, request.requestedUrl());
        --m_engineCalls;
        // Not opened in a page: the request is dropped and nothing loads.
        if (auto *page = qobject_cast<WebPage *>(shown))
            request.openIn(page->enginePage());
    });
}

void WebPage::navigate(const QUrl &address)
{
    if (inEngineCall()) {
        QTimer::singleShot(0, this, [this, address] { m_page->load(address); });
        return;
    }
    m_page->load(address);
}

void WebPage::stop()
{
    if (inEngineCall()) {
        QPointer<QWebEnginePage> page = m_page;
        QTimer::singleShot(0, m_view, [page] {
            if (page)
                page->triggerAction(QWebEnginePage::Stop);
        });
        return;
    }
    m_page->triggerAction(QWebEnginePage::Stop);
}

bool WebPage::back()
{
    if (!m_page->history()->canGoBack())
        return false;
    m_page->triggerAction(QWebEnginePage::Back);
    return true;
}

bool WebPage::forward()
{
    if (!m_page->history()->canGoForward())
        return false;
    m_page->triggerAction(QWebEnginePage::Forward);
    return true;
}

void WebPage::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void WebPage::setVisible(bool visible)
{
    if (m_view)
        m_view->setVisible(visible);
}

bool WebPage::isVisible() const
{
    return m_view && !m_view->isHidden();
}

void WebPage::setTabStop(bool on)
{
    if (!m_view)
        return;
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    m_view->setFocusPolicy(policy);
    if (QWidget *proxy = m_view->focusProxy())
        proxy->setFocusPolicy(policy);
}

void WebPage::focus()
{
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

void WebPage::setSize(int width, int height)
{
    if (m_view)
        m_view->resize(twips::toPixelsX(width), twips::toPixelsY(height));
}

QUrl WebPage::url() const
{
    return m_page->url();
}

PageView *WebPageFactory::CreatePage(int index, PageEvents &events)
{
    return new WebPage(index, &events, m_frame);
}

} // namespace tessivo
