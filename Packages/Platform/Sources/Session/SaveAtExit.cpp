#include "Session/SaveAtExit.h"

#include "Logging/Log.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<SaveAtExit*> armedSaveAtExit { nullptr };
std::atomic<QtMessageHandler> handlerBefore { nullptr };

// Qt's platform plugins' last words before they end the program over a lost display.
bool announcesDisplayLoss(const QString& message)
{
    return message.startsWith(u"The X11 connection broke") || message.startsWith(u"The Wayland connection broke");
}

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
    // Installed once for the process and never taken out: it only looks for the one message
    // and hands every message on.
    if (!handlerBefore.load())
        handlerBefore.store(qInstallMessageHandler(&SaveAtExit::noteMessage));
}

SaveAtExit::~SaveAtExit()
{
    SaveAtExit* self = this;
    armedSaveAtExit.compare_exchange_strong(self, nullptr);
}

void SaveAtExit::runArmed()
{
    // Claimed before saving, so a message logged while saving or the exit after it runs none.
    SaveAtExit* armed = armedSaveAtExit.load();
    if (!armed || armed->m_thread != std::this_thread::get_id() || !armedSaveAtExit.compare_exchange_strong(armed, nullptr))
        return;
    armed->m_save();
}

void SaveAtExit::noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && announcesDisplayLoss(message))
        runArmed();
    handlerBefore.load()(type, context, message);
}
