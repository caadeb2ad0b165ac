#pragma once

#include "Panel/FrameTicker.h"
#include "WidgetsPanel/Panel/WidgetsPanelWindow.h"

#include <QObject>

#include <memory>

class DetailPanelModel;
class Screens;
class WidgetStore;
class WindowFrameAnimator;

// The detail window: a child of the widgets panel window (transient for it, and moved with
// it, since X11 does not move child windows), shown beside the card whose detail is open.
// Opening attaches and reveals it and gives it the keyboard; switching cards glides it
// 0.28 s to the new card; closing gives the keyboard back to the panel, shrinks the content
// into the card, then hides the window.
class DetailPanelController final : public QObject {
    Q_OBJECT
public:
    static constexpr double glideSeconds = 0.28;

    DetailPanelController(WidgetsPanelWindow& parent, WidgetStore& store, Screens& screens,
                          FrameTickerFactory tickers, QObject* parent_ = nullptr);
    ~DetailPanelController() override;

    WidgetsPanelWindow& window() { return m_window; }
    bool isAttached() const { return m_window.transientParent() != nullptr; }
    // Places the window beside the shown card (nothing without content or a card frame).
    void position(bool animated);

private:
    void contentChanged(bool hadContent, bool hasContent);
    void hide();
    QRectF primaryFrame() const;

    WidgetsPanelWindow& m_parent;
    WidgetStore& m_store;
    DetailPanelModel& m_model;
    Screens& m_screens;
    WidgetsPanelWindow m_window;
    std::unique_ptr<WindowFrameAnimator> m_animator;
};
