#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Turns an Opus voice message into AAC in an MPEG-4 audio file at 128,000 bit/s with the
// `ffmpeg` command line, in a child process that never blocks the caller. A tool that does
// not exit within the time limit is killed and counts as failed; a failed run leaves no
// half-written output behind.
class OpusConverter {
public:
    using Done = std::function<void(bool succeeded)>;

    static constexpr int defaultTimeoutMilliseconds = 20000;

    // The `ffmpeg` found on the PATH, or "ffmpeg" when none is.
    static QString defaultProgram();

    explicit OpusConverter(QString program = defaultProgram(), int timeoutMilliseconds = defaultTimeoutMilliseconds);

    const QString& program() const { return m_program; }
    void setProgram(const QString& program) { m_program = program; }
    int timeoutMilliseconds() const { return m_timeout; }
    void setTimeoutMilliseconds(int milliseconds) { m_timeout = milliseconds; }

    // The tool's arguments, source and destination passed as separate arguments (never
    // through a shell).
    static QStringList arguments(const QString& source, const QString& destination);

    // Starts the conversion; `done` runs once on the caller's thread, unless `context` is
    // destroyed first.
    void convert(const QString& source, const QString& destination, QObject* context, Done done) const;

private:
    QString m_program;
    int m_timeout;
};
