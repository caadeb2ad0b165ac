#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The capsule looks of the program's buttons: what each style draws for a scheme and a
// pressed / enabled state. The QML buttons (AllowCapsuleButtonStyle.qml, ...) bind to
// CapsuleButtonLook, which answers from here.
namespace CapsuleButtonStyles {
Q_NAMESPACE
QML_NAMED_ELEMENT(CapsuleButtonStyle)

enum class Kind {
    Allow,
    CompactAllow,
    Primary,
    Destructive,
    CompactDestructive,
    FocusRegular,
    FocusLarge,
};
Q_ENUM_NS(Kind)

struct Metrics {
    double fontSize = 0;        // points
    QFont::Weight weight = QFont::DemiBold;
    bool roundedDesign = false; // the system font's rounded design
    double horizontalPadding = 0;
    double verticalPadding = 0;
    QColor text;
    QColor fill;
    int easeOutMilliseconds = 0;
    bool capsuleHitShape = false; // clicks outside the capsule's rounded ends miss
};

Metrics metrics(Kind kind, ColorScheme scheme);

// 0.82 while pressed, else 1; the focus styles draw their own disabled look at 0.4,
// whatever the pressed flag. The others never read the enabled flag.
double opacity(Kind kind, bool pressed, bool enabled);
// 0.96 about the centre while pressed.
double scale(bool pressed);

}

using CapsuleButtonKind = CapsuleButtonStyles::Kind;

// One button's look, bound from QML to its style, scheme and state.
class CapsuleButtonLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CapsuleButtonStyles::Kind kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY changed)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setIsEnabled NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(int fontWeight READ fontWeight NOTIFY changed)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding NOTIFY changed)
    Q_PROPERTY(double verticalPadding READ verticalPadding NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY changed)
    Q_PROPERTY(int easeOutMilliseconds READ easeOutMilliseconds NOTIFY changed)
    Q_PROPERTY(bool capsuleHitShape READ capsuleHitShape NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)

public:
    explicit CapsuleButtonLook(QObject* parent = nullptr) : QObject(parent) { }

    CapsuleButtonKind kind() const { return m_kind; }
    void setKind(CapsuleButtonKind kind);
    int colorScheme() const { return int(m_scheme); }
    void setColorScheme(int scheme);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isEnabled() const { return m_enabled; }
    void setIsEnabled(bool enabled);

    double fontSize() const { return current().fontSize; }
    int fontWeight() const { return int(current().weight); }
    double horizontalPadding() const { return current().horizontalPadding; }
    double verticalPadding() const { return current().verticalPadding; }
    QColor textColor() const { return current().text; }
    QColor fillColor() const { return current().fill; }
    int easeOutMilliseconds() const { return current().easeOutMilliseconds; }
    bool capsuleHitShape() const { return current().capsuleHitShape; }
    double opacity() const { return CapsuleButtonStyles::opacity(m_kind, m_pressed, m_enabled); }
    double scale() const { return CapsuleButtonStyles::scale(m_pressed); }

signals:
    void changed();

private:
    CapsuleButtonStyles::Metrics current() const { return CapsuleButtonStyles::metrics(m_kind, m_scheme); }

    CapsuleButtonKind m_kind = CapsuleButtonKind::Allow;
    ColorScheme m_scheme = ColorScheme::Light;
    bool m_pressed = false;
    bool m_enabled = true;
};
