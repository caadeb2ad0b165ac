#include "MediaFixtures.h"
#include "PanelUI/Media/AudioPlayerService.h"
#include "PanelUI/Media/LocalImageView.h"
#include "PanelUI/Media/MediaProbe.h"
#include "PanelUI/UserProfilePicture.h"
#include "ScriptedAudioBackend.h"
#include "TestSupport/HostileFiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

// Every reader of an attachment (the picture off the GUI thread, the profile picture, the
// media probe, the player) over what is no regular file: each ends at once as a file it
// could not read, and no thread stays blocked. A real file at the same place is read, so
// the readers are the ones under test.
TEST(OutsideMediaFiles, EveryReaderRefusesWhatIsNoRegularFileWithoutBlocking)
{
    MediaFixtures media;
    struct Reader {
        const char* name;
        QString realFile;
        // Starts reading `path`; `read` reports whether it ended having read the file.
        std::function<void(const QString& path)> start;
        std::function<std::optional<bool>()> read; // nothing while still at it
    };
    LocalImageView view;
    std::optional<bool> probed, pictured;
    auto* backend = new ScriptedAudioBackend;
    AudioPlayerService player(backend, OpusConverter(), media.path("TempAudio"));
    int played = 0;
    const Reader readers[] = {
        { "attached picture", media.image("photo.png", 30, 20),
          [&](const QString& path) { view.setSource(QUrl::fromLocalFile(path)); },
          [&]() -> std::optional<bool> {
              if (view.status() == LocalImageView::Status::Loading)
                  return std::nullopt;
              const bool ready = view.status() == LocalImageView::Status::Ready;
              view.setSource(QUrl());
              return ready;
          } },
        { "profile picture", media.image("profile.png", 30, 20),
          [&](const QString& path) { pictured = UserProfilePicture(path).hasImage(); },
          [&] { return std::exchange(pictured, std::nullopt); } },
        { "media probe", media.tone("voice.m4a", 1),
          [&](const QString& path) { probed = MediaProbe::duration(path).has_value(); },
          [&] { return std::exchange(probed, std::nullopt); } },
        { "player", media.tone("song.m4a", 1),
          [&](const QString& path) { player.togglePlayPause(QUrl::fromLocalFile(path), QString::number(++played)); },
          [&]() -> std::optional<bool> {
              const QString id = QString::number(played);
              if (player.hasFailed(id))
                  return false;
              if (!player.isPlaying() || player.currentPlayingID() != id)
                  return std::nullopt;
              return true;
          } },
    };
    const HostileFiles hostile(media.path("hostile"), QStringLiteral("attachment.m4a"));
    ASSERT_TRUE(hostile.made());
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        std::optional<bool> read;
        const auto finished = [&] { return (read = read ? read : reader.read()).has_value(); };
        reader.start(reader.realFile);
        ASSERT_TRUE(Waiting::until(finished));
        EXPECT_TRUE(*read);
        for (const HostileFiles::Entry& entry : hostile.entries()) {
            SCOPED_TRACE(entry.kind);
            read.reset();
            EXPECT_TRUE(hostile.endsWithoutBlocking([&] { reader.start(entry.path); }, finished));
            EXPECT_EQ(read, std::optional(false));
        }
    }
}
