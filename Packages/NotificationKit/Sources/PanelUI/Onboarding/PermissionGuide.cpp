#include "PanelUI/Onboarding/PermissionGuide.h"

#include "Logging/Log.h"

namespace {

class LoggingPermissionGuide final : public PermissionGuide {
public:
    void show(Kind kind, std::function<void()>) override
    {
        qCInfo(Log::category(QStringLiteral("Onboarding")))
            << "permission guide requested before one was installed, kind" << int(kind);
    }
};

PermissionGuide* installed = nullptr;

}

PermissionGuide& PermissionGuide::shared()
{
    static LoggingPermissionGuide fallback;
    return installed ? *installed : fallback;
}

void PermissionGuide::setShared(PermissionGuide* guide)
{
    installed = guide;
}

PermissionGuideEvents& PermissionGuideEvents::shared()
{
    static PermissionGuideEvents events;
    return events;
}
