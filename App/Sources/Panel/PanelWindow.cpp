/*
 * Loads one of two QML root views into a single window and places it along the right edge of a
 * screen. The constructor prepares the view and loads the layout the preferences ask for; a later
 * change of preference loads the other one into the same window. Each show() computes the geometry
 * afresh, so a changed work area counts from the next show.
 */
#include "Panel/PanelWindow.h"

#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Qml/PanelUIModule.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

PanelWindow::PanelWindow(NotificationFeed& feed, NotificationActionService& actionService, PanelPreferences& preferences,
                         QObject* parent)
    : QObject(parent), m_feed(feed), m_actionService(actionService), m_preferences(preferences)
{
    PanelUIModule::install(*m_view.engine());
    m_view.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The space beside the column stays see-through where a compositor allows it.
    m_view.setColor(Qt::transparent);
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
    m_view.setTitle(QStringLiteral("Kestovan"));
    loadDesignMode();
    // A change of mode that keeps the layout leaves the loaded view and its model, with their
    // state, alone.
    connect(&m_preferences, &PanelPreferences::designModeChanged, this, [this] {
        if ((m_root->layout() == PanelRootModel::Layout::floating) != m_preferences.usesFloatingLayout())
            loadDesignMode();
    });
}

PanelWindow::~PanelWindow()
{
    // The view's items bind to the root model: they go first.
    m_view.setSource({});
}

void PanelWindow::loadDesignMode()
{
    const bool floating = m_preferences.usesFloatingLayout();
    // The old items go before the assignment below destroys the model they bind to.
    m_view.setSource({});
    m_root = std::make_unique<PanelRootModel>(floating ? PanelRootModel::Layout::floating : PanelRootModel::Layout::docked,
                                              m_feed, m_actionService, m_preferences);
    // Initial properties are applied while the root object is created, so they must be set before
    // the source.
    m_view.setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(m_root.get()) } });
    m_view.setSource(QUrl(floating ? QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/FloatingNotificationsView.qml")
                                   : QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/NotificationPanelView.qml")));
}

void PanelWindow::placeAtRightEdge()
{
    const QScreen* screen = m_view.screen() ? m_view.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const int width = std::min(int(PanelNavigation::preferredWidth), available.width());
    // QRect::right() is left + width - 1, hence the + 1: on an area from 0 to 1919, a width of 800
    // gives x = 1120.
    m_view.setGeometry(available.right() + 1 - width, available.top(), width, available.height());
}

void PanelWindow::show()
{
    placeAtRightEdge();
    m_view.show();
}

QString PanelWindow::errors() const
{
    QStringList lines;
    for (const QQmlError& error : m_view.errors())
        lines.append(error.toString());
    return lines.join(u'\n');
}
