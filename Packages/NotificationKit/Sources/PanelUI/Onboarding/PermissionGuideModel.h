#pragma once

#include "PanelUI/Onboarding/PermissionGuide.h"
#include "WindowServer/WindowList.h"

#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the floating permission guide shows: its permission, whether it is granted yet, and
// whether Accessibility was saved in its limited form. Setting a flag to the value it has
// tells no one.
class PermissionGuideModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the permission guide")
    Q_PROPERTY(bool isGranted READ isGranted NOTIFY isGrantedChanged)
    Q_PROPERTY(bool isLimited READ isLimited NOTIFY isLimitedChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList steps READ steps CONSTANT)
    Q_PROPERTY(bool showsWarning READ showsWarning CONSTANT)

public:
    explicit PermissionGuideModel(PermissionGuide::Kind kind, bool usesSystemProtectionOverride, QObject* parent = nullptr);

    PermissionGuide::Kind kind() const { return m_kind; }
    bool isGranted() const { return m_isGranted; }
    bool isLimited() const { return m_isLimited; }
    QString title() const;
    // Text between double asterisks is bold.
    QStringList steps() const;
    bool showsWarning() const { return m_usesOverride; }

    // Reads the permission again (once).
    void refresh();

    static QString title(PermissionGuide::Kind kind, bool usesSystemProtectionOverride);
    static QStringList steps(PermissionGuide::Kind kind, bool usesSystemProtectionOverride);
    // A step as rich text: each **bold** part bold, everything else escaped; the raw text,
    // asterisks and all, when the markers do not pair up.
    Q_INVOKABLE static QString styledStep(const QString& step);

signals:
    void isGrantedChanged();
    void isLimitedChanged();

private:
    PermissionGuide::Kind m_kind;
    bool m_usesOverride;
    bool m_isGranted = false;
    bool m_isLimited = false;
};

// Where the guide goes: beside the System Settings window when it can be found, else the
// top right of the screen. Frames are in the bottom-left system (y upwards) of the screens.
namespace PermissionGuidePlacement {

inline const QString systemSettingsBundleID = QStringLiteral("com.apple.systempreferences");

// The System Settings window among `windows` (front to back): the first of its process at
// layer 0, with all four bounds; converted with the first screen's height.
std::optional<QRectF> systemSettingsFrame(std::optional<qint64> systemSettingsProcess, const std::optional<QList<ListedWindow>>& windows,
                                          std::optional<double> firstScreenHeight);
// The guide's origin for a panel of `size` on the visible frame `visible`.
QPointF origin(QSizeF size, QRectF visible, std::optional<QRectF> systemSettings);

}
