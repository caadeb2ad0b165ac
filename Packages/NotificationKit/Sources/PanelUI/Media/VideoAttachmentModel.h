#pragma once

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The facts a video bubble shows: its shape (16:9 until the file says otherwise), its
// length and a still frame, learnt from the file off the GUI thread once per file. A
// file that cannot be read leaves the shape and length unknown and ends `didFail`.
class VideoAttachmentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double maxWidth READ maxWidth WRITE setMaxWidth NOTIFY boxChanged)
    Q_PROPERTY(double maxHeight READ maxHeight WRITE setMaxHeight NOTIFY boxChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY boxChanged)
    Q_PROPERTY(QSizeF boxSize READ boxSize NOTIFY boxChanged)
    Q_PROPERTY(bool hasDuration READ hasDuration NOTIFY factsChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY factsChanged)
    Q_PROPERTY(QImage thumbnail READ thumbnail NOTIFY factsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY factsChanged)
    Q_PROPERTY(bool didFail READ didFail NOTIFY factsChanged)

public:
    static constexpr double defaultAspectRatio = 16.0 / 9.0;

    explicit VideoAttachmentModel(QObject* parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double width);
    double maxHeight() const { return m_maxHeight; }
    void setMaxHeight(double height);

    double aspectRatio() const { return m_aspectRatio; }
    QSizeF boxSize() const;
    bool hasDuration() const { return m_duration.has_value(); }
    std::optional<double> duration() const { return m_duration; }
    QString durationText() const;
    QImage thumbnail() const { return m_thumbnail; }
    bool isLoading() const { return m_isLoading; }
    bool didFail() const { return m_didFail; }

    // What the player gets on a click: {url, aspectRatio, duration (absent when unknown)}.
    Q_INVOKABLE QVariantMap playingVideo() const;

signals:
    void urlChanged();
    void boxChanged();
    void factsChanged();
    // The facts of the current file have been read (or failed to be).
    void loaded();

private:
    void load();

    QUrl m_url;
    double m_maxWidth = 200;
    double m_maxHeight = 220;
    double m_aspectRatio = defaultAspectRatio;
    std::optional<double> m_duration;
    QImage m_thumbnail;
    bool m_isLoading = false;
    bool m_didFail = false;
    quint64 m_generation = 0;
};
