/*
 * Holds the revealed state of one handle and the fixed numbers and texts its view binds to. The
 * state changes through setRevealed(), whose signal announces both the state and whether to
 * animate. Sizes and durations come from EdgeHandleGeometry, which also sets the window's frame,
 * so view and window stay in step.
 */
#pragma once

#include "Edge/EdgeHandleGeometry.h"

#include <QObject>
#include <QString>

// The state one handle view shows: whether its tab is slid out with the chevron showing.
class EdgeHandleModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRevealed READ isRevealed NOTIFY isRevealedChanged)
    Q_PROPERTY(bool animates READ animates NOTIFY isRevealedChanged)
    Q_PROPERTY(bool isRightSide READ isRightSide CONSTANT)
    Q_PROPERTY(QString accessibilityLabel MEMBER m_label CONSTANT)
    Q_PROPERTY(QString accessibilityHint MEMBER m_hint CONSTANT)
    // The numbers the view lays out with.
    Q_PROPERTY(double tabWidth READ tabWidth CONSTANT)
    Q_PROPERTY(double tabHeight READ tabHeight CONSTANT)
    Q_PROPERTY(double tabShift READ tabShift CONSTANT)
    Q_PROPERTY(int revealMilliseconds READ revealMilliseconds CONSTANT)
    Q_PROPERTY(int hideMilliseconds READ hideMilliseconds CONSTANT)

public:
    EdgeHandleModel(EdgeHandleSide side, QString label, QString hint, QObject* parent = nullptr)
        : QObject(parent), m_side(side), m_label(std::move(label)), m_hint(std::move(hint))
    {
    }

    bool isRevealed() const { return m_revealed; }
    // Whether the last change is to be animated (a hover) or immediate (the panel opening).
    bool animates() const { return m_animates; }
    void setRevealed(bool revealed, bool animated)
    {
        // A repeated value changes nothing, not even animates(), which keeps describing the last
        // real change.
        if (revealed == m_revealed)
            return;
        m_revealed = revealed;
        // Both fields are set before the signal, as the two properties share it and may be read on
        // its arrival.
        m_animates = animated;
        emit isRevealedChanged();
    }
    bool isRightSide() const { return m_side == EdgeHandleSide::right; }
    const QString& accessibilityLabel() const { return m_label; }

    static double tabWidth() { return EdgeHandleGeometry::revealedWidth; }
    static double tabHeight() { return EdgeHandleGeometry::tabHeight; }
    static double tabShift() { return EdgeHandleGeometry::tabShift; }
    static int revealMilliseconds() { return int(EdgeHandleGeometry::revealSeconds * 1000); }
    // The controller narrows the window after the same hideSeconds, here 240 ms, so the tab has
    // its room until it has slid back.
    static int hideMilliseconds() { return int(EdgeHandleGeometry::hideSeconds * 1000); }

signals:
    void isRevealedChanged();

private:
    EdgeHandleSide m_side;
    QString m_label;
    QString m_hint;
    bool m_revealed = false;
    bool m_animates = false;
};
