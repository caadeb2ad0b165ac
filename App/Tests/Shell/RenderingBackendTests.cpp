#include "System/RenderingBackend.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

TEST(RenderingBackend, ARendererNamedInTheEnvironmentIsTheUsersAndWins)
{
    const QByteArray saved = qgetenv("QSG_RHI_BACKEND");
    qputenv("QSG_RHI_BACKEND", "opengl");
    EXPECT_TRUE(RenderingBackend::thisMachine().rendererChosenByUser);
    EXPECT_FALSE(RenderingBackend::usesSoftwareRenderer(RenderingBackend::thisMachine()));
    qunsetenv("QSG_RHI_BACKEND");
    const bool otherSet = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE");
    EXPECT_EQ(RenderingBackend::thisMachine().rendererChosenByUser, otherSet);
    // Without a GPU and without a choice of the user's: the software renderer.
    EXPECT_TRUE(RenderingBackend::usesSoftwareRenderer({ false, false }));
    EXPECT_FALSE(RenderingBackend::usesSoftwareRenderer({ true, false }));
    if (!saved.isEmpty())
        qputenv("QSG_RHI_BACKEND", saved);
}
