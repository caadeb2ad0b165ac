/*
 * Keeps the published lyrics in step with the track asked for. load() reduces the track to a key
 * and answers from the cache, or starts a lookup whose signal leads back to setState(), the one
 * place that changes m_state and announces it. m_currentKey and m_lookup together tell which
 * answer is still wanted.
 */
#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"

#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/Lyrics/LrclibClient.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingTrack.h"

#include <QNetworkAccessManager>

LrclibLyricsProvider::LrclibLyricsProvider(std::function<QUrl()> baseURL, QObject* parent)
    : LyricsProvider(parent)
    , m_baseURL(baseURL ? std::move(baseURL) : std::function<QUrl()>(&LrclibLookup::baseURL))
{
}

LrclibLyricsProvider::~LrclibLyricsProvider()
{
    // Deleted here and not left to the QObject parent, so the lookup goes while the network
    // manager it refers to still exists.
    delete m_lookup.data();
}

void LrclibLyricsProvider::load(const NowPlayingTrack& track)
{
    const LyricsKey key = LyricsKey::of(track);
    if (m_currentKey == key)
        return;
    m_currentKey = key;
    delete m_lookup.data(); // its answer would be stale
    // Told at once, before the key of megabytes is hashed into the cache.
    if (!LrclibLookup::canLookUp(key)) {
        setState(LyricsState::unavailable());
        return;
    }
    if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd()) {
        setState(*cached);
        return;
    }
    setState(LyricsState::loading());
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    auto* lookup = new LrclibLookup(*m_network, m_baseURL(), key, this);
    m_lookup = lookup;
    connect(lookup, &LrclibLookup::finished, this, [this, lookup, key](const std::optional<LyricsState>& result) {
        // The signal comes from inside the lookup's own code, so deleting it has to wait for the
        // event loop.
        lookup->deleteLater();
        if (m_lookup != lookup || m_currentKey != key)
            return;
        m_lookup = nullptr;
        if (result) {
            // A definite "unavailable" is kept too, so such a track is not asked for again.
            m_cache.insert(key, *result);
            setState(*result);
        } else {
            setState(LyricsState::unavailable());
            // Forgetting the key lets the next load() of this track past the equality test at its
            // top.
            m_currentKey.reset();
        }
    });
    // Comes after the connection and m_lookup are set, because `finished` can be emitted before
    // start() returns.
    lookup->start();
}

void LrclibLyricsProvider::loadCurrent(QObject* nowPlaying)
{
    const auto* provider = qobject_cast<AdapterNowPlayingProvider*>(nowPlaying);
    if (provider && provider->track())
        load(*provider->track());
}

QString LrclibLyricsProvider::stateName() const
{
    switch (m_state.kind) {
    case LyricsState::Kind::loaded:
        return QStringLiteral("loaded");
    case LyricsState::Kind::loading:
        return QStringLiteral("loading");
    case LyricsState::Kind::unavailable:
        return QStringLiteral("unavailable");
    }
    return {};
}

QVariantList LrclibLyricsProvider::lines() const
{
    QVariantList list;
    if (!isSynced())
        return list;
    for (const LyricsLine& line : m_state.lyrics.lines)
        list.append(QVariantMap{{QStringLiteral("id"), line.id},
                                {QStringLiteral("timestamp"), line.timestamp},
                                {QStringLiteral("text"), line.text}});
    return list;
}

void LrclibLyricsProvider::setState(const LyricsState& state)
{
    // Going from one track without lyrics straight to another, for example, emits nothing.
    if (m_state == state)
        return;
    m_state = state;
    // Worked out once per change, and before the signal that makes readers fetch it.
    m_shownPlainText = Lyrics::shownPlainText(m_state.lyrics.plainText);
    emit stateChanged();
}
