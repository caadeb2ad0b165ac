#pragma once

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"

#include <QImage>

#include <gtest/gtest.h>

// Draws one of the registered gallery scenes offscreen (the caller adds its module's scenes
// first); KESTOVAN_RENDER_DIR keeps the pictures for looking at. A null image when the scene
// is unknown. For test programs that link the design system.
inline QImage renderGalleryScene(const QString& name)
{
    const auto scene = GalleryScenes::find(name);
    if (!scene)
        return {};
    const QVariantMap properties = scene->prepare ? scene->prepare() : QVariantMap();
    const auto result = SceneRenderer::render(scene->source, properties);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    if (!keep.isEmpty() && !result.image.isNull())
        result.image.save(keep + u'/' + name + QStringLiteral(".png"));
    return result.image;
}
