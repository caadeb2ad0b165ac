#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;
class QQuickWindow;

// Takes a pointer handler's events away while its item is out of the window. A view takes a
// row out of the window as soon as its model drops it, even while the pointer holds it, and
// deletes it later; a release coming in between still reaches the pressed handler, and Qt
// 6.4's TapHandler, letting go of a press whose item has no window, disconnects from a null
// window ("QObject::disconnect: Unexpected nullptr parameter"). A disabled handler is handed
// nothing. The watch is a C++ connection: a row made by a Repeater (an open group's cards)
// leaves the window after its QML bindings have stopped, so a binding on `enabled` misses it.
class PointerHandlerWindowGuard : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject* handler READ handler WRITE setHandler NOTIFY handlerChanged)

public:
    explicit PointerHandlerWindowGuard(QObject* parent = nullptr);

    QObject* handler() const { return m_handler; }
    void setHandler(QObject* handler);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void handlerChanged();

private:
    void watch();
    void windowChanged(QQuickWindow* window);

    QPointer<QObject> m_handler;
    QMetaObject::Connection m_watch;
    bool m_isComplete = false;
    // What the handler's `enabled` was when its item left, given back when it returns.
    std::optional<QVariant> m_enabledBefore;
};
