/*
 * Combines one message's own properties with the state of an audio player service to give a bubble
 * its progress, labels and colours. Little is stored: the getters ask the service each time, and
 * the service's signals are passed on so that bindings read them again. The service plays one item
 * at a time, so isActive() compares ids to decide whether its state concerns this bubble. Setting
 * the url starts a background read of the length, with a generation counter to discard outdated
 * results.
 */
#include "PanelUI/Media/VoiceMessageBubbleModel.h"

#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Palette/SystemColor.h"
#include "PanelUI/Conversation/ChatBubbleStyle.h"
#include "PanelUI/Media/MediaFormat.h"
#include "PanelUI/Media/MediaProbe.h"

#include <QFutureWatcher>

namespace {

// Scales the alpha the colour already has: 0.5 with a factor of 0.22 gives 0.11.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

}

VoiceMessageBubbleModel::VoiceMessageBubbleModel(QObject* parent)
    : QObject(parent)
{
}

void VoiceMessageBubbleModel::setUrl(const QUrl& url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    loadDuration();
}

void VoiceMessageBubbleModel::setPlaybackID(const QString& id)
{
    if (id == m_playbackID)
        return;
    m_playbackID = id;
    emit stateChanged();
    // Progress has its own signal, and a new id can change whether this bubble is the active one.
    emit progressChanged();
}

void VoiceMessageBubbleModel::setIsFromMe(bool isFromMe)
{
    if (isFromMe == m_isFromMe)
        return;
    m_isFromMe = isFromMe;
    emit coloursChanged();
}

void VoiceMessageBubbleModel::setAppBundleID(const QString& bundleID)
{
    if (bundleID == m_appBundleID)
        return;
    m_appBundleID = bundleID;
    emit coloursChanged();
}

void VoiceMessageBubbleModel::setColorScheme(int scheme)
{
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    emit coloursChanged();
}

AudioPlayerService* VoiceMessageBubbleModel::player() const
{
    // Falls back to the shared service, so the getters work before a player is set. Change
    // signals, however, arrive only after setPlayer() has made the connections.
    return m_player ? m_player.data() : &AudioPlayerService::shared();
}

void VoiceMessageBubbleModel::setPlayer(AudioPlayerService* player)
{
    // Compared with the stored pointer, not with player(), so that passing the shared service for
    // the first time still connects it.
    if (player == m_player)
        return;
    if (m_player)
        m_player->disconnect(this);
    m_player = player;
    if (player) {
        connect(player, &AudioPlayerService::stateChanged, this, &VoiceMessageBubbleModel::stateChanged);
        // The rate label is notified through stateChanged, so a rate change is passed on as one.
        connect(player, &AudioPlayerService::rateChanged, this, &VoiceMessageBubbleModel::stateChanged);
        connect(player, &AudioPlayerService::progressChanged, this, [this] {
            // Progress of another message is dropped here, which spares the idle bubbles a redraw
            // on each report.
            if (isActive())
                emit progressChanged();
        });
    }
    emit stateChanged();
}

void VoiceMessageBubbleModel::componentComplete()
{
    // QML has assigned its properties by now, so a player given there is kept.
    if (!m_player)
        setPlayer(&AudioPlayerService::shared());
}

bool VoiceMessageBubbleModel::isActive() const
{
    const AudioPlayerService* service = player();
    // Without the first test, a bubble whose id is still empty could match a service that has
    // nothing loaded.
    return service->hasCurrent() && service->currentPlayingID() == m_playbackID;
}

bool VoiceMessageBubbleModel::showsPause() const
{
    return isActive() && player()->isPlaying();
}

bool VoiceMessageBubbleModel::didFail() const
{
    return !m_playbackID.isEmpty() && player()->hasFailed(m_playbackID);
}

double VoiceMessageBubbleModel::progress() const
{
    return isActive() ? player()->playbackProgress() : 0;
}

QString VoiceMessageBubbleModel::timeLabel() const
{
    return MediaFormat::voiceTimeLabel(isActive(), player()->duration(), m_knownDuration);
}

QString VoiceMessageBubbleModel::rateLabel() const
{
    return player()->playbackRateLabel();
}

QList<double> VoiceMessageBubbleModel::barHeights() const
{
    // Only the id and the bar count go in, so the bars can be drawn before the audio file is read.
    return MediaFormat::waveformBarHeights(m_playbackID, barCount);
}

bool VoiceMessageBubbleModel::isBarPlayed(int index) const
{
    // A bar counts as played once progress reaches its right edge. Of 24 bars, index 11 fills at
    // 12/24 = 0.5 and the last one only at 1.0.
    return progress() >= double(index + 1) / barCount;
}

double VoiceMessageBubbleModel::barWidth(double width) const
{
    return MediaFormat::waveformBarWidth(width, barCount);
}

QColor VoiceMessageBubbleModel::accent() const
{
    const ColorScheme scheme = colorSchemeFromInt(m_colorScheme);
    if (m_isFromMe) {
        const auto palette = ChatBubbleStyle::outgoing(m_appBundleID, scheme);
        // On a dark fill the accent is white; otherwise it is the bubble's own text colour.
        return palette.hasDarkFill ? QColor(Qt::white) : palette.text;
    }
    return KestovanColor::focusFill(scheme);
}

QColor VoiceMessageBubbleModel::barIdle() const
{
    const ColorScheme scheme = colorSchemeFromInt(m_colorScheme);
    if (m_isFromMe) {
        const bool dark = ChatBubbleStyle::outgoing(m_appBundleID, scheme).hasDarkFill;
        return dark ? withAlpha(Qt::white, 0.35) : withAlpha(Qt::black, 0.22);
    }
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.28) : withAlpha(SystemColor::primary(scheme), 0.22);
}

QColor VoiceMessageBubbleModel::bubbleFill() const
{
    const ColorScheme scheme = colorSchemeFromInt(m_colorScheme);
    if (m_isFromMe)
        return ChatBubbleStyle::outgoing(m_appBundleID, scheme).fill;
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.12) : withAlpha(SystemColor::primary(scheme), 0.16);
}

QColor VoiceMessageBubbleModel::timeColor() const
{
    const ColorScheme scheme = colorSchemeFromInt(m_colorScheme);
    if (m_isFromMe)
        return withAlpha(accent(), 0.8);
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.62) : SystemColor::secondary(scheme);
}

void VoiceMessageBubbleModel::togglePlayPause()
{
    if (!m_url.isEmpty())
        player()->togglePlayPause(m_url, m_playbackID);
}

void VoiceMessageBubbleModel::cycleRate()
{
    // The rate belongs to the service, so it changes for every bubble that follows it.
    player()->cyclePlaybackRate();
}

void VoiceMessageBubbleModel::loadDuration()
{
    // Raised before the local-file check, so that switching to a remote or empty url also
    // invalidates a read in progress.
    const quint64 generation = ++m_generation;
    m_knownDuration.reset();
    emit stateChanged();
    if (!m_url.isLocalFile())
        return;
    auto* watcher = new QFutureWatcher<std::optional<double>>(this);
    connect(watcher, &QFutureWatcher<std::optional<double>>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return; // the bubble shows another file by now
        // The result may hold no value when the length could not be read; durationLoaded is
        // emitted all the same.
        m_knownDuration = watcher->result();
        emit stateChanged();
        emit durationLoaded();
    });
    watcher->setFuture(MediaProbe::durationAsync(m_url.toLocalFile()));
}
