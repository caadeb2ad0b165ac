/*
 * Builds a real avatar from a line of QML for each check and reads back what it decided to show.
 * The fixture installs the design system module and writes one good and one broken picture into a
 * temporary home, and `make` and `url` turn those into avatar properties. Results are read right
 * after creation without running an event loop, so the avatar has to settle its choice while it is
 * being created.
 */
#include "DesignSystem/DesignSystemModule.h"
#include "TestSupport/TemporaryHome.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One avatar over a temporary home; `picture` names a file written there (or not).
class Avatar : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before `make`, whose QML imports the module by name.
        DesignSystemModule::install(engine);
        QImage wide(60, 20, QImage::Format_RGB32);
        wide.fill(Qt::red);
        wide.save(home.root() + "/wide.png");
        home.writeFile("broken.png", "not a picture");
    }

    // The caller owns the item. It must be released before the engine, which holds here because
    // tests keep it in a local variable and the engine is a member of the fixture.
    std::unique_ptr<QQuickItem> make(const QString& properties)
    {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Kestovan.DesignSystem\nNotificationAvatarView { %1 }").arg(properties).toUtf8(), QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        return item;
    }

    QString url(const QString& file) const { return QUrl::fromLocalFile(home.root() + "/" + file).toString(); }

    TemporaryHome home;
    QQmlEngine engine;
};

TEST_F(Avatar, ChoosesPictureThenSubjectAppThenAppIcon)
{
    // A readable picture beats the subject app, and an unreadable one gives way to it. The badge
    // is expected whenever either of them takes the main place, and hidden when the app's own icon
    // is already there.
    const struct { QString properties; bool picture; bool subject; bool badge; } cases[] = {
        { "senderImageURL: \"" + url("wide.png") + "\"; subjectAppBundleID: \"com.example.subject\"", true, false, true },
        { "senderImageURL: \"" + url("broken.png") + "\"; subjectAppBundleID: \"com.example.subject\"", false, true, true },
        { "senderImageURL: \"" + url("missing.png") + "\"", false, false, false },
        { "senderImageURL: \"https://example.com/face.png\"", false, false, false }, // local files only
        { "", false, false, false },
    };
    for (const auto& c : cases) {
        auto avatar = make("bundleID: \"com.example.app\"; size: 40; " + c.properties);
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->property("showsSenderPicture").toBool(), c.picture) << c.properties.toStdString();
        EXPECT_EQ(avatar->property("showsSubjectApp").toBool(), c.subject) << c.properties.toStdString();
        auto* badge = avatar->findChild<QQuickItem*>("badge");
        // The badge item is expected to exist even when it is hidden, so visibility is checked
        // separately.
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->isVisible(), c.badge);
        EXPECT_EQ(badge->property("bundleID").toString(), "com.example.app");
    }
}

TEST_F(Avatar, BadgeSticksOutPastTheBottomTrailingCorner)
{
    auto avatar = make("bundleID: \"com.example.app\"; size: 40; subjectAppBundleID: \"com.example.subject\"");
    ASSERT_TRUE(avatar);
    auto* badge = avatar->findChild<QQuickItem*>("badge");
    ASSERT_TRUE(badge);
    EXPECT_DOUBLE_EQ(badge->width(), 18);
    EXPECT_DOUBLE_EQ(badge->height(), 18);
    // With a width of 18 the badge starts at 25.2 and ends at 43.2, which is 3.2 past the avatar's
    // edge.
    EXPECT_DOUBLE_EQ(badge->x() + badge->width(), 40 + 3.2);
    EXPECT_DOUBLE_EQ(badge->y() + badge->height(), 40 + 3.2);
    EXPECT_DOUBLE_EQ(avatar->implicitWidth(), 40); // the badge does not grow the layout size
}

TEST_F(Avatar, ClearingThePictureLocationFallsBackToTheIcon)
{
    auto avatar = make("bundleID: \"com.example.app\"; size: 40; senderImageURL: \"" + url("wide.png") + "\"");
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->property("showsSenderPicture").toBool());
    // An empty URL stands for "no picture". No subject app is set, so the app icon is what
    // remains.
    avatar->setProperty("senderImageURL", QUrl());
    EXPECT_FALSE(avatar->property("showsSenderPicture").toBool());
}

}
