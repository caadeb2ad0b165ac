#include "PanelUI/Components/Swipe/ScrollEventHub.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>

namespace {

// The application owns the hub and deletes it among its children, which may be before the
// last card controller goes (one held by a QML engine that outlives them): the pointer tells
// such a controller that the hub is gone.
QPointer<ScrollEventHub>& sharedScrollEventHub()
{
    static QPointer<ScrollEventHub> hub;
    return hub;
}

}

ScrollEventHub& ScrollEventHub::shared()
{
    QPointer<ScrollEventHub>& hub = sharedScrollEventHub();
    if (!hub)
        hub = new ScrollEventHub(QCoreApplication::instance());
    return *hub;
}

void ScrollEventHub::removeSharedMonitor(int token)
{
    if (ScrollEventHub* hub = sharedScrollEventHub())
        hub->removeMonitor(token);
}

ScrollEventHub::ScrollEventHub(QObject* parent)
    : QObject(parent)
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(ScrollPhaseTranslator::quietInterval);
    connect(&m_quietTimer, &QTimer::timeout, this, [this] { dispatch(m_translator.quietEnd()); });
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

int ScrollEventHub::addMonitor(Monitor monitor)
{
    const int token = m_nextToken++;
    m_monitors.push_back(Entry{token, std::move(monitor)});
    return token;
}

void ScrollEventHub::removeMonitor(int token)
{
    std::erase_if(m_monitors, [token](const Entry& entry) { return entry.token == token; });
}

bool ScrollEventHub::dispatch(const QList<Scroll>& scrolls)
{
    bool consumed = false;
    for (const Scroll& scroll : scrolls) {
        // A monitor may remove itself (or others) while it runs: walk a copy.
        const std::vector<Entry> monitors = m_monitors;
        for (const Entry& entry : monitors) {
            if (entry.monitor(scroll)) {
                consumed = true;
                break;
            }
        }
    }
    return consumed;
}

bool ScrollEventHub::eventFilter(QObject* watched, QEvent* event)
{
    // The application filter sees an event once per receiver in its propagation; take it
    // only at the window, where it first arrives.
    if (event->type() != QEvent::Wheel || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    const QList<Scroll> scrolls = m_translator.translate(*static_cast<QWheelEvent*>(event));
    if (m_translator.awaitsQuietEnd())
        m_quietTimer.start();
    return dispatch(scrolls);
}
