#pragma once

#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Reply/ReplySends.h"
#include "PanelUI/ReplyPanel/ReplyPanelPresenter.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class NotificationFeed;
class PanelNavigation;
class PanelRemoval;

// The conversation panel's host in a panel root: drives the presenter from the selection
// (once at the start, then on every change), drops a selection whose card vanished, finds
// the presented item, places the chat area and its caret, and answers the conversation
// panel's callbacks. The root view binds to it and animates what changes.
class ChatHost final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel host with its feed, navigation and removal")
    Q_PROPERTY(ReplyPanelPresenter* presenter READ presenter CONSTANT)
    Q_PROPERTY(bool hasPresentedItem READ hasPresentedItem NOTIFY presentedItemChanged)
    Q_PROPERTY(QVariant presentedItem READ presentedItemValue NOTIFY presentedItemChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY presentedItemChanged)
    Q_PROPERTY(QSizeF panelSize READ panelSize WRITE setPanelSize NOTIFY placementChanged)
    Q_PROPERTY(QRectF chatFrame READ chatFrame NOTIFY placementChanged)
    Q_PROPERTY(double caretCenterY READ caretCenterY NOTIFY placementChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // Replies in flight and their outcomes, per notification: a send outlives the composer
    // that started it, and one that went clears its notification's draft.
    Q_PROPERTY(ReplySends* replySends READ replySends CONSTANT)

public:
    ChatHost(NotificationFeed& feed, PanelNavigation& navigation, PanelRemoval& removal, QObject* parent = nullptr);
    // With a presenter of the caller's (tests script its animations); the host takes it.
    ChatHost(NotificationFeed& feed, PanelNavigation& navigation, PanelRemoval& removal,
             ReplyPanelPresenter* presenter, QObject* parent = nullptr);

    ReplyPanelPresenter* presenter() const { return m_presenter; }
    std::optional<NotificationItem> presentedItem() const;
    bool hasPresentedItem() const { return presentedItem().has_value(); }
    bool isLoading() const;

    QSizeF panelSize() const { return m_panelSize; }
    void setPanelSize(const QSizeF& size);
    // The 414 x 460 chat area in "panelRoot", at the navigation's chat origin.
    QRectF chatFrame() const;
    double caretCenterY() const;

    ReplySends* replySends() const { return m_replySends; }
    QString draft() const;
    void setDraft(const QString& text);

    // The conversation panel's callbacks and the click-outside layer.
    Q_INVOKABLE void close();
    // Dismisses the presented item, only while it is still the one with `itemID`: a
    // late call from a panel that showed another item must not remove the new one.
    Q_INVOKABLE void dismissNotification(const QString& itemID);
    // Dismisses every listed notification of the presented item's conversation with it, on
    // the same condition.
    Q_INVOKABLE void clearConversation(const QString& itemID);
    Q_INVOKABLE void replySent();
    // An action finished on `item` (from the list or the conversation panel): the feed
    // hides it, and its selection goes.
    Q_INVOKABLE void actionCompleted(const QVariant& item);
    void actionCompleted(const NotificationItem& item);

signals:
    void presentedItemChanged();
    void placementChanged();
    void draftChanged();

private:
    QVariant presentedItemValue() const;
    void visibleItemsChanged();

    NotificationFeed& m_feed;
    PanelNavigation& m_navigation;
    PanelRemoval& m_removal;
    ReplyPanelPresenter* m_presenter;
    ReplySends* m_replySends;
    QSizeF m_panelSize;
};
