#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Tab and Shift+Tab of a window, seen before any item of it: a view whose stops the window's
// order would reach at the wrong time (a side view drawn above the list, beside the card that
// opened it) is told of each press and takes the ones it routes itself with `accept()`; the
// others go on as usual. Watches only while enabled.
class TabRoute : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TabRoute(QObject* parent = nullptr);
    ~TabRoute() override;

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Called from a handler of `pressed`: the press is taken and goes no further.
    Q_INVOKABLE void accept() { m_accepted = true; }

signals:
    void windowChanged();
    void enabledChanged();
    void pressed(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickWindow> m_watched;
    bool m_enabled = true;
    bool m_accepted = false;
};
