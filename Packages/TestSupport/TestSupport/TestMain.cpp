#include "TestSupport/DevicesIntact.h"
#include "TestSupport/RealDialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display; an explicit platform from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A stray KESTOVAN_ROOT must not point tests at a real sample home.
    qunsetenv("KESTOVAN_ROOT");
    testing::InitGoogleTest(&argc, argv);
    // Last in line, so its failure is recorded before the test's result is printed.
    testing::UnitTest::GetInstance()->listeners().Append(new DevicesIntact);
    // A widgets application, so that tests can also build menus and the tray icon.
    QApplication app(argc, argv);
    // A test that reaches a real dialog fails at once instead of waiting for a person.
    RealDialogs::stopEveryOne();
    return RUN_ALL_TESTS();
}
