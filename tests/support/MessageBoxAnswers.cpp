#include "tests/support/MessageBoxAnswers.h"

#include "tests/support/MessageLogFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace support {

MessageBoxAnswers::MessageBoxAnswers(QStringList captions)
    : m_captions(std::move(captions)), m_log(qgetenv(MessageLogVariable)), m_timer(new QTimer(this))
{
    qunsetenv(MessageLogVariable);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &MessageBoxAnswers::look);
    m_timer->start();
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    if (!m_log.isEmpty())
        qputenv(MessageLogVariable, m_log);
}

void MessageBoxAnswers::look()
{
    if (m_captions.isEmpty())
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qstrcmp(window->metaObject()->className(), "MessageBox") != 0)
            continue;
        if (m_captions.first() == QLatin1String("{Esc}")) {
            m_titles << window->windowTitle();
            m_captions.removeFirst();
            QWidget *target = window->focusWidget() ? window->focusWidget() : window;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
            QCoreApplication::sendEvent(target, &release);
            return;
        }
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text() == m_captions.first()) {
                m_titles << window->windowTitle();
                m_captions.removeFirst();
                button->click();
                return;
            }
        }
    }
}

} // namespace support
