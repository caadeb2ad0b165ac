#include "System/RenderingBackend.h"

#include "TestSupport/Waiting.h"

#include <QByteArray>
#include <QProcess>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>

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

namespace {

// QSG_RENDER_LOOP as a program started from this one finds it, "unset" when it has none.
std::string renderLoopHandedOn()
{
    QProcess child;
    child.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("printf %s \"${QSG_RENDER_LOOP-unset}\"") });
    if (!child.waitForFinished(Waiting::generousMilliseconds))
        return "no answer";
    return child.readAllStandardOutput().toStdString();
}

}

// The programs started from here (a calendar, a link's handler, the relaunch) draw as they
// would have: the GUI thread's render loop is this program's alone, a user's choice is handed on.
TEST(RenderingBackend, TheRenderLoopChosenHereIsNotHandedToTheProgramsStartedFromHere)
{
    const QByteArray saved = qgetenv("QSG_RENDER_LOOP");
    const bool wasSet = qEnvironmentVariableIsSet("QSG_RENDER_LOOP");
    qunsetenv("QSG_RENDER_LOOP");
    RenderingBackend::Machine gpuOnX11 = RenderingBackend::thisMachine();
    gpuOnX11.hasRenderNode = true;
    gpuOnX11.onX11 = true;
    ASSERT_TRUE(RenderingBackend::drawsOnTheGuiThread(gpuOnX11));
    EXPECT_FALSE(RenderingBackend::applyFor(gpuOnX11));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QSG_RENDER_LOOP"));
    EXPECT_EQ(renderLoopHandedOn(), "unset");

    qputenv("QSG_RENDER_LOOP", "threaded");
    RenderingBackend::Machine usersChoice = RenderingBackend::thisMachine();
    usersChoice.hasRenderNode = true;
    usersChoice.onX11 = true;
    ASSERT_TRUE(usersChoice.renderLoopChosenByUser);
    RenderingBackend::applyFor(usersChoice);
    EXPECT_EQ(renderLoopHandedOn(), "threaded");

    if (wasSet)
        qputenv("QSG_RENDER_LOOP", saved);
    else
        qunsetenv("QSG_RENDER_LOOP");
}
