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

TEST(RenderingBackend, OnX11AGpuDrawsOnTheGuiThreadUnlessTheUserChoseARenderLoop)
{
    struct Case {
        RenderingBackend::Machine machine;
        bool onTheGuiThread;
    };
    // hasRenderNode, rendererChosenByUser, onX11, renderLoopChosenByUser
    for (const Case& c : { Case { { true, false, true, false }, true }, Case { { false, true, true, false }, true },
                           Case { { true, false, true, true }, false }, Case { { true, false, false, false }, false },
                           // The software renderer has no render thread to move.
                           Case { { false, false, true, false }, false } }) {
        SCOPED_TRACE(testing::Message() << c.machine.hasRenderNode << c.machine.rendererChosenByUser << c.machine.onX11
                                        << c.machine.renderLoopChosenByUser);
        EXPECT_EQ(RenderingBackend::drawsOnTheGuiThread(c.machine), c.onTheGuiThread);
    }
}
