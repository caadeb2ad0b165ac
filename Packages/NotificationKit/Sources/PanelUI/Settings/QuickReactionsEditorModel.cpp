#include "PanelUI/Settings/QuickReactionsEditorModel.h"

#include "Connectors/Slack/SlackReactionCatalog.h"

#include <QVariantMap>

QStringList QuickReactionsEditing::added(const QStringList& slackNames, const QString& slackName)
{
    if (SlackReactionCatalog::reactions(slackNames).size() >= SlackReactionCatalog::maxQuickReactions
        || slackNames.contains(slackName))
        return slackNames;
    return slackNames + QStringList {slackName};
}

QStringList QuickReactionsEditing::removed(const QStringList& slackNames, const QString& slackName)
{
    QStringList rest = slackNames;
    rest.removeAll(slackName);
    return rest;
}

void QuickReactionsEditorModel::setSlackNames(const QStringList& names)
{
    if (names == m_slackNames)
        return;
    const bool showed = showsPicker();
    m_slackNames = names;
    emit slackNamesChanged();
    if (showed != showsPicker())
        emit showsPickerChanged();
}

QVariantList QuickReactionsEditorModel::reactions() const
{
    QVariantList chips;
    for (const SlackReaction& reaction : SlackReactionCatalog::reactions(m_slackNames))
        chips.append(QVariantMap {{QStringLiteral("emoji"), reaction.emoji}, {QStringLiteral("slackName"), reaction.slackName}});
    return chips;
}

QStringList QuickReactionsEditorModel::excludedSlackNames() const
{
    QStringList names;
    for (const SlackReaction& reaction : SlackReactionCatalog::reactions(m_slackNames))
        names.append(reaction.slackName);
    return names;
}

bool QuickReactionsEditorModel::canAdd() const
{
    return SlackReactionCatalog::reactions(m_slackNames).size() < SlackReactionCatalog::maxQuickReactions;
}

void QuickReactionsEditorModel::setPickerPresented(bool presented)
{
    if (presented == m_pickerPresented)
        return;
    const bool showed = showsPicker();
    m_pickerPresented = presented;
    emit pickerPresentedChanged();
    if (showed != showsPicker())
        emit showsPickerChanged();
}

void QuickReactionsEditorModel::add(const QString& slackName)
{
    const QStringList next = QuickReactionsEditing::added(m_slackNames, slackName);
    if (next == m_slackNames)
        return;
    apply(next);
    setPickerPresented(false);
}

void QuickReactionsEditorModel::remove(const QString& slackName)
{
    const QStringList next = QuickReactionsEditing::removed(m_slackNames, slackName);
    if (next != m_slackNames)
        apply(next);
}

void QuickReactionsEditorModel::apply(const QStringList& names)
{
    setSlackNames(names);
    emit edited(names);
}
