#pragma once

#include "PanelUI/Panel/PanelRootModel.h"

#include <QDateTime>
#include <memory>
#include <QRectF>
#include <QUrl>

class PanelPreferences;

// The panel's root views in the gallery: the docked and the floating panel over a sample
// feed with a card selected and its conversation panel out, the header with the "More"
// popover open, and the banner stack with three banners.
class ScriptedFeedReader;

namespace PanelViewScenes {

void add();

// A started feed over the sample notifications, loaded, with a root model of the given
// layout on top and `selectedID` selected at `anchor` (none when empty). The root, owned
// by `owner`, owns the feed; `preferences` must outlive it.
// The feed reads through `reader` when given (a test then scripts what it answers later).
PanelRootModel* sampleRoot(PanelRootModel::Layout layout, PanelPreferences& preferences, const QString& selectedID,
                           const QRectF& anchor, QObject* owner, std::shared_ptr<ScriptedFeedReader> reader = {});

// The same over `rows` instead of the sample notifications.
PanelRootModel* root(PanelRootModel::Layout layout, PanelPreferences& preferences, const QList<NotificationItem>& rows,
                     const QString& selectedID, const QRectF& anchor, QObject* owner,
                     std::shared_ptr<ScriptedFeedReader> reader = {});

// The fixed moment the sample notifications are dated against.
QDateTime sceneNow();

// A scene file of the panel's gallery QML module.
QUrl sceneFile(const char* file);

}
