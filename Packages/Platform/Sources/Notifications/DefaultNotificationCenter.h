#pragma once

#include <QObject>
#include <QString>

// The process's broadcast of named notifications ("Kestovan.notificationSampleDataToggled"):
// a poster needs no reference to its observers. Post from the GUI thread.
class DefaultNotificationCenter final : public QObject {
    Q_OBJECT

public:
    static DefaultNotificationCenter& shared();

    void post(const QString& name) { emit posted(name); }

signals:
    void posted(const QString& name);
};
