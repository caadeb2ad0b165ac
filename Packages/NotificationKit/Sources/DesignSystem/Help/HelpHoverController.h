#pragma once

#include "DesignSystem/Help/HelpText.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// When a view's help bubble shows: 0.45 s after the pointer comes to rest on the view,
// hidden at once when it leaves. Each enter and leave cancels a pending show, so a stale
// one never shows the bubble. Used by KestovanHelp.qml; one per helped view.
class HelpHoverController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Set one of the two: a key of the string tables, or a fixed text.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY textChanged)
    Q_PROPERTY(QString verbatim READ verbatim WRITE setVerbatim NOTIFY textChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY textChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY textChanged)
    Q_PROPERTY(bool isHovered READ isHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool isPending READ isPending NOTIFY pendingChanged)

public:
    static constexpr int showDelayMilliseconds = 450;
    static constexpr int showMilliseconds = 140; // ease-out in
    static constexpr int hideMilliseconds = 100; // ease-out out

    explicit HelpHoverController(QObject* parent = nullptr);

    QString key() const { return m_text.kind == HelpText::Kind::Key ? m_text.text : QString(); }
    void setKey(const QString& key);
    QString verbatim() const { return m_text.kind == HelpText::Kind::Verbatim ? m_text.text : QString(); }
    void setVerbatim(const QString& text);
    void setText(const HelpText& text);
    const HelpText& text() const { return m_text; }
    QString displayText() const { return m_text.displayText(); }
    bool isEmpty() const { return m_text.isEmpty(); }

    bool isHovered() const { return m_hovered; }
    bool isVisible() const { return m_visible; }
    bool isPending() const { return m_showTimer.isActive(); }

    // Pointer tracking calls this on every enter (true) and leave (false).
    Q_INVOKABLE void handleHover(bool hovered);
    // The view left the screen: back to hidden from any state, at once.
    Q_INVOKABLE void reset();

signals:
    void textChanged();
    void hoveredChanged();
    void visibleChanged();
    void pendingChanged();

private:
    void setHovered(bool hovered);
    void setVisible(bool visible);
    void cancelPendingShow();

    HelpText m_text;
    bool m_hovered = false;
    bool m_visible = false;
    QTimer m_showTimer;
};
