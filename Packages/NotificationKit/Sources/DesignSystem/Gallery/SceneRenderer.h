#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// Draws one QML scene offscreen and returns the picture: what the gallery writes and what
// render checks assert on. The scene's root item gives the size (its width and height,
// else its implicit size). Drawn with the software renderer, so it needs no GPU.
// The scene's "settleMilliseconds" (plus the extra given) is animation time on a clock of
// the renderer's own, so a loaded machine draws the same settled picture as an idle one.
// A scene whose views wait for work off the GUI thread (an import, a scan) declares
// `property bool isBusy` and is drawn once it is false, however long the machine takes.
namespace SceneRenderer {

struct Result {
    QImage image;   // null on failure
    QString error;  // what went wrong (QML errors, an empty scene)
};

Result render(const QUrl& source, const QVariantMap& initialProperties = {}, int extraSettleMilliseconds = 0);

}
