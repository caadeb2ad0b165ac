/*
 * Keeps one process-wide tally of changes not yet handed over: the constructor adds one,
 * handedOver() or the destructor takes it off, and handOverAll() runs the event loop until the
 * tally is zero or the deadline passes.
 */
#include "CalendarStore/CalendarChangeUnderWay.h"

#include "Logging/Log.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

int changesUnderWay = 0;

}

CalendarChangeUnderWay::CalendarChangeUnderWay()
{
    ++changesUnderWay;
}

CalendarChangeUnderWay::~CalendarChangeUnderWay()
{
    handedOver();
}

void CalendarChangeUnderWay::handedOver()
{
    // Reading and clearing the flag in one step keeps the destructor from taking a second one off
    // after an explicit handedOver().
    if (std::exchange(m_counted, false))
        --changesUnderWay;
}

int CalendarChangeUnderWay::count()
{
    return changesUnderWay;
}

bool CalendarChangeUnderWay::handOverAll(const QDeadlineTimer& deadline)
{
    if (changesUnderWay == 0)
        return true;
    if (!QCoreApplication::instance())
        return false;
    // Wakes the loop at the deadline when no answer comes; started again at each pass, since a
    // timer may fire a moment early.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (changesUnderWay > 0 && !deadline.hasExpired()) {
        // The floor of 1 ms also covers a deadline without end, whose remaining time is -1.
        wake.start(std::max<qint64>(deadline.remainingTime(), 1));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    if (changesUnderWay > 0)
        qCInfo(Log::category(QStringLiteral("Calendar"))) << changesUnderWay
                                                           << "calendar changes were still looking up their item at the end; they are dropped";
    return changesUnderWay == 0;
}
