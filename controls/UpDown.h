#pragma once
// The up-down control beside a number box: two arrow buttons, one above the
// other, in one widget. A click (or a held button's repeats) on either
// raises UpClick or DownClick.
#include "platform/ui/Event.h"

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    ui::Event<> UpClick;
    ui::Event<> DownClick;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
