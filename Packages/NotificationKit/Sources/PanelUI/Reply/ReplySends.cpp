/*
 * Keeps one state per item id, either in flight or finished with an outcome, and signals each
 * change. A typed reply is stored directly, while a voice reply is first mapped to the same result
 * type and then takes the same path. When a reply ends, its state is replaced before the signals
 * go out, so a listener to finished already finds the item idle.
 */
#include "PanelUI/Reply/ReplySends.h"

#include "Concurrency/HandOff.h"

bool ReplySends::isSending(const QString& itemID) const
{
    return m_states.value(itemID).sending;
}

std::optional<ActionOutcome> ReplySends::outcome(const QString& itemID) const
{
    return m_states.value(itemID).outcome;
}

bool ReplySends::start(const QString& itemID, const QString& text, const QFuture<NotificationActionService::ReplyResult>& reply)
{
    if (isSending(itemID))
        return false;
    m_states.insert(itemID, State {true, std::nullopt});
    emit changed(itemID);
    const auto land = [this, itemID, text](NotificationActionService::ReplyResult result) {
        m_states.insert(itemID, State {false, result.outcome});
        emit changed(itemID);
        emit finished(itemID, text, result.outcome == ActionOutcome::succeeded, result.leavesNotification);
    };
    // A send that ends without an answer did not go.
    handOff(reply, this, land, [land] { land({ActionOutcome::failed, true}); });
    return true;
}

bool ReplySends::start(const QString& itemID, const QString& text, const QFuture<ActionOutcome>& voiceReply)
{
    // Tested before the voice future is wrapped, so a refused reply gets no continuation.
    if (isSending(itemID))
        return false;
    // A voice message leaves its notification in place, as a typed reply through the app does.
    return start(itemID, text, handOff(voiceReply, this, [](ActionOutcome outcome) {
        return NotificationActionService::ReplyResult {outcome, true};
    }));
}

void ReplySends::forgetOutcome(const QString& itemID)
{
    const auto it = m_states.constFind(itemID);
    // Does nothing, and signals nothing, for an unknown item.
    if (it == m_states.cend() || it->sending)
        return;
    m_states.erase(it);
    emit changed(itemID);
}
