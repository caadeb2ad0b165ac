#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The navigation state of one notification panel: whose conversation is open, where the
// selected card stands, what the panel draws, the reply drafts and a reply opened for a
// notification the panel does not list yet; plus the panel's fixed geometry.
//
// Panel rectangles have their origin at the top-left, y down ("panelRoot"); screen
// rectangles have theirs at the bottom-left, y up, as the shell's windows and click tests
// use them. Assignments notify only real changes (the pending item by its id); draft
// changes always notify.
class PanelNavigation final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selectedItemID READ selectedItemIDText NOTIFY selectedItemIDChanged)
    Q_PROPERTY(bool isShowingChat READ isShowingChat NOTIFY selectedItemIDChanged)
    Q_PROPERTY(QRectF anchorInPanel READ anchorRect NOTIFY anchorInPanelChanged)
    Q_PROPERTY(QRectF contentFrameInPanel READ contentFrameRect NOTIFY contentFrameInPanelChanged)

public:
    static constexpr double panelWidth = 420;
    static constexpr double chatWidth = 400;
    static constexpr double chatHeight = 460;
    static constexpr double chatGap = 4;
    static constexpr double chatLeadingInset = 12;
    static constexpr double caretWidth = 14;
    static constexpr double caretHeight = 24;
    static constexpr double caretEdgePadding = 28;
    static constexpr double preferredWidth = panelWidth + chatGap + chatLeadingInset + caretWidth + chatWidth; // 850
    static constexpr double chatAreaWidth = chatWidth + caretWidth; // 414

    using QObject::QObject;

    const std::optional<QString>& selectedItemID() const { return m_selectedItemID; }
    void setSelectedItemID(const std::optional<QString>& id);
    const std::optional<QRectF>& anchorInPanel() const { return m_anchorInPanel; }
    void setAnchorInPanel(const std::optional<QRectF>& rect);
    const std::optional<QRectF>& contentFrameInPanel() const { return m_contentFrameInPanel; }
    void setContentFrameInPanel(const std::optional<QRectF>& rect);
    const std::optional<NotificationItem>& pendingReply() const { return m_pendingReply; }
    void setPendingReply(const std::optional<NotificationItem>& item);
    const QHash<QString, QString>& drafts() const { return m_drafts; }

    bool isShowingChat() const { return m_selectedItemID.has_value(); }

    // Selecting the selected id again closes the conversation (and drops a pending reply).
    Q_INVOKABLE void select(const QString& id, const QRectF& anchorInPanel);
    // Follows the selected card; ignored without a selection or for an empty rectangle.
    Q_INVOKABLE void updateAnchor(const QRectF& rect);
    Q_INVOKABLE void updateContentFrame(const QRectF& rect);
    Q_INVOKABLE void clearSelection();

    Q_INVOKABLE QString draft(const QString& id) const { return m_drafts.value(id); }
    // An empty text removes the draft; any other text (spaces too) is kept.
    Q_INVOKABLE void setDraft(const QString& text, const QString& id);
    Q_INVOKABLE void clearDraft(const QString& id);

    void beginPendingReply(const NotificationItem& item);
    Q_INVOKABLE void showReply(const QString& id);
    // The feed now lists `listed` for the pending reply `pendingID`: the draft and the
    // selection move over to it. Ignored unless `pendingID` is the pending one.
    void resolvePendingReply(const QString& pendingID, const NotificationItem& listed);

    // Top-left corner of the conversation area, centred on the anchor within the panel.
    QPointF chatOrigin(const QSizeF& panelSize, double chatAreaWidth, double chatAreaHeight) const;
    static QRectF listScreenFrame(const QRectF& panelFrame);
    QRectF contentScreenFrame(const QRectF& panelFrame) const;
    std::optional<QRectF> chatScreenFrame(const QRectF& panelFrame) const;

signals:
    void selectedItemIDChanged();
    void anchorInPanelChanged();
    void contentFrameInPanelChanged();
    void pendingReplyChanged();
    void draftsChanged();
    // A reply was opened from outside the list (a banner, the hot key's reply) for `id`, or
    // a pending one found its listed item: the list shows that card, so it can be pointed at.
    void replyOpened(const QString& id);

private:
    QString selectedItemIDText() const { return m_selectedItemID.value_or(QString()); }
    QRectF anchorRect() const { return m_anchorInPanel.value_or(QRectF()); }
    QRectF contentFrameRect() const { return m_contentFrameInPanel.value_or(QRectF()); }

    std::optional<QString> m_selectedItemID;
    std::optional<QRectF> m_anchorInPanel;
    std::optional<QRectF> m_contentFrameInPanel;
    QHash<QString, QString> m_drafts;
    std::optional<NotificationItem> m_pendingReply;
};
