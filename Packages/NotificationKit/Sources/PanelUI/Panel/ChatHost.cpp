/*
 * Turns the current selection into what the conversation panel shows: an item, a frame, a caret
 * and a draft. A selection change goes to the presenter, which keeps its own presented id; item
 * and draft are read by that id, while frame and caret are computed from the navigation. Of these
 * values only the panel size is stored here: the getters compute the rest on each read, and the
 * signals tell bindings to read again. Drafts stay in the navigation under their item's id, and
 * removals go through PanelRemoval.
 */
#include "PanelUI/Panel/ChatHost.h"

#include "NotificationFeed/NotificationFeed.h"
#include "NotificationModels/ConversationThread.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/Panel/ChatHostRules.h"
#include "PanelUI/Panel/PanelRemoval.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

ChatHost::ChatHost(NotificationFeed& feed, PanelNavigation& navigation, PanelRemoval& removal, QObject* parent)
    : ChatHost(feed, navigation, removal, new ReplyPanelPresenter, parent)
{
}

ChatHost::ChatHost(NotificationFeed& feed, PanelNavigation& navigation, PanelRemoval& removal,
                   ReplyPanelPresenter* presenter, QObject* parent)
    : QObject(parent), m_feed(feed), m_navigation(navigation), m_removal(removal), m_presenter(presenter)
    , m_replySends(new ReplySends(this))
{
    // Parenting ties the presenter's lifetime to the host, whether it was made by the delegating
    // constructor or passed in. It is dereferenced at once, so a caller must not pass null.
    m_presenter->setParent(this);
    // A reply that went empties its draft, whether or not its card is still shown.
    connect(m_replySends, &ReplySends::finished, this, [this](const QString& itemID, const QString&, bool succeeded) {
        // A failed send keeps its draft. The id comes from the signal, not from the presenter, as
        // another item may be presented by the time the send ends.
        if (succeeded)
            m_navigation.clearDraft(itemID);
    });
    connect(&m_navigation, &PanelNavigation::selectedItemIDChanged, this,
            [this] { m_presenter->selectionChanged(m_navigation.selectedItemID()); });
    connect(&m_navigation, &PanelNavigation::anchorInPanelChanged, this, &ChatHost::placementChanged);
    connect(&m_navigation, &PanelNavigation::selectedItemIDChanged, this, &ChatHost::placementChanged);
    connect(&m_navigation, &PanelNavigation::pendingReplyChanged, this, &ChatHost::presentedItemChanged);
    connect(&m_navigation, &PanelNavigation::draftsChanged, this, &ChatHost::draftChanged);
    // A new presented id changes both the item and the draft that belongs to it, so it needs this
    // connection and the next.
    connect(m_presenter, &ReplyPanelPresenter::presentedItemIDChanged, this, &ChatHost::presentedItemChanged);
    connect(m_presenter, &ReplyPanelPresenter::presentedItemIDChanged, this, &ChatHost::draftChanged);
    connect(&m_feed, &NotificationFeed::itemsChanged, this, &ChatHost::presentedItemChanged);
    connect(&m_feed, &NotificationFeed::visibleItemsChanged, this, &ChatHost::visibleItemsChanged);
    // The first showing: a selection made before the panel appeared emerges at once.
    m_presenter->selectionChanged(m_navigation.selectedItemID());
}

std::optional<NotificationItem> ChatHost::presentedItem() const
{
    // The lookup runs anew on every call and returns its own copy, so a method that needs the item
    // more than once keeps the result.
    return ChatHostRules::presentedItem(m_presenter->presentedItemID(), m_feed.visibleItems(), m_feed.items(),
                                        m_navigation.pendingReply());
}

QVariant ChatHost::presentedItemValue() const
{
    const auto item = presentedItem();
    return item ? QVariant::fromValue(*item) : QVariant();
}

bool ChatHost::isLoading() const
{
    const auto item = presentedItem();
    return item && ChatHostRules::isLoading(*item, m_navigation.pendingReply());
}

void ChatHost::setPanelSize(const QSizeF& size)
{
    // Writing back the same size emits nothing, so frame and caret are not read again for it.
    // QSizeF compares approximately, so a tiny rounding difference also counts as the same size.
    if (size == m_panelSize)
        return;
    m_panelSize = size;
    emit placementChanged();
}

QRectF ChatHost::chatFrame() const
{
    const QPointF origin = m_navigation.chatOrigin(m_panelSize, ChatHostRules::chatAreaWidth, ChatHostRules::chatAreaHeight);
    return { origin, QSizeF(ChatHostRules::chatAreaWidth, ChatHostRules::chatAreaHeight) };
}

double ChatHost::caretCenterY() const
{
    return ChatHostRules::caretCenterY(m_navigation.anchorInPanel(), chatFrame().topLeft());
}

QString ChatHost::draft() const
{
    // Without a presented id the draft reads as empty, and setDraft() drops the text, having no id
    // to store it under.
    const auto id = m_presenter->presentedItemID();
    return id ? m_navigation.draft(*id) : QString();
}

void ChatHost::setDraft(const QString& text)
{
    if (const auto id = m_presenter->presentedItemID())
        m_navigation.setDraft(text, *id);
}

void ChatHost::close()
{
    m_navigation.clearSelection();
}

void ChatHost::dismissNotification(const QString& itemID)
{
    const auto item = presentedItem();
    if (item && item->id() == itemID)
        m_removal.dismiss({ *item });
}

void ChatHost::clearConversation(const QString& itemID)
{
    const auto item = presentedItem();
    if (!item || item->id() != itemID)
        return;
    // The presented item first (a pending reply's item may not be listed yet), then the
    // conversation's others in list order; only the app's own items can share its thread.
    QList<NotificationItem> conversation { *item };
    // Equal keys count only within one app, hence the bundle id check beside this one. With A
    // presented and the feed holding B, A, C of one conversation, the result is A, B, C: the id
    // check keeps A from being added twice.
    const QString key = ConversationThread::threadKey(*item);
    for (const NotificationItem& listed : m_feed.items())
        if (listed.id() != item->id() && listed.appBundleID() == item->appBundleID()
            && ConversationThread::threadKey(listed) == key)
            conversation.append(listed);
    m_removal.dismiss(conversation);
}

void ChatHost::replySent()
{
    // The draft goes first: clearing the selection reaches the presenter and may change the
    // presented id, which is needed here to find the draft.
    if (const auto id = m_presenter->presentedItemID())
        m_navigation.clearDraft(*id);
    m_navigation.clearSelection();
}

void ChatHost::actionCompleted(const QVariant& item)
{
    if (item.canConvert<NotificationItem>())
        actionCompleted(item.value<NotificationItem>());
}

void ChatHost::actionCompleted(const NotificationItem& item)
{
    m_feed.hide({ item });
    // The action may have finished on a card that is not selected; the comparison then leaves the
    // other selection alone. With nothing selected the empty optional equals no id.
    if (m_navigation.selectedItemID() == item.id())
        m_navigation.clearSelection();
}

void ChatHost::visibleItemsChanged()
{
    // The selection is settled before the signal, so bindings that read the item again already see
    // the result. The signal goes out even when the selection stays, because the item's content
    // may have changed.
    if (ChatHostRules::dropsSelection(m_navigation.selectedItemID(), m_feed.visibleItems(), m_navigation.pendingReply()))
        m_navigation.clearSelection();
    emit presentedItemChanged();
}
