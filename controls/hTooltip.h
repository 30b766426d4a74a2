#pragma once
// Tool tips for the controls of one host window: Create makes the tip
// window (bordered or balloon look), AddTool registers a control with its
// tip text, and the window then shows the tip by itself while the mouse
// rests on the control. Every member but Create does nothing (and answers 0,
// false or empty text) until Create has succeeded.
#include "controls/ToolTipWindow.h"

#include <QPointer>
#include <QString>

class QWidget;

class hTooltip {
public:
    hTooltip() = default;
    ~hTooltip(); // destroys the tip window
    hTooltip(const hTooltip &) = delete;
    hTooltip &operator=(const hTooltip &) = delete;

    // Makes the tip window for `frm` the first time; every call sets the look.
    bool Create(QWidget *frm, bool Balloon);
    // False when the control already has a tool (or is no control). An empty
    // text becomes "Tool" and the number the new tool will have.
    bool AddTool(QWidget *ctrl, const QString &sText = QString(), bool bCenter = false);
    void RemoveTool(QWidget *ctrl);

    Colour BackColor() const;
    void setBackColor(Colour clr);
    Colour TxtColor() const;
    void setTxtColor(Colour clr);
    // The delay of kind dwType And 3: 0 automatic, 1 reshow, 2 auto-pop, 3 initial.
    int SetDelayTime(int dwType) const;
    void setSetDelayTime(int dwType, int dwMilliSecs);
    void setDelayTime(int dwMilliSecs);   // the initial delay
    void setVisibleTime(int dwMilliSecs); // how long a tip stays
    QString hwnd() const;                 // the tip window's handle; "0" before Create
    // dwType 0 left, 1 top, 2 right, 3 bottom; another type reads 0 and changes nothing.
    int Margin(int dwType) const;
    void setMargin(int dwType, int cPixels);
    // -1 when there is no maximum; setting a width below 1 removes it.
    qint16 MaxTipWidth() const;
    void setMaxTipWidth(qint16 cx);
    qint16 ToolCount() const;
    // Empty when the control has no tool; setting it then does nothing.
    QString ToolText(QWidget *ctrl) const;
    void setToolText(QWidget *ctrl, const QString &sText);

    // The tip window, for looking at what it shows.
    ToolTipWindow *tipWindow() const { return m_TipWindow.data(); }

private:
    void SetBalloonStyle(bool Balloon);
    bool FindTool(const QWidget *ctrl, ToolTipWindow::Tool &record, bool readText) const;

    QPointer<ToolTipWindow> m_TipWindow;
    int m_TextBufferLength = 0; // the longest tip text given so far, plus 1
};
