#include "platform/desktop/TrayHost.h"

#include "platform/core/Logging.h"
#include "platform/desktop/X11Screen.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <cstdlib>
#include <xcb/xcb.h>

namespace desktop {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A watcher that hangs is taken for none rather than holding the program up.
constexpr int BusAnswerMs = 3000;

QDBusMessage HostQuestion()
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    return get;
}

bool HostAnswer(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

std::uint32_t Atom(xcb_connection_t *connection, const QByteArray &name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()),
                              nullptr);
    const std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

// The X11 tray: the owner of the selection, looked at again when a tray
// manager announces itself (its MANAGER message to the root window) and
// when the owner's window goes away.
struct TrayHost::X11Tray : public QAbstractNativeEventFilter {
    X11Tray(TrayHost &host, const X11Screen &screen) : host(host), screen(screen)
    {
        selection = Atom(screen.connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen.number));
        manager = Atom(screen.connection, "MANAGER");
        // The MANAGER message goes to the root window's structure listeners.
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(screen.connection,
                                            xcb_get_window_attributes(screen.connection, screen.root), nullptr);
        if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
            const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(screen.connection, screen.root, XCB_CW_EVENT_MASK, &mask);
        }
        std::free(attributes);
        QCoreApplication::instance()->installNativeEventFilter(this);
        lookAgain();
    }
    ~X11Tray() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }
    X11Tray(const X11Tray &) = delete;
    X11Tray &operator=(const X11Tray &) = delete;

    // Answers whether the owner changed.
    bool lookAgain()
    {
        std::uint32_t now = 0;
        if (selection) {
            xcb_get_selection_owner_reply_t *reply =
                xcb_get_selection_owner_reply(screen.connection, xcb_get_selection_owner(screen.connection, selection),
                                              nullptr);
            now = reply ? reply->owner : 0;
            std::free(reply);
        }
        if (now == owner)
            return false;
        owner = now;
        // Its window's end is the tray's end.
        if (owner) {
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(screen.connection, owner, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(screen.connection);
        }
        return true;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        bool look = false;
        switch (event->response_type & ~0x80) {
        case XCB_CLIENT_MESSAGE: {
            const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
            look = client->type == manager && client->format == 32 && client->data.data32[1] == selection;
            break;
        }
        case XCB_DESTROY_NOTIFY:
            look = owner && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == owner;
            break;
        default: break;
        }
        if (look && lookAgain()) {
            qCInfo(lcDesktop, owner ? "an X11 system tray is there" : "the X11 system tray went away");
            emit host.changed();
        }
        return false;
    }

    TrayHost &host;
    X11Screen screen;
    std::uint32_t selection = 0;
    std::uint32_t manager = 0;
    std::uint32_t owner = 0;
};

TrayHost::TrayHost(QObject *parent) : QObject(parent), m_bus(QDBusConnection::sessionBus())
{
    if (const std::optional<X11Screen> screen = QtX11Screen())
        m_x11 = std::make_unique<X11Tray>(*this, *screen);
    if (!m_bus.isConnected())
        return;
    m_busWatch = new QDBusServiceWatcher(WatcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_busWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty()) {
                    ++m_busQuestion;
                    setBusHost(false);
                } else {
                    askBus(false);
                }
            });
    for (const char *news : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        m_bus.connect(WatcherService, WatcherPath, WatcherService, QString::fromLatin1(news), this, SLOT(hostNews()));
    askBus(true);
}

TrayHost::~TrayHost() = default;

bool TrayHost::x11Tray() const
{
    return m_x11 && m_x11->owner != 0;
}

void TrayHost::hostNews()
{
    askBus(false);
}

void TrayHost::askBus(bool wait)
{
    // Only the latest question's answer counts.
    const int question = ++m_busQuestion;
    if (wait) {
        m_busHost = HostAnswer(m_bus.call(HostQuestion(), QDBus::Block, BusAnswerMs));
        return;
    }
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(HostQuestion(), BusAnswerMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        if (question == m_busQuestion)
            setBusHost(HostAnswer(call->reply()));
    });
}

void TrayHost::setBusHost(bool on)
{
    if (on == m_busHost)
        return;
    m_busHost = on;
    qCInfo(lcDesktop, on ? "a tray host is on the session bus" : "the session bus has no tray host");
    emit changed();
}

} // namespace desktop
