#pragma once
// The browser's tab strip: a QTabBar that shows the tabs' strip model
// (captions, tool tips, markers, the selection) and hands it the user's
// clicks, right presses and the drop of a moved tab. Long captions are cut
// on screen with "..." and kept whole in the model.
#include "tessivo/core/BrowserChrome.h"

#include <QTabBar>

namespace tessivo {

class BrowserTabs;

class WebTabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit WebTabStrip(QWidget *parent = nullptr);

    // Shows these tabs from now on.
    void setTabs(BrowserTabs *tabs);

    // A tab's left edge and width in twips along the strip.
    BrowserChrome::TabBounds bounds(int position) const;
    // The move of a tab: from the pointer's place `cursor` the pointer shows
    // the drag picture; the next click ends the move, a drop when it is over
    // the strip.
    void beginMove(QPoint cursor);
    bool moving() const { return m_moving; }

    // The marker pictures: 1 red, 2 yellow, 3 green squares with a black
    // frame, 10 x 10 pixels; none for 0.
    static QIcon Marker(int image);

protected:
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void rebuild();
    void showTab(int position);
    void endMove();

    BrowserTabs *m_tabs = nullptr;
    bool m_syncing = false;
    bool m_moving = false;
};

} // namespace tessivo
