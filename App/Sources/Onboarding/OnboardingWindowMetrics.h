#pragma once

#include <QSizeF>
#include <QString>

class UserDefaults;

// The setup window's size limits and its remembered size.
namespace OnboardingWindowMetrics {

constexpr double defaultWidth = 980;
constexpr double defaultHeight = 700;
constexpr double minWidth = 860;
constexpr double minHeight = 600;
constexpr double maxWidth = 1200;
constexpr double maxHeight = 900;
inline const QString widthDefaultsKey = QStringLiteral("onboardingWindowWidth");
inline const QString heightDefaultsKey = QStringLiteral("onboardingWindowHeight");
inline const QString windowIdentifier = QStringLiteral("PermissionsOnboarding");

// Each dimension on its own: the stored value when at least the minimum, else the default;
// then at most the maximum. A missing value or one that is no number counts as too small.
QSizeF restoredContentSize(const UserDefaults& defaults);
// Writes both values when both are at least the minimum; nothing otherwise.
void persistContentSize(QSizeF size, UserDefaults& defaults);

}
