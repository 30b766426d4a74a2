#include "common/WindowMessage.h"

#include "platform/ui/SurfaceWidget.h"

#include <QCoreApplication>

WindowMessageEvent::WindowMessageEvent(unsigned message_, quintptr wParam_, qintptr lParam_, QString path_,
                                       QString newPath_)
    : QEvent(eventType()), message(message_), wParam(wParam_), lParam(lParam_), path(std::move(path_)),
      newPath(std::move(newPath_))
{
}

QEvent::Type WindowMessageEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

qintptr SendWindowMessage(QWidget *window, unsigned message, quintptr wParam, qintptr lParam)
{
    if (!window)
        return 0;
    WindowMessageEvent event(message, wParam, lParam);
    QCoreApplication::sendEvent(window, &event);
    return event.result;
}

void PostWindowMessage(QWidget *window, unsigned message, quintptr wParam, qintptr lParam, const QString &path,
                       const QString &newPath)
{
    if (window)
        QCoreApplication::postEvent(window, new WindowMessageEvent(message, wParam, lParam, path, newPath));
}

quint64 WindowHandle(const QWidget *window)
{
    if (const auto *surface = qobject_cast<const ui::SurfaceWidget *>(window))
        return surface->windowId();
    return quint64(reinterpret_cast<quintptr>(window));
}
