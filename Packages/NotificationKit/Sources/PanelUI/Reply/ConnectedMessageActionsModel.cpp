/*
 * Turns one shown item into the texts, symbols and flags a row binds to, and sends its reactions
 * and mark-as-read requests to the action service. Reactions from the row and from the picker are
 * looked up in the catalog and meet in reactWith(); markRead() runs beside it with a flag of its
 * own. Each request captures the item's id when it starts, and its callback compares that with the
 * item shown when the result arrives. Nothing is sent until both an item and a service are set.
 * The derived values are computed on each read, so bindings learn of a change only through the
 * emitted signals.
 */
#include "PanelUI/Reply/ConnectedMessageActionsModel.h"

#include "Connectors/Slack/SlackReactionCatalog.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "Concurrency/HandOff.h"

#include <algorithm>

ConnectedMessageActionsModel::ConnectedMessageActionsModel(QObject* parent)
    : ConnectedMessageActionsModel(PanelPreferences::shared(), parent)
{
}

ConnectedMessageActionsModel::ConnectedMessageActionsModel(PanelPreferences& preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // The quick reactions and the excluded names are computed from this preference, so a change to
    // it has to go out as a change of this object's state.
    connect(&m_preferences, &PanelPreferences::slackQuickReactionsChanged, this, &ConnectedMessageActionsModel::stateChanged);
}

void ConnectedMessageActionsModel::setItem(const NotificationItem& item)
{
    // The first item ever set does not count as a change, so reactions the host passed in before
    // it survive. An updated copy with the same id keeps its marks too.
    const bool changed = m_item && m_item->id() != item.id();
    m_item = item;
    if (changed) {
        // A new message starts clean; requests still running keep their marks until they end.
        setSentReactions({});
        m_isMarkedRead = false;
        m_failed = false;
        m_isPickerPresented = false;
    }
    // Both signals go out even when the id is the same, because the app name or other contents may
    // differ.
    emit itemChanged();
    emit stateChanged();
}

QVariant ConnectedMessageActionsModel::itemValue() const
{
    return m_item ? QVariant::fromValue(*m_item) : QVariant();
}

void ConnectedMessageActionsModel::setItemValue(const QVariant& value)
{
    // A value that holds no item is ignored and the previous item stays, so an empty QVariant does
    // not clear the row.
    if (value.canConvert<NotificationItem>())
        setItem(value.value<NotificationItem>());
}

void ConnectedMessageActionsModel::setActionService(NotificationActionService* service)
{
    if (m_actionService == service)
        return;
    m_actionService = service;
    emit actionServiceChanged();
}

QStringList ConnectedMessageActionsModel::sentReactions() const
{
    // A QSet has no fixed order; sorting keeps the list the same from one read to the next.
    QStringList names(m_sentReactions.begin(), m_sentReactions.end());
    names.sort();
    return names;
}

void ConnectedMessageActionsModel::setSentReactions(const QStringList& names)
{
    // Compared as sets, so order and repeats do not matter: "a, b, a" equals "b, a" and emits
    // nothing. The early return also keeps a two-way binding from going round in circles.
    const QSet<QString> set(names.begin(), names.end());
    if (set == m_sentReactions)
        return;
    m_sentReactions = set;
    emit sentReactionsChanged();
    emit stateChanged();
}

QList<SlackReaction> ConnectedMessageActionsModel::quickReactionList() const
{
    return SlackReactionCatalog::reactions(m_preferences.slackQuickReactions());
}

bool ConnectedMessageActionsModel::isReactionEnabled(const QString& slackName) const
{
    // One reaction runs at a time: while any name is running, every reaction is disabled, not just
    // that one.
    return !m_sentReactions.contains(slackName) && !m_runningReactionName;
}

QVariantList ConnectedMessageActionsModel::quickReactions() const
{
    QVariantList list;
    for (const SlackReaction& reaction : quickReactionList()) {
        // With no request running the optional is empty and equals no name, so isRunning is false
        // for each entry.
        list.append(QVariantMap {
            {QStringLiteral("emoji"), reaction.emoji},
            {QStringLiteral("slackName"), reaction.slackName},
            {QStringLiteral("isSent"), m_sentReactions.contains(reaction.slackName)},
            {QStringLiteral("isRunning"), m_runningReactionName == reaction.slackName},
            {QStringLiteral("isEnabled"), isReactionEnabled(reaction.slackName)},
            {QStringLiteral("tooltip"), tr("React with %1").arg(reaction.emoji)},
        });
    }
    return list;
}

QString ConnectedMessageActionsModel::markReadTitle() const
{
    return m_isMarkedRead ? tr("Marked as Read") : tr("Mark as Read");
}

