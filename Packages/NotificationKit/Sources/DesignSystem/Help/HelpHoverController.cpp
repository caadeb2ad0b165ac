#include "DesignSystem/Help/HelpHoverController.h"

HelpHoverController::HelpHoverController(QObject* parent)
    : QObject(parent)
{
    m_showTimer.setSingleShot(true);
    m_showTimer.setTimerType(Qt::PreciseTimer);
    m_showTimer.setInterval(showDelayMilliseconds);
    connect(&m_showTimer, &QTimer::timeout, this, [this] {
        emit pendingChanged();
        if (m_hovered)
            setVisible(true);
    });
}

void HelpHoverController::setKey(const QString& key)
{
    setText(HelpText::key(key));
}

void HelpHoverController::setVerbatim(const QString& text)
{
    setText(HelpText::verbatim(text));
}

void HelpHoverController::setText(const HelpText& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void HelpHoverController::handleHover(bool hovered)
{
    setHovered(hovered);
    cancelPendingShow();
    if (!hovered) {
        setVisible(false);
        return;
    }
    if (m_text.isEmpty())
        return;
    m_showTimer.start();
    emit pendingChanged();
}

void HelpHoverController::reset()
{
    cancelPendingShow();
    setVisible(false);
    setHovered(false);
}

void HelpHoverController::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

void HelpHoverController::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void HelpHoverController::cancelPendingShow()
{
    if (!m_showTimer.isActive())
        return;
    m_showTimer.stop();
    emit pendingChanged();
}
