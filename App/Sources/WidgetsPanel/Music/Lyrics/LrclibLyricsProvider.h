#pragma once

#include "WidgetsPanel/Music/Lyrics/Lyrics.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

class LrclibLookup;
class QNetworkAccessManager;
struct NowPlayingTrack;

// The lyrics of the track the lyrics panel shows: one lookup at a time (a newer track's
// cancels the older one), every definite answer kept per track for the life of the program,
// published as `state`. A lookup in which every request failed shows "unavailable" but is
// neither kept nor remembered, so asking again for the same track looks it up again.
class LrclibLyricsProvider final : public LyricsProvider {
    Q_OBJECT
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY stateChanged)
    // The plain lyrics as the panel shows them: each line bounded and isolated (ViewText).
    Q_PROPERTY(QString shownPlainText READ shownPlainText NOTIFY stateChanged)
    Q_PROPERTY(bool isSynced READ isSynced NOTIFY stateChanged)
    Q_PROPERTY(bool isInstrumental READ isInstrumental NOTIFY stateChanged)
    // [{id, timestamp, text}] of synced lyrics.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY stateChanged)

public:
    explicit LrclibLyricsProvider(std::function<QUrl()> baseURL = {}, QObject* parent = nullptr);
    ~LrclibLyricsProvider() override;

    const LyricsState& state() const { return m_state; }
    const std::optional<LyricsKey>& currentKey() const { return m_currentKey; }

    void load(const NowPlayingTrack& track);
    // Keeps an answer for a track as if it had been looked up (the gallery's scenes).
    void remember(const LyricsKey& key, const LyricsState& state) { m_cache.insert(key, state); }
    // The now-playing provider's current track, from the panel.
    Q_INVOKABLE void loadCurrent(QObject* nowPlaying);

    QString stateName() const;
    QString plainText() const { return m_state.lyrics.plainText; }
    QString shownPlainText() const { return m_shownPlainText; }
    bool isSynced() const { return m_state.kind == LyricsState::Kind::loaded && m_state.lyrics.isSynced; }
    bool isInstrumental() const { return m_state.kind == LyricsState::Kind::loaded && m_state.lyrics.isInstrumental; }
    QVariantList lines() const;

signals:
    void stateChanged();

private:
    void setState(const LyricsState& state);

    std::function<QUrl()> m_baseURL;
    QNetworkAccessManager* m_network = nullptr;
    LyricsState m_state;
    QString m_shownPlainText;
    std::optional<LyricsKey> m_currentKey;
    QHash<LyricsKey, LyricsState> m_cache;
    QPointer<LrclibLookup> m_lookup;
};
