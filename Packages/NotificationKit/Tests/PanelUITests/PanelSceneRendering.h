#pragma once

#include "PanelUI/Gallery/PanelScenes.h"
#include "TestSupport/GalleryRendering.h"

#include <QImage>

// Draws one of the panel module's gallery scenes offscreen; a null image when the scene is
// unknown.
inline QImage renderPanelScene(const QString& name)
{
    PanelScenes::add();
    return renderGalleryScene(name);
}
