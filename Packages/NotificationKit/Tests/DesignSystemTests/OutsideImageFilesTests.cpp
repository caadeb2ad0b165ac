#include "DesignSystem/Icons/AppIconCache.h"
#include "DesignSystem/Icons/IconViews.h"
#include "TestSupport/HostileFiles.h"
#include "TestSupport/TemporaryHome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

// The pictures drawn from outside paths (an attachment's picture as its record arrives, an
// app's icon file), each over what is no regular file: nothing is drawn, at once, on the
// GUI thread that asked, and no thread stays blocked. A real picture at the same place
// shows, so the loaders are the ones that read.
TEST(OutsideImageFiles, EveryLoaderRefusesWhatIsNoRegularFileWithoutBlocking)
{
    TemporaryHome home;
    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 0, Qt::white); // not flat: a flat icon counts as blank
    const QString real = home.root() + "/real/picture.png";
    ASSERT_TRUE(QDir().mkpath(home.root() + "/real"));
    ASSERT_TRUE(picture.save(real, "PNG"));
    QImage generic(8, 8, QImage::Format_ARGB32);
    generic.fill(Qt::gray);

    struct Loader {
        const char* name;
        // The size of what the loader shows for the file at `path`; empty for nothing.
        std::function<QSize(const QString& path)> shownSize;
    };
    const Loader loaders[] = {
        { "circular image",
          [](const QString& path) {
              CircularImage image;
              image.setSource(QUrl::fromLocalFile(path));
              return image.hasImage() ? QSize(6, 4) : QSize();
          } },
        { "app icon file",
          [&](const QString& path) {
              AppIconSources sources;
              sources.applicationPath = [](const QString&) { return std::nullopt; };
              sources.systemBundleIconPath = [&](const QString&) { return std::optional(path); };
              sources.systemBundleAssetIcon = [](const QString&) { return QImage(); };
              sources.companionApplicationPath = [](const QString&) { return std::nullopt; };
              sources.brandImage = [](const QString&) { return std::nullopt; };
              sources.genericApplicationIcon = [&] { return generic; };
              const QImage icon = AppIconCache(sources).icon(QStringLiteral("com.example.app"));
              return icon == generic ? QSize() : icon.size();
          } },
    };
    const HostileFiles hostile(home.root(), QStringLiteral("picture.png"));
    ASSERT_TRUE(hostile.made());
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        EXPECT_EQ(loader.shownSize(real), QSize(6, 4));
        for (const HostileFiles::Entry& entry : hostile.entries()) {
            SCOPED_TRACE(entry.kind);
            QSize shown(1, 1);
            EXPECT_TRUE(hostile.endsWithoutBlocking([&] { shown = loader.shownSize(entry.path); }));
            EXPECT_EQ(shown, QSize());
        }
    }
}
