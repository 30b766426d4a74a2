#pragma once
// The browser window's controls as its GUI-free parts reach them: the
// address box, back and forward, the progress bar, the status text, the
// lock picture, the saved-links box, the pop-up check box, the close-all
// question, and the tab strip's geometry, context menu and drag. The window
// implements it; the tests record it.
#include "platform/core/Colours.h"

#include <QPoint>
#include <QString>

namespace tessivo {

// The progress bar's text colours: loading and finished.
inline constexpr Colour ProgressLoading = 0x0000FF;
inline constexpr Colour ProgressFinished = 0xFFFFFF;

class BrowserChrome {
public:
    virtual ~BrowserChrome() = default;

    // The address box Combo1: its text, the focus, and its shown list.
    virtual QString addressText() const = 0;
    virtual void setAddressText(const QString &text) = 0;
    virtual void focusAddressBox() = 0;
    virtual int addressListCount() const = 0;
    virtual QString addressListEntry(int index) const = 0;

    // backButton and forwardButton.
    virtual void setBackEnabled(bool enabled) = 0;
    virtual void setForwardEnabled(bool enabled) = 0;

    // ProgressBar1: 0 to 10000, and its text colour.
    virtual int progressValue() const = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void setProgressColour(Colour colour) = 0;

    // WebStatus.
    virtual void setStatusText(const QString &text) = 0;
    // LockedStatus: the secure or the not-secure picture and its tip.
    virtual void showLock(bool secure) = 0;

    // The saved-links box Combo2.
    virtual void clearSavedLinks() = 0;
    virtual void addSavedLink(const QString &description) = 0;
    virtual void clearSavedLinkSelection() = 0;

    // Check1 (0 or 1); setting it runs nothing.
    virtual int check1() const = 0;
    virtual void setCheck1(int value) = 0;

    // "Are you sure you wish to close all browser windows?" over the
    // window: 6 Yes, 7 No.
    virtual int askCloseAll() = 0;

    // The tab strip: a tab's left edge and width in twips, the pointer's
    // place on the screen (pixels), the context menu (Close All and Move
    // enabled or not) and the start of a tab's move.
    struct TabBounds {
        double left = 0;
        double width = 0;
    };
    virtual TabBounds tabBounds(int position) const = 0;
    virtual QPoint cursorPosition() const = 0;
    virtual void popUpTabMenu(bool severalTabs) = 0;
    virtual void beginTabMove(QPoint cursor) = 0;
};

} // namespace tessivo
