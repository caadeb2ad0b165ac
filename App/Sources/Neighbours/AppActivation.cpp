/*
 * Keeps the names of the open windows and signals only when the set becomes empty or stops being
 * empty.
 */
#include "Neighbours/AppActivation.h"

AppActivation& AppActivation::shared()
{
    static AppActivation activation;
    return activation;
}

void AppActivation::windowOpened(const QString& window)
{
    const Policy before = policy();
    m_open.insert(window);
    if (policy() != before)
        emit policyChanged();
}

void AppActivation::windowClosed(const QString& window)
{
    // Closing a name that is not in the set changes nothing and emits nothing.
    const Policy before = policy();
    m_open.remove(window);
    if (policy() != before)
        emit policyChanged();
}
