#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Whether the program shows in the task switcher as a regular application: only while one of
// its regular windows (the settings window, the setup window, the gesture tutorial) is open.
// Each window reports its own opening and closing by name, so closing one never takes the
// program out of the switcher while another is still open. GUI thread.
class AppActivation final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRegular READ isRegular NOTIFY policyChanged)

public:
    enum class Policy { accessory, regular };

    explicit AppActivation(QObject* parent = nullptr) : QObject(parent) {}
    static AppActivation& shared();

    // The same window reported open twice counts once.
    void windowOpened(const QString& window);
    void windowClosed(const QString& window);

    Policy policy() const { return m_open.isEmpty() ? Policy::accessory : Policy::regular; }
    bool isRegular() const { return policy() == Policy::regular; }
    bool isOpen(const QString& window) const { return m_open.contains(window); }

signals:
    void policyChanged();

private:
    QSet<QString> m_open;
};
