/*
 * Shows a QML view in a frameless top-level window and translates between it and the code that
 * drives the window. The constructor gives the QML root its objects, loads it, then ties the
 * root's signals to slots that unpack each QVariant and emit the matching typed signal. Changes to
 * the screens all leave as the one screensChanged signal. Nothing here decides where the window
 * goes or when it shows.
 */
#include "Banners/BannerWindow.h"

#include "NotificationActions/NotificationActionService.h"
#include "PanelUI/Banners/NotificationBannerQueue.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

BannerWindow::BannerWindow(NotificationBannerQueue& queue, NotificationActionService& actionService, PanelPreferences& preferences,
                           QObject* parent)
    : BannerSurface(parent)
    , m_view(SharedQmlEngine::current(), nullptr)
{
    PanelUIModule::install(*m_view.engine());
    m_view.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    m_view.setColor(Qt::transparent);
    // The root item takes the window's size, so the size the content wants has to travel the other
    // way, through sizeChange.
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
    m_view.setTitle(QStringLiteral("Kestovan Banners"));
    // Initial properties are applied while the root object is created, so they must be set before
    // setSource. The root gets bare pointers: the three objects must outlive the view's content.
    m_view.setInitialProperties({ { QStringLiteral("queue"), QVariant::fromValue<QObject*>(&queue) },
                                  { QStringLiteral("actionService"), QVariant::fromValue<QObject*>(&actionService) },
                                  { QStringLiteral("preferences"), QVariant::fromValue<QObject*>(&preferences) } });
    m_view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/NotificationBannerView.qml")));

    // The root is null when the QML failed to load; errors() then tells why. Its signals are known
    // only at run time, hence the string-based connects, whose names and parameter types must
    // match the QML.
    if (QQuickItem* root = m_view.rootObject()) {
        connect(root, SIGNAL(open(QVariant)), this, SLOT(viewOpened(QVariant)));
        connect(root, SIGNAL(reply(QVariant)), this, SLOT(viewReplied(QVariant)));
        connect(root, SIGNAL(dismiss(QVariant)), this, SLOT(viewDismissed(QVariant)));
        connect(root, SIGNAL(close(QVariant)), this, SLOT(viewClosed(QVariant)));
        connect(root, SIGNAL(actionCompleted(QVariant)), this, SLOT(viewCompletedAction(QVariant)));
        connect(root, SIGNAL(hoverChange(bool)), this, SLOT(viewHoverChanged(bool)));
        connect(root, SIGNAL(sizeChange(QSizeF)), this, SLOT(viewSizeChanged(QSizeF)));
    }

    // Screens already present send no screenAdded, so they are watched here.
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        emit screensChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &BannerSurface::screensChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &BannerSurface::screensChanged);
}

BannerWindow::~BannerWindow()
{
    // Unloads the QML root while this object's members still exist.
    m_view.setSource({});
}

void BannerWindow::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, &BannerSurface::screensChanged);
}

void BannerWindow::orderFront()
{
    m_view.show();
    m_view.raise();
}

void BannerWindow::orderOut()
{
    m_view.hide();
}

std::optional<QRect> BannerWindow::mainScreenAvailableFrame() const
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

bool BannerWindow::containsPointer() const
{
    // A hidden window keeps its geometry: without the visibility test, a pointer at (1100, 100)
    // would count as inside a hidden 414 by 200 window at (1000, 30).
    return m_view.isVisible() && m_view.geometry().contains(QCursor::pos());
}

QString BannerWindow::errors() const
{
    QStringList lines;
    for (const QQmlError& error : m_view.errors())
        lines.append(error.toString());
    return lines.join(u'\n');
}

void BannerWindow::viewOpened(const QVariant& item)
{
    // A variant that cannot convert to NotificationItem yields a default-constructed item, here
    // and in the slots below.
    emit openRequested(item.value<NotificationItem>());
}

void BannerWindow::viewReplied(const QVariant& item)
{
    emit replyRequested(item.value<NotificationItem>());
}

void BannerWindow::viewDismissed(const QVariant& item)
{
    emit dismissRequested(item.value<NotificationItem>());
}

void BannerWindow::viewClosed(const QVariant& item)
{
    emit closeRequested(item.value<NotificationItem>());
}

void BannerWindow::viewCompletedAction(const QVariant& item)
{
    emit actionCompleted(item.value<NotificationItem>());
}

void BannerWindow::viewHoverChanged(bool isHovered)
{
    emit hoverChanged(isHovered);
}

void BannerWindow::viewSizeChanged(const QSizeF& size)
{
    // Only reports the size; the window changes when setFrame is called.
    emit contentSizeChanged(size);
}
