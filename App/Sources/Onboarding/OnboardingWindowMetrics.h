#pragma once

#include <QRectF>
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

// The window's frame (its decorations included, in Qt's screen space) on a screen whose
// visible frame (without its bars) is `visible`: each dimension at most the visible one, even
// below the minimum size (both columns of the view scroll), shrunk about its centre and then
// moved wholly inside. A frame that fits stays as it is.
QRectF fittedFrame(const QRectF& frame, const QRectF& visible);
// A frame of `size` centred in `visible`, fitted.
QRectF centredFrame(QSizeF size, const QRectF& visible);

}
