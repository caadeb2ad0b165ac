#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "SampleSystem/SampleSystem.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/TemporaryHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

struct Writer {
    const char* name;
    // Whether it follows a link of the user's own to a regular file (the preferences do).
    bool followsOwnLink;
    // Opens the writer before the file is planted, as a store is opened at the start; none
    // for a writer that holds nothing.
    std::function<void(const QString& path)> open;
    // Writes something holding the mark; whether it says it did (nothing when it says nothing).
    std::function<std::optional<bool>(const QString& path, const QByteArray& mark)> write;
};

}

// Whatever is planted in the place of a file the program writes, nothing it points at is
// written: a link's target elsewhere, /dev/zero, another user's file stay as they were. The
// link, the pipe is set aside and a fresh file written (the preferences follow a link to the
// user's own file, keeping its mode); another user's file is left and the write fails.
TEST(WritersOverPlantedFiles, NeverWriteThroughALinkNorOverWhatIsNotTheirOwnFile)
{
    std::unique_ptr<UserDefaults> preferences;
    const Writer writers[] = {
        { "a private replacement", false, {}, [](const QString& path, const QByteArray& mark) -> std::optional<bool> {
             return !FileReplacement::replacePrivate(path, "{\"mark\": \"" + mark + "\"}");
         } },
        { "a replacement keeping the mode", true, {}, [](const QString& path, const QByteArray& mark) -> std::optional<bool> {
             return !FileReplacement::replace(path, "{\"mark\": \"" + mark + "\"}");
         } },
        { "the preferences", true, [&](const QString& path) { preferences = std::make_unique<UserDefaults>(path); },
          [&](const QString&, const QByteArray& mark) -> std::optional<bool> {
              preferences->setValue("mark", QString::fromUtf8(mark));
              preferences->flush();
              const bool saved = !preferences->saveProblem().isProblem();
              preferences.reset();
              return saved;
          } },
        { "the sample system", false, {}, [](const QString& path, const QByteArray& mark) -> std::optional<bool> {
             return SampleSystem::write(path, QJsonObject { { "mark", QString::fromUtf8(mark) } });
         } },
    };
    for (const Writer& writer : writers) {
        for (const PlantedInPlace::Kind kind : PlantedInPlace::kinds()) {
            SCOPED_TRACE(std::string(writer.name) + " over " + PlantedInPlace::nameOf(kind));
            TemporaryHome home;
            const QString path = home.root() + "/Own/store.json";
            if (writer.open)
                writer.open(path);
            const PlantedInPlace planted(kind, path, home.root() + "/elsewhere");
            ASSERT_TRUE(planted.made());
            const std::optional<bool> reported = writer.write(path, "written now");
            if (!(writer.followsOwnLink && kind == PlantedInPlace::Kind::linkToOwnFileElsewhere)) {
                EXPECT_TRUE(planted.targetUnchanged());
            }
            EXPECT_TRUE(planted.leftSoundly(writer.followsOwnLink, reported, "written now"));
        }
    }
}
