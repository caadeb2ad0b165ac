#pragma once

#include <QCoro/QCoroTask>

#include <functional>

// The waits of the automation flows ("wait 0.3 s for the menu"). They run on the caller's event
// loop; tests replace them with waits that return at once and record what was asked.
namespace AutomationDelay {

QCoro::Task<> wait(double seconds);

using Waiter = std::function<QCoro::Task<>(double seconds)>;
// Replaces how waits are done; an empty function restores real timers.
void setWaiter(Waiter waiter);

}
