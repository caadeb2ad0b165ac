#pragma once

#include <QQuickView>

#include <functional>

class EdgeHandleModel;

// The window of one edge handle: frameless, above other windows, never taking the keyboard.
// The pointer entering or leaving it reports a hover change; a button released inside it is
// a click (the first click works without hovering or activating the program first).
class EdgeHandleWindow final : public QQuickView {
    Q_OBJECT
public:
    explicit EdgeHandleWindow(EdgeHandleModel& model);
    ~EdgeHandleWindow() override;

    // The frame as set, in Qt's global space.
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);

    std::function<void(bool)> onHoverChange;
    std::function<void()> onClick;

protected:
    bool event(QEvent* event) override;

private:
    QRectF m_frame;
};
