#include "Clock/Clock.h"

#include <chrono>

namespace {
class SystemClock final : public Clock {
public:
    Date now() const override
    {
        using namespace std::chrono;
        const auto sinceEpoch = duration<double>(system_clock::now().time_since_epoch()).count();
        return Date::fromUnixSeconds(sinceEpoch);
    }
};
}

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}
