#include "WidgetsPanel/Panel/DetailPanelController.h"

#include "Panel/WindowFrameAnimator.h"
#include "Screens/ScreenSpace.h"
#include "Screens/Screens.h"
#include "WidgetsPanel/Panel/WidgetsPanelGeometry.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QPointer>
#include <QQmlEngine>

DetailPanelController::DetailPanelController(WidgetsPanelWindow& parent, WidgetStore& store, Screens& screens,
                                             FrameTickerFactory tickers, QObject* parent_)
    : QObject(parent_)
    , m_parent(parent)
    , m_store(store)
    , m_model(*store.detailPanel())
    , m_screens(screens)
    , m_window(screens)
{
    m_window.setTitle(QStringLiteral("Kestovan Widget Detail"));
    m_animator = std::make_unique<WindowFrameAnimator>(m_window, tickers());
    WidgetsPanelQml::install(*m_window.engine());
    m_window.setInitialProperties({ { QStringLiteral("store"), QVariant::fromValue<QObject*>(&store) } });
    m_window.setSource(WidgetsPanelQml::detailView());

    QPointer<DetailPanelController> self(this);
    m_model.onContentChange = [self](DetailPanelModel::Content old, DetailPanelModel::Content now) {
        if (self)
            self->contentChanged(old.has_value(), now.has_value());
    };
    m_model.onCardMove = [self] {
        if (self)
            self->position(false);
    };
    m_model.isHandlingKeyPress = [self] { return self && (self->m_parent.isHandlingKeyPress() || self->m_window.isHandlingKeyPress()); };
    // The panel slides and follows swipes; its child goes with it.
    connect(&m_parent, &WidgetsPanelWindow::frameSet, this, [this] {
        if (m_window.isVisible() && !m_animator->isAnimating())
            position(false);
    });
}

DetailPanelController::~DetailPanelController()
{
    m_model.onContentChange = nullptr;
    m_model.onCardMove = nullptr;
    m_model.isHandlingKeyPress = nullptr;
    m_window.setSource({});
}

QRectF DetailPanelController::primaryFrame() const
{
    const auto main = m_screens.mainScreen();
    return main ? main->frame : QRectF();
}

void DetailPanelController::contentChanged(bool hadContent, bool hasContent)
{
    if (!hadContent && hasContent) {
        position(false);
        if (!isAttached())
            m_window.setTransientParent(&m_parent);
        m_window.orderFrontRegardless();
        // The detail takes the keyboard as the panel does when it opens: a window manager
        // may give a new window the keyboard, but without one nobody else would.
        m_window.requestActivate();
        m_model.emerge();
    } else if (hadContent && hasContent) {
        position(true);
    } else if (hadContent && !hasContent) {
        // The keyboard goes back to the panel, to the card that had it, while the panel stays.
        if (m_window.isActive() && m_store.isVisible() && m_parent.isVisible())
            m_parent.requestActivate();
        QPointer<DetailPanelController> self(this);
        m_model.absorb([self] {
            if (self)
                self->hide();
        });
    }
}

void DetailPanelController::hide()
{
    m_animator->cancel();
    m_window.orderOut();
    m_window.setTransientParent(nullptr);
}

void DetailPanelController::position(bool animated)
{
    const auto content = m_model.content();
    if (!content)
        return;
    const auto card = m_model.cardFrame(*content);
    if (!card)
        return;
    const QRectF primary = primaryFrame();
    const QRectF panel = ScreenSpace::toBottomLeft(m_parent.frame(), primary);
    auto screen = m_screens.screenContaining(m_parent.frame().center());
    if (!screen)
        screen = m_screens.mainScreen();
    const QRectF visible = screen ? ScreenSpace::toBottomLeft(screen->visibleFrame, primary) : panel;
    const auto placement = WidgetsPanelGeometry::detailPlacement(panel, *card, visible);
    const QRectF frame = ScreenSpace::fromBottomLeft(placement.frame, primary);
    if (animated && m_window.isVisible()) {
        m_animator->animate(frame, 1, glideSeconds, WindowFrameAnimator::Curve::easeInEaseOut);
        m_model.setCaretCenterY(placement.caretCenterY, true);
    } else {
        m_animator->cancel();
        m_window.setFrame(frame);
        m_model.setCaretCenterY(placement.caretCenterY, false);
    }
}
