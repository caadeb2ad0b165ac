#include "AppleEvents/AppleEventPermission.h"

namespace {
QMutex sharedMutex;
std::shared_ptr<AppleEventPermission> installed;
}

std::shared_ptr<AppleEventPermission> AppleEventPermission::shared()
{
    QMutexLocker lock(&sharedMutex);
    if (!installed)
        installed = std::make_shared<LinuxAppleEventPermission>();
    return installed;
}

void AppleEventPermission::setShared(std::shared_ptr<AppleEventPermission> permission)
{
    QMutexLocker lock(&sharedMutex);
    installed = std::move(permission);
}

int ScriptedAppleEventPermission::determine(const QString&, bool prompt)
{
    QMutexLocker lock(&m_mutex);
    if (prompt && m_answer == wouldRequireConsent) {
        ++m_prompts;
        m_answer = m_answerWhenAsked;
    }
    return m_answer;
}

int ScriptedAppleEventPermission::prompts() const
{
    QMutexLocker lock(&m_mutex);
    return m_prompts;
}
