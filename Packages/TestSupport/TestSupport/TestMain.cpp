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
    // A widgets application, so that tests can also build menus and the tray icon.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
