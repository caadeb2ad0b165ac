/*
 * Checks how an app icon is chosen, judged blank, shrunk and kept, and how app identifiers and
 * meeting service names lead to bundled images. Most cache tests run on FakeSources, whose
 * callbacks answer from tables in the fixture and log the steps they stand for in `asked`. A test
 * can therefore compare both the image it got and the route taken to it. Two tests use the real
 * assets instead, through the system sources or the asset loader, and the meeting service test
 * passes in callbacks of its own.
 */
#include "DesignSystem/Icons/AppIconCache.h"
#include "DesignSystem/Icons/BundledAppIcon.h"
#include "DesignSystem/Icons/MeetingServiceIcon.h"
#include "TestSupport/TemporaryHome.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QImage flat(QColor color, int edge = 32)
{
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The white diagonal keeps the image from counting as blank, which a plain `flat` image would. The
// loop bound of 32 relies on the default edge of `flat`.
QImage patterned(QColor color)
{
    QImage image = flat(color);
    for (int i = 0; i < 32; ++i)
        image.setPixelColor(i, i, Qt::white);
    return image;
}

// Scripted sources that record which steps were asked, over image files in a temp home.
struct FakeSources {
    explicit FakeSources(TemporaryHome& home) : home(home) { }
    // Held by reference, so the home has to be declared before the fixture and outlive it.
    TemporaryHome& home;
    // Steps in the order they were asked. `iconOfFile` adds nothing here, so an installed app
    // shows up as a single "app" entry even though two callbacks serve it.
    QStringList asked;
    QHash<QString, QString> apps, iconFiles, companions;
    QHash<QString, QImage> appIcons, assetIcons, brands;
    // Serves both as the last fallback and as the answer of `iconOfFile` for a path that has no
    // entry in `appIcons`.
    QImage generic = patterned(Qt::gray);

    QString writeImage(const QString& name, const QImage& image)
    {
        const QString path = home.root() + "/" + name;
        image.save(path, "PNG");
        return path;
    }

    // The callbacks hold pointers and references into this object, so it must stay alive and in
    // place for as long as a cache uses them.
    AppIconSources sources()
    {
        AppIconSources s;
        // Builds one logging callback per table. The table is captured by reference, so entries
        // added after the cache was built are still seen, which the test on repeated lookups
        // depends on.
        auto lookup = [this](const char* step, const QHash<QString, QString>& table) {
            return [this, step, &table](const QString& id) -> std::optional<QString> {
                asked << QString::fromLatin1(step);
                // An identifier that is not in the table gives nullopt, meaning "go on to the next
                // step", and not an empty path.
                return table.contains(id) ? std::optional(table.value(id)) : std::nullopt;
            };
        };
        s.applicationPath = lookup("app", apps);
        s.systemBundleIconPath = lookup("iconFile", iconFiles);
        s.companionApplicationPath = lookup("companion", companions);
        s.iconOfFile = [this](const QString& path) { return appIcons.value(path, generic); };
        // This callback has no optional in its result: a missing asset comes back as a null image.
        s.systemBundleAssetIcon = [this](const QString& id) { asked << "asset"; return assetIcons.value(id); };
        s.brandImage = [this](const QString& id) -> std::optional<QImage> {
            asked << "brand";
            return brands.contains(id) ? std::optional(brands.value(id)) : std::nullopt;
        };
        s.genericApplicationIcon = [this] { asked << "generic"; return generic; };
        return s;
    }
};

// Each identifier is set up so that the search ends one step further down than the one before. The
// step list proves that later sources are not consulted once a usable image is found:
// "com.apple.good" stops after "app" and "iconFile".
TEST(AppIconCache, FallbackOrder)
{
    TemporaryHome home;
    FakeSources fake(home);
    const QImage installed = patterned(Qt::red), file = patterned(Qt::green), asset = patterned(Qt::blue),
                 companion = patterned(Qt::cyan), brand = patterned(Qt::magenta);
    // An installed app wins even over a brand image.
    fake.apps["com.tinyspeck.slackmacgap"] = "/apps/Slack.app";
    fake.appIcons["/apps/Slack.app"] = installed;
    fake.brands["com.tinyspeck.slackmacgap"] = brand;
    // A system source with a good icon file.
    fake.iconFiles["com.apple.good"] = fake.writeImage("good.png", file);
    // A system source whose icon file is flat: its asset is next.
    fake.iconFiles["com.apple.flat"] = fake.writeImage("flat.png", flat(QColor(40, 80, 120)));
    fake.assetIcons["com.apple.flat"] = asset;
    // Flat file and fully transparent asset: the companion app is next.
    fake.iconFiles["com.apple.btm"] = fake.writeImage("flat2.png", flat(QColor(200, 0, 0)));
    // Not a null image but a 32 by 32 one with nothing in it, so the cache has to look at the
    // pixels to reject it.
    fake.assetIcons["com.apple.btm"] = flat(Qt::transparent);
    fake.companions["com.apple.btm"] = "/System/Settings.app";
    fake.appIcons["/System/Settings.app"] = companion;
    // An unreadable icon file and no asset: down to the brand table.
    fake.iconFiles["us.zoom.xos"] = home.writeFile("zoom.icns", "not an image");
    // The asset and companion tables have no entry for this identifier, so both steps are asked
    // and come back empty before the brand is reached.
    fake.brands["us.zoom.xos"] = brand;

    AppIconCache cache(fake.sources());
    const struct { const char* id; QImage expected; QStringList steps; } cases[] = {
        { "com.tinyspeck.slackmacgap", installed, { "app" } },
        { "com.apple.good", file, { "app", "iconFile" } },
        { "com.apple.flat", asset, { "app", "iconFile", "asset" } },
        { "com.apple.btm", companion, { "app", "iconFile", "asset", "companion" } },
        { "us.zoom.xos", brand, { "app", "iconFile", "asset", "companion", "brand" } },
        { "org.example.none", fake.generic, { "app", "iconFile", "asset", "companion", "brand", "generic" } },
    };
    for (const auto& c : cases) {
        // Without this the steps of the previous case would be counted too. The identifiers are
        // all different, so no case is answered from the cache.
        fake.asked.clear();
        EXPECT_EQ(cache.icon(c.id), c.expected) << c.id;
        EXPECT_EQ(fake.asked, c.steps) << c.id;
    }
}

TEST(AppIconCache, EachIdentifierIsLookedUpOnce)
{
    TemporaryHome home;
    FakeSources fake(home);
    AppIconCache cache(fake.sources());
    const QImage first = cache.icon("org.example.none");
    fake.asked.clear();
    const QImage again = cache.icon("org.example.none");
    // An empty log means the second call was answered without asking any source, even though the
    // first had ended at the generic icon.
    EXPECT_TRUE(fake.asked.isEmpty());
    EXPECT_EQ(again.cacheKey(), first.cacheKey()); // the very same image

    // Another spelling is another entry, looked up on its own.
    EXPECT_FALSE(cache.contains("ORG.EXAMPLE.NONE"));
    cache.icon("ORG.EXAMPLE.NONE");
    EXPECT_FALSE(fake.asked.isEmpty());
    EXPECT_TRUE(cache.contains("ORG.EXAMPLE.NONE"));

    // Found once, kept: an app installed later does not replace the fallback.
    fake.apps["org.example.none"] = "/apps/None.app";
    fake.appIcons["/apps/None.app"] = patterned(Qt::red);
    // The callbacks would now report the new app, so an unchanged key shows that the stored result
    // was used and no new search was made.
    EXPECT_EQ(cache.icon("org.example.none").cacheKey(), first.cacheKey());
}

// Icon art comes at up to 1024 px; the cache keeps what the largest view can show.
TEST(AppIconCache, KeepsLargeIconsAtMost128PixelsInTheirShape)
{
    TemporaryHome home;
    FakeSources fake(home);
    fake.apps["com.example.wide"] = "/apps/Wide.app";
    // Twice as wide as high, so that a cache which squeezed icons into a square would be caught.
    fake.appIcons["/apps/Wide.app"] = patterned(Qt::red).scaled(1024, 512);
    fake.apps["com.example.small"] = "/apps/Small.app";
    fake.appIcons["/apps/Small.app"] = patterned(Qt::blue);
    AppIconCache cache(fake.sources());

    const QImage wide = cache.icon("com.example.wide");
    // The longer side sets the factor: 1024 to 128 is one eighth, and 512 becomes 64.
    EXPECT_EQ(wide.size(), QSize(128, 64));
    // This point maps back to (25, 10) in the 32 pixel pattern, well off the diagonal. Red and
    // white both have a red value of 255, so smoothing cannot lower it.
    EXPECT_EQ(wide.pixelColor(100, 20).red(), 255) << "the same picture, smaller";
    EXPECT_EQ(cache.icon("com.example.small"), fake.appIcons["/apps/Small.app"]) << "small icons are kept as they are";
}

// An image is blank while its samples stay within 8 of each other's base value, taken channel by
// channel. The differences are not added up: (108, 142, 208) is 8 away in three channels and still
// blank, while a single green of 159 against 150 is 9 away and is not.
TEST(AppIconCache, BlankThreshold)
{
    // One odd pixel away from the edges of a 16 by 16 image, so the check has to scan the inside
    // and not just sample corners. The case that changes (15, 15) makes sure the scan also reaches
    // the very end.
    const auto withOnePixel = [](QColor base, QColor other) {
        QImage image = flat(base, 16);
        image.setPixelColor(9, 4, other);
        return image;
    };
    const QColor base(100, 150, 200);
    const struct { const char* what; QImage image; bool blank; } cases[] = {
        { "one flat colour", flat(base), true },
        { "fully transparent", flat(Qt::transparent), true },
        { "a sample 8 away", withOnePixel(base, QColor(108, 150, 200)), true },
        { "a sample 8 below", withOnePixel(base, QColor(100, 150, 192)), true },
        { "every sample 8 away", withOnePixel(base, QColor(108, 142, 208)), true },
        { "a sample 9 away", withOnePixel(base, QColor(100, 159, 200)), false },
        { "the last pixel differs", [&] { QImage i = flat(base, 16); i.setPixelColor(15, 15, Qt::black); return i; }(), false },
        { "opacity differs", withOnePixel(base, QColor(100, 150, 200, 200)), false },
        { "a pattern", patterned(Qt::red), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppIconCache::isBlank(c.image), c.blank) << c.what;
}

TEST(AppIconCache, SystemWiringAlwaysGivesAnImage)
{
    TemporaryHome home; // no apps, no system bundles
    AppIconCache cache(AppIconSources::system());
    EXPECT_FALSE(cache.icon("org.example.none").isNull());
    const QImage brand = cache.icon("com.spotify.client");
    // Stops the test here, since the size and pixel checks below mean nothing on a null image.
    ASSERT_FALSE(brand.isNull());
    // Our brand image, at the size the cache keeps.
    const QImage bundled = *BundledAppIcon::image("com.spotify.client");
    // `boundedTo` takes the smaller value for each side separately, so a 512 by 512 image is
    // expected at 128 by 128.
    EXPECT_EQ(brand.size(), bundled.size().boundedTo(QSize(128, 128)));
    const QPoint middle(brand.width() / 2, brand.height() / 2);
    const QPoint bundledMiddle(bundled.width() / 2, bundled.height() / 2);
    // Shrinking blends neighbouring pixels, so the middle is compared with some slack and not for
    // equality.
    EXPECT_NEAR(brand.pixelColor(middle).green(), bundled.pixelColor(bundledMiddle).green(), 24);
}

// A match needs the full identifier: a ".helper" ending or a shortened prefix finds nothing, while
// letter case makes no difference. Several identifiers may share one asset, as both Zoom entries
// do.
TEST(BundledAppIcon, WholeIdentifiersIgnoringCase)
{
    const struct { const char* id; std::optional<QString> asset; } cases[] = {
        { "com.tinyspeck.slackmacgap", "slack" },
        { "COM.TINYSPECK.SLACKMACGAP", "slack" },
        { "com.tinyspeck.slackmacgap.helper", std::nullopt },
        { "com.tinyspeck", std::nullopt },
        { "com.apple.Safari.WebApp.com.google.ios.youtube", "youtube" },
        { "COM.APPLE.SAFARI.WEBAPP.COM.GOOGLE.IOS.YOUTUBE", "youtube" },
        { "us.zoom.xos", "meeting-zoom" },
        { "us.zoom.ZoomPresence", "meeting-zoom" },
        { "com.microsoft.teams", "meeting-teams" },
        { "com.microsoft.teams2", "meeting-teams" },
        { "com.clearchannel.iheartradio", "iheart" },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BundledAppIcon::assetName(c.id), c.asset) << c.id;
}

TEST(BundledAppIcon, EveryNamedAssetExists)
{
    for (const char* name : { "slack", "meeting-zoom", "meeting-teams", "meeting-discord", "meeting-google-meet", "meeting-slack",
                              "github", "gitlab", "bitbucket", "atlassian", "spotify", "youtube", "plex", "vlc", "vox",
                              "tidal", "deezer", "netease", "qobuz", "shortcuts", "iheart" }) {
        const auto image = DesignSystemAssets::image(name, 32);
        // The image is dereferenced on the next line, so a missing asset has to end the test here.
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(AppIconCache::isBlank(*image)) << name;
    }
    // A name that climbs out to another folder must not load, and neither must a name without an
    // asset.
    EXPECT_FALSE(DesignSystemAssets::image("../symbols/xmark"));
    EXPECT_FALSE(DesignSystemAssets::image("meeting-webex"));
}

// The first matching word in a fixed order decides, not its place in the name. "Zoom and Teams"
// gives the Zoom asset because "zoom" is tried before "teams".
TEST(MeetingServiceIcon, AssetNameBySubstring)
{
    const struct { std::optional<QString> name; std::optional<QString> asset; } cases[] = {
        { std::nullopt, std::nullopt },
        { "Google Meet", "meeting-google-meet" },
        { "Meet", "meeting-google-meet" },
        { "Team meeting", "meeting-google-meet" }, // "meet" hits before "teams" is tried
        { "Microsoft Teams", "meeting-teams" },
        { "MICROSOFT TEAMS", "meeting-teams" },
        { "Zoom and Teams", "meeting-zoom" },
        { "Discord", "meeting-discord" },
        { "Slack Huddle", "meeting-slack" },
        { "Webex", std::nullopt },
        { "FaceTime", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeetingServiceIcons::assetName(c.name), c.asset) << c.name.value_or("(none)").toStdString();
}

TEST(MeetingServiceIcon, LoadsFaceTimeAtTwiceThePointSizeOrNothing)
{
    QStringList assetsAsked;
    // Filled by position, so the lambdas must stay in the order in which the struct declares its
    // callbacks.
    MeetingServiceIcons::Sources sources {
        [](const QString&) -> std::optional<QString> { return std::nullopt; },
        [](const QString&) { return patterned(Qt::green); },
        [&](const QString& name) -> std::optional<QImage> {
            assetsAsked << name;
            return name == "meeting-zoom" ? std::optional(patterned(Qt::blue)) : std::nullopt;
        },
    };
    // No FaceTime app: the symbol, and the asset table is not consulted.
    EXPECT_FALSE(MeetingServiceIcons::loadIcon(QString("FaceTime"), 16, sources));
    EXPECT_TRUE(assetsAsked.isEmpty());

    // Only this callback is replaced, so the same request now finds an app and takes its icon from
    // the second callback.
    sources.applicationPath = [](const QString& id) -> std::optional<QString> {
        return id == "com.apple.FaceTime" ? std::optional<QString>("/apps/FaceTime.app") : std::nullopt;
    };
    const auto faceTime = MeetingServiceIcons::loadIcon(QString("facetime audio"), 16, sources);
    ASSERT_TRUE(faceTime);
    // 16 points at two pixels per point give 32 by 32.
    EXPECT_EQ(faceTime->size(), QSize(32, 32));

    EXPECT_TRUE(MeetingServiceIcons::loadIcon(QString("Zoom"), 16, sources));
    EXPECT_FALSE(MeetingServiceIcons::loadIcon(QString("Discord"), 16, sources)); // asset missing: symbol
    EXPECT_FALSE(MeetingServiceIcons::loadIcon(std::nullopt, 16, sources));
    // FaceTime and the missing name left no entry, so the list holds just the two services that go
    // through the asset table, in call order.
    EXPECT_EQ(assetsAsked, (QStringList { "meeting-zoom", "meeting-discord" }));
}

}
