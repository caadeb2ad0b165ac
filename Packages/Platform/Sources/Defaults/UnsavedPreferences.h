#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class UserDefaults;

// What of the preferences their file does not hold, in words for the end to tell: one line for
// each part that has a change the file lacks ("the note being typed could not be saved: No space
// left on device"), then one for every other key, as "the preferences". None when the file holds
// every change. Any thread.
namespace UnsavedPreferences {

// The keys of one part: `key` itself, or every key of a group when it ends with a dot
// ("widgetsPanel.").
struct Part {
    QString key;
    QString what;
};

QStringList lines(const UserDefaults& defaults, const QList<Part>& parts);

}