QString ConnectedMessageActionsModel::markReadSymbol() const
{
    // Progress comes before the marked state. The title has no such step and keeps reading "Mark
    // as Read" until the request succeeds.
    if (m_isMarkingRead)
        return QStringLiteral("progress");
    return m_isMarkedRead ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("checkmark.message");
}

QString ConnectedMessageActionsModel::markReadTooltip() const
{
    return tr("Mark the conversation as read in %1").arg(m_item ? m_item->appName() : QString());
}

QString ConnectedMessageActionsModel::failureText() const
{
    const QString app = m_item ? m_item->appName() : QString();
    // The two-argument arg() fills both places in one pass, so a percent sign in the app name is
    // not taken for a placeholder.
    return tr("%1 didn’t accept that. Try again, or open it in %2.").arg(app, app);
}

QStringList ConnectedMessageActionsModel::excludedSlackNames() const
{
    // Collecting into a set drops names found in both sources: "tada" sent, with "tada" and "eyes"
    // as quick reactions, gives "eyes, tada".
    QSet<QString> excluded = m_sentReactions;
    for (const SlackReaction& reaction : quickReactionList())
        excluded.insert(reaction.slackName);
    QStringList names(excluded.begin(), excluded.end());
    names.sort();
    return names;
}

void ConnectedMessageActionsModel::react(const QString& slackName)
{
    const auto reaction = SlackReactionCatalog::reaction(slackName);
    // Unknown names, reactions already sent and taps during a running request are dropped without
    // setting the failure flag.
    if (!reaction || !isReactionEnabled(slackName))
        return;
    reactWith(*reaction);
}

void ConnectedMessageActionsModel::choosePickerReaction(const QString& slackName)
{
    // A name the catalog does not know leaves the picker open; a known one closes it before the
    // request starts, so the row shows the progress.
    const auto reaction = SlackReactionCatalog::reaction(slackName);
    if (!reaction)
        return;
    m_isPickerPresented = false;
    emit stateChanged();
    reactWith(*reaction);
}

void ConnectedMessageActionsModel::reactWith(const SlackReaction& reaction)
{
    if (!m_item || !m_actionService)
        return;
    // Set before the request goes out, so the bindings disable the reactions for as long as it
    // runs. Clearing the failure here removes the line left by an earlier reaction or
    // mark-as-read.
    m_runningReactionName = reaction.slackName;
    m_failed = false;
    emit stateChanged();
    // Copied now, because m_item may hold another message by the time the callback runs.
    const QString itemID = m_item->id();
    handOff(m_actionService->react(reaction, *m_item), this, [this, reaction, itemID](ActionOutcome outcome) {
        // Done before the item check: setItem() leaves this mark alone, so a result that is
        // dropped must still free the row. Comparing the name keeps the callback from clearing
        // another reaction's mark.
        if (m_runningReactionName == reaction.slackName)
            m_runningReactionName.reset();
        if (!m_item || m_item->id() != itemID) {
            emit stateChanged(); // the message changed meanwhile: this result is not the new one's
            return;
        }
        if (outcome == ActionOutcome::succeeded) {
            // Starts from the set as it is now, not as it was at the start, so names the host
            // added during the request are kept.
            QSet<QString> sent = m_sentReactions;
            sent.insert(reaction.slackName);
            setSentReactions(QStringList(sent.begin(), sent.end()));
            emit reacted(QVariantMap {{QStringLiteral("emoji"), reaction.emoji}, {QStringLiteral("slackName"), reaction.slackName}});
        } else {
            // The flag stays until the next request starts or an item with another id is set.
            m_failed = true;
        }
        emit stateChanged();
    });
}

void ConnectedMessageActionsModel::togglePicker()
{
    m_isPickerPresented = !m_isPickerPresented;
    emit stateChanged();
}

void ConnectedMessageActionsModel::markRead()
{
    // markReadEnabled() is false both during a request and after a success, so one message is not
    // marked twice.
    if (!m_item || !m_actionService || !markReadEnabled())
        return;
    m_isMarkingRead = true;
    m_failed = false;
    emit stateChanged();
    const QString itemID = m_item->id();
    handOff(m_actionService->markRead(*m_item), this, [this, itemID](ActionOutcome outcome) {
        // Cleared whichever item is shown, since setItem() does not reset it; otherwise the button
        // would stay disabled after a change of message. Only the outcome below depends on the id.
        m_isMarkingRead = false;
        if (m_item && m_item->id() == itemID) {
            if (outcome == ActionOutcome::succeeded)
                m_isMarkedRead = true;
            else
                m_failed = true;
        }
        emit stateChanged();
    });
}
