#pragma once

#include <QObject>
#include <QString>

#include <functional>

// GStreamer, which plays the sounds here, has no reader for Core Audio files (".caf", the
// format of the system's alert tones and a format the sound import accepts). Such a file
// plays from a WAV copy that the ffmpeg program makes once, in a folder of copies, named
// after the file's path, size and modification time (a changed file gets a new copy).
class PlayableSoundFiles {
public:
    // The path to play, or empty when the file cannot be played.
    using Done = std::function<void(const QString& playablePath)>;

    explicit PlayableSoundFiles(QString copiesFolder, QString program = defaultProgram());

    static QString defaultProgram();
    // A local ".caf" file, whatever the case of its suffix.
    static bool needsCopy(const QString& filePath);

    // Hands `done` the file itself, or its copy once made; at once unless a copy has to be
    // made first, then on `context`'s thread once the program has finished (never when the
    // context is gone by then). A failed conversion leaves no copy behind.
    void playable(const QString& filePath, QObject* context, Done done);
    // Where the copy of `filePath` is (or would be) kept.
    QString copyPath(const QString& filePath) const;
    // How many copies have been made (or tried) by this object.
    int conversions() const { return m_conversions; }

private:
    QString m_folder;
    QString m_program;
    int m_conversions = 0;
};
