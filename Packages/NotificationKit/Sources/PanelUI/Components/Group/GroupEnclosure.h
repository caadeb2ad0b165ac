#pragma once

#include "DesignSystem/Shapes/PinchedRoundedRect.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QRectF>
#include <QUrl>

#include <vector>

// The geometry of an expanded group card: the outline around its header and cards, pinched
// at each real gap between them, and the sender faces its header shows.
namespace GroupEnclosure {

inline constexpr double padding = 6;
inline constexpr double cardSpacing = 8;
inline constexpr int maximumFaces = 3;
inline constexpr double faceSize = 40;
inline constexpr double faceStep = 22;

// `childFrames` in the group's own space, in report order. Without card-shaped outlines the
// outline is one plain rounded shape.
std::vector<PinchedRoundedRect::Seam> seams(const QList<QRectF>& childFrames, bool usesCardShapedOutlines);
// The outline's shape parameters for the chrome in use, with `seams`.
PinchedRoundedRect outline(const QList<QRectF>& childFrames, bool usesCardShapedOutlines, bool usesFloatingCardChrome);

// The first three distinct sender pictures, in group order.
QList<QUrl> uniqueSenderImageURLs(const QList<NotificationItem>& items);
// Width of the overlapping faces: 40 for one, 22 more for each further face.
inline double facesWidth(qsizetype faces) { return faces <= 0 ? 0 : faceSize + faceStep * double(faces - 1); }

}
