#pragma once

#include <QObject>

class QWindow;

// Whether the program is the active application, and bringing it to the front with one of its
// windows (activating asks the window manager to raise and focus that window). GUI thread only.
class ApplicationActivation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY activeChanged)
public:
    static ApplicationActivation& shared();
    // nullptr restores the desktop's.
    static void setShared(ApplicationActivation* activation);

    // Whether the program is the active application (one of its windows has the focus).
    virtual bool isActive() const = 0;
    // Brings the program to the front with `window` (nullptr: the program alone).
    virtual void activate(QWindow* window) = 0;

signals:
    void activeChanged();

protected:
    using QObject::QObject;
};

// The desktop's: active while QGuiApplication says so; activation raises and focuses the
// window through the window manager.
class DesktopApplicationActivation final : public ApplicationActivation {
    Q_OBJECT
public:
    explicit DesktopApplicationActivation(QObject* parent = nullptr);
    bool isActive() const override;
    void activate(QWindow* window) override;
};

// Activity a test sets: `activate` makes the program active and is counted.
class ScriptedApplicationActivation final : public ApplicationActivation {
    Q_OBJECT
public:
    using ApplicationActivation::ApplicationActivation;
    int activations = 0;
    bool isActive() const override { return m_active; }
    void activate(QWindow* window) override;
    void setActive(bool active);

private:
    bool m_active = false;
};
