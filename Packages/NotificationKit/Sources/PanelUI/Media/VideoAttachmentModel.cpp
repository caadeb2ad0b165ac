/*
 * Reads a video file's shape, length and still frame in the background and turns them into what a
 * bubble displays. A new url starts load(), which resets the state, hands the path to MediaProbe
 * and takes the result in a watcher's finished handler. A generation counter ties each result to
 * the load that asked for it. The box is computed on demand from the aspect ratio and the two
 * bounds.
 */
#include "PanelUI/Media/VideoAttachmentModel.h"

#include "PanelUI/Media/MediaFormat.h"
#include "PanelUI/Media/MediaProbe.h"

#include <QFutureWatcher>

VideoAttachmentModel::VideoAttachmentModel(QObject* parent)
    : QObject(parent)
{
}

void VideoAttachmentModel::setUrl(const QUrl& url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    load();
}

void VideoAttachmentModel::setMaxWidth(double width)
{
    // A new bound changes the box only. load() reads the bounds when it starts, so a frame already
    // requested keeps the size it was asked for.
    if (width == m_maxWidth)
        return;
    m_maxWidth = width;
    emit boxChanged();
}

void VideoAttachmentModel::setMaxHeight(double height)
{
    if (height == m_maxHeight)
        return;
    m_maxHeight = height;
    emit boxChanged();
}

QSizeF VideoAttachmentModel::boxSize() const
{
    return MediaFormat::fit(m_aspectRatio, QSizeF(m_maxWidth, m_maxHeight));
}

QString VideoAttachmentModel::durationText() const
{
    return m_duration ? MediaFormat::roundedTime(*m_duration) : QString();
}

QVariantMap VideoAttachmentModel::playingVideo() const
{
    QVariantMap video { { QStringLiteral("url"), m_url }, { QStringLiteral("aspectRatio"), m_aspectRatio } };
    if (m_duration)
        video.insert(QStringLiteral("duration"), *m_duration);
    return video;
}

void VideoAttachmentModel::load()
{
    // Counted up even for an empty or remote url, so that a read still running for the previous
    // file is dropped when it finishes.
    const quint64 generation = ++m_generation;
    m_thumbnail = QImage();
    m_didFail = false;
    m_isLoading = m_url.isLocalFile();
    emit factsChanged();
    if (!m_isLoading) {
        // An empty url is merely nothing to show; a url that is set but not local counts as a
        // failure. Neither path emits loaded().
        m_didFail = !m_url.isEmpty();
        emit factsChanged();
        return;
    }
    // The frame is made at most twice the displayed box.
    const QSize maxFrame(int(2 * m_maxWidth), int(2 * m_maxHeight));
    auto* watcher = new QFutureWatcher<MediaProbe::VideoFacts>(this);
    connect(watcher, &QFutureWatcher<MediaProbe::VideoFacts>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        const MediaProbe::VideoFacts facts = watcher->result();
        // A missing or non-positive ratio leaves the current shape in place.
        if (facts.aspectRatio && *facts.aspectRatio > 0) {
            m_aspectRatio = *facts.aspectRatio;
            emit boxChanged();
        }
        if (facts.duration)
            m_duration = facts.duration;
        m_thumbnail = facts.frame;
        // The frame alone decides failure, so a file can have a known length and still end as
        // failed.
        m_didFail = facts.frame.isNull();
        m_isLoading = false;
        emit factsChanged();
        emit loaded();
    });
    watcher->setFuture(MediaProbe::videoFactsAsync(m_url.toLocalFile(), maxFrame));
}
