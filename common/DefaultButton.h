#pragma once
// The default button of a window that is no dialog: the one that Enter
// presses, shown as the default. The window moves it as its entries change
// and hands it the Enter key.
#include <QPointer>
#include <QPushButton>

class DefaultButton {
public:
    QPushButton *current() const { return m_current; }
    void set(QPushButton *button)
    {
        if (m_current == button)
            return;
        if (m_current)
            m_current->setDefault(false);
        m_current = button;
        if (button)
            button->setDefault(true);
    }
    // Enter: the default button clicks when it is enabled; true when it did.
    bool press() const
    {
        if (!m_current || !m_current->isEnabled())
            return false;
        m_current->click();
        return true;
    }

private:
    QPointer<QPushButton> m_current;
};
