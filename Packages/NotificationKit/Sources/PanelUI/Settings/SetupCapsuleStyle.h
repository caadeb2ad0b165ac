#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The settings pages' small action buttons: a pill tinted by its role, dimmed to 0.4 when
// disabled, 0.82 and 0.96 of its size while pressed. QML reads the roles as
// SetupCapsuleRole.Standard, .Warning and .Destructive.
namespace SetupCapsuleRoles {
Q_NAMESPACE
QML_NAMED_ELEMENT(SetupCapsuleRole)

enum class Role { Standard, Warning, Destructive };
Q_ENUM_NS(Role)

}

using SetupCapsuleRole = SetupCapsuleRoles::Role;

namespace SetupCapsuleStyle {

inline constexpr double fontSize = 12.5;
inline constexpr double horizontalPadding = 14;
inline constexpr double verticalPadding = 6;
inline constexpr int pressEaseOutMilliseconds = 150;

QColor textColor(SetupCapsuleRole role, ColorScheme scheme);
QColor fillColor(SetupCapsuleRole role, ColorScheme scheme);
// 0.4 when disabled (pressed or not), 0.82 while pressed, else 1.
double opacity(bool pressed, bool enabled);
double scale(bool pressed);

}

// The segment picker's colours: the chosen segment's text and capsule (an accent, when
// given, fills the capsule and turns its text black) and every other segment's text.
namespace CapsuleSegmentStyle {

QColor selectedText(ColorScheme scheme, bool hasAccent);
QColor selectedFill(ColorScheme scheme, const QColor& accent); // an invalid accent means none
QColor mutedText(ColorScheme scheme);
inline constexpr double disabledOpacity = 0.5;

}

// Both looks for QML, bound to a scheme and a button's or segment's state.
class SetupCapsuleLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SetupCapsuleRoles::Role role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY changed)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setIsEnabled NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize CONSTANT)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding CONSTANT)
    Q_PROPERTY(double verticalPadding READ verticalPadding CONSTANT)
    Q_PROPERTY(int easeOutMilliseconds READ easeOutMilliseconds CONSTANT)
    // The segment picker's: the chosen segment's text (without and with an accent) and its
    // capsule without an accent, and every other segment's text.
    Q_PROPERTY(QColor segmentSelectedText READ segmentSelectedText NOTIFY changed)
    Q_PROPERTY(QColor segmentAccentedText READ segmentAccentedText NOTIFY changed)
    Q_PROPERTY(QColor segmentSelectedFill READ segmentSelectedFill NOTIFY changed)
    Q_PROPERTY(QColor segmentMutedText READ segmentMutedText NOTIFY changed)

public:
    explicit SetupCapsuleLook(QObject* parent = nullptr);

    SetupCapsuleRole role() const { return m_role; }
    void setRole(SetupCapsuleRole role);
    int colorScheme() const { return int(m_scheme); }
    void setColorScheme(int scheme);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isEnabled() const { return m_enabled; }
    void setIsEnabled(bool enabled);

    QColor textColor() const { return SetupCapsuleStyle::textColor(m_role, m_scheme); }
    QColor fillColor() const { return SetupCapsuleStyle::fillColor(m_role, m_scheme); }
    double opacity() const { return SetupCapsuleStyle::opacity(m_pressed, m_enabled); }
    double scale() const { return SetupCapsuleStyle::scale(m_pressed); }
    double fontSize() const { return SetupCapsuleStyle::fontSize; }
    double horizontalPadding() const { return SetupCapsuleStyle::horizontalPadding; }
    double verticalPadding() const { return SetupCapsuleStyle::verticalPadding; }
    int easeOutMilliseconds() const { return SetupCapsuleStyle::pressEaseOutMilliseconds; }

    QColor segmentSelectedText() const { return CapsuleSegmentStyle::selectedText(m_scheme, false); }
    QColor segmentAccentedText() const { return CapsuleSegmentStyle::selectedText(m_scheme, true); }
    QColor segmentSelectedFill() const { return CapsuleSegmentStyle::selectedFill(m_scheme, QColor()); }
    QColor segmentMutedText() const { return CapsuleSegmentStyle::mutedText(m_scheme); }

signals:
    void changed();

private:
    SetupCapsuleRole m_role = SetupCapsuleRole::Standard;
    ColorScheme m_scheme = ColorScheme::Light;
    bool m_pressed = false;
    bool m_enabled = true;
};
