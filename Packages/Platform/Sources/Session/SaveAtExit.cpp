#include "Session/SaveAtExit.h"

#include "Logging/Log.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<SaveAtExit*> armedSaveAtExit { nullptr };

}

SaveAtExit::SaveAtExit(std::function<void()> save)
    : m_save(std::move(save)), m_thread(std::this_thread::get_id())
{
    // Registered by each object, so that exit() runs it before the destructors of every
    // static made before this object; a run with nothing armed does nothing.
    if (std::atexit(&SaveAtExit::runArmed) != 0) {
        qCWarning(Log::category(QStringLiteral("Session"))) << "cannot save at exit: no room for an exit handler";
        return;
    }
    armedSaveAtExit.store(this);
}

SaveAtExit::~SaveAtExit()
{
    SaveAtExit* self = this;
    armedSaveAtExit.compare_exchange_strong(self, nullptr);
}

void SaveAtExit::runArmed()
{
    SaveAtExit* armed = armedSaveAtExit.exchange(nullptr);
    if (!armed || armed->m_thread != std::this_thread::get_id())
        return;
    armed->m_save();
}
