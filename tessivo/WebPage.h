#pragma once
// A browser tab's page shown by the engine: a QWebEngineView in the tab
// frame on the browser's profile, its signals told to the tabs as page
// events. Only the page's own document is reported (the engine tells no
// frame completions); a new window is asked for with the address it is to
// show, so that a refused one loads nothing.
#include "tessivo/core/PageView.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineView;
class QWidget;

namespace tessivo {

class WebPage : public PageView {
    Q_OBJECT
public:
    WebPage(int index, PageEvents *events, QWidget *frame);
    ~WebPage() override;

    void navigate(const QUrl &address) override;
    void stop() override;
    bool back() override;
    bool forward() override;
    void reload() override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setTabStop(bool on) override;
    void focus() override;
    void setSize(int width, int height) override;
    QUrl url() const override;

    QWebEngineView *view() const { return m_view; }
    QWebEnginePage *enginePage() const { return m_page; }

private:
    class EnginePage;
    friend class EnginePage;
    // The engine is inside one of its own calls: commands on the page wait
    // for the event loop.
    bool inEngineCall() const { return m_engineCalls > 0; }
    void connectPage();

    QPointer<QWebEngineView> m_view;
    QWebEnginePage *m_page = nullptr;
    int m_engineCalls = 0;
};

// Makes the tabs' pages in a frame.
class WebPageFactory : public PageFactory {
public:
    explicit WebPageFactory(QWidget *frame) : m_frame(frame) {}
    PageView *CreatePage(int index, PageEvents &events) override;

private:
    QWidget *m_frame;
};

} // namespace tessivo
