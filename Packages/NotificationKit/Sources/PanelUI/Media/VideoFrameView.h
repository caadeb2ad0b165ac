#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

// A player's picture drawn with QPainter, fitted into the item with its aspect kept: what
// shows a video where Qt Quick runs its software renderer, which cannot draw a VideoOutput.
// Hand `videoSink` to the player as its video output.
class VideoFrameView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink* videoSink READ videoSink CONSTANT)

public:
    explicit VideoFrameView(QQuickItem* parent = nullptr);

    QVideoSink* videoSink() { return &m_sink; }
    const QImage& frame() const { return m_frame; }
    void paint(QPainter* painter) override;

private:
    QVideoSink m_sink;
    QImage m_frame;
};
