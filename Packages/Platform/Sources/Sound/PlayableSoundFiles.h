#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The sound player reads WAV files only. Any other sound file (Core Audio ".caf", the format of
// the system's alert tones, and the AIFF, MP3 and AAC files the sound import accepts), and a
// WAV file in an encoding the player does not read, plays from a 16-bit PCM WAV copy that the
// ffmpeg program makes once, in a folder of copies, named after the file's path, size and
// modification time (a changed file gets a new copy). Callers asking for a copy that is being
// made wait for it; a file the program could not convert is not tried again until it changes.
// The folder of copies must be one only the user can reach (PrivateFiles::ensurePrivateFolder):
// in any other, nothing is converted nor taken as a copy. A copy is written into a new file
// of its own, made exclusively under a random name, and renamed into place once complete; only
// a regular file of the user's counts as a copy, so a link at its name is never played.
class PlayableSoundFiles {
public:
    // The path to play, or empty when the file cannot be played.
    using Done = std::function<void(const QString& playablePath)>;

    explicit PlayableSoundFiles(QString copiesFolder, QString program = defaultProgram());

    static QString defaultProgram();
    // "Kestovan Sounds" in the private temporary folder (Paths::temporary()).
    static QString defaultFolder();
    // A local file whose suffix is not ".wav", whatever its case.
    static bool needsCopy(const QString& filePath);
    // A Qt resource (":/..." or "qrc:/..."), which the program cannot read: never copied.
    static bool isResource(const QString& filePath);

    // Hands `done` the file itself, or its copy once made; at once unless a copy has to be
    // made first, then on `context`'s thread once the program has finished (never when the
    // context is gone by then). A failed conversion leaves no copy behind.
    void playable(const QString& filePath, QObject* context, Done done);
    // Hands `done` the copy of a local file, made first when there is none yet; empty when
    // the file cannot be converted.
    void converted(const QString& filePath, QObject* context, Done done);
    // Where the copy of `filePath` is (or would be) kept.
    QString copyPath(const QString& filePath) const;
    // How many copies have been made (or tried) by this object.
    int conversions() const { return m_conversions; }

private:
    struct Conversions;

    QString m_folder;
    QString m_program;
    int m_conversions = 0;
    std::shared_ptr<Conversions> m_running;
};
