#pragma once

#include <QObject>

// Tells when the machine wakes from sleep: logind's "PrepareForSleep" signal on the system
// bus, with false once the machine is back. Without a system bus or logind it stays quiet.
class SystemWake : public QObject {
    Q_OBJECT
public:
    static SystemWake& shared();

    // Raises didWake as a wake from the system would (tests, the sample run).
    void simulateWake() { emit didWake(); }

signals:
    void didWake();

private:
    explicit SystemWake(QObject* parent = nullptr);
    Q_SLOT void prepareForSleep(bool sleeping);
};
