#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Media files made for a test in a temporary folder: pictures drawn with QImage, clips
// and sounds from ffmpeg's test sources, a spoken voice message from espeak-ng. Each
// maker returns the file's path, or an empty text when the tool failed.
class MediaFixtures {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString image(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        return image.save(path(name)) ? path(name) : QString();
    }

    QString text(const QString& name, const QByteArray& contents = "not media at all\n") const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(contents);
        return path(name);
    }

    // A test-pattern clip; `rotation` adds a display rotation in degrees (set while copying
    // the encoded stream, the only way the muxer records it).
    QString video(const QString& name, int width, int height, double seconds, int rotation = 0) const
    {
        const QString plain = rotation != 0 ? QStringLiteral("unrotated-") + name : name;
        const QString made = ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                      QStringLiteral("testsrc=size=%1x%2:rate=10:duration=%3").arg(width).arg(height).arg(seconds),
                                      QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("mpeg4") },
                                    plain);
        if (made.isEmpty() || rotation == 0)
            return made;
        return ffmpeg({ QStringLiteral("-i"), made, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata:s:v:0"),
                        QStringLiteral("rotate=%1").arg(rotation) }, name);
    }

    // A sine tone of `seconds` as WAV (or whatever the name's extension asks for).
    QString tone(const QString& name, double seconds) const
    {
        return ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=%1").arg(seconds) }, name);
    }

    // About a second of speech, encoded as Opus.
    QString voiceOpus(const QString& name) const
    {
        const QString wav = path(QStringLiteral("speech.wav"));
        if (QProcess::execute(QStringLiteral("espeak-ng"), { QStringLiteral("-w"), wav, QStringLiteral("hello there") }) != 0)
            return {};
        return ffmpeg({ QStringLiteral("-i"), wav, QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-c:a"),
                        QStringLiteral("libopus"), QStringLiteral("-f"), QStringLiteral("ogg") }, name);
    }

    // A script that stands in for a converter: exits with `status` after `sleepSeconds`.
    QString script(const QString& name, int status, int sleepSeconds = 0) const
    {
        const QString file = text(name, QStringLiteral("#!/bin/sh\nsleep %1\nexit %2\n").arg(sleepSeconds).arg(status).toUtf8());
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

private:
    QString ffmpeg(QStringList args, const QString& name) const
    {
        args.prepend(QStringLiteral("error"));
        args.prepend(QStringLiteral("-loglevel"));
        args.prepend(QStringLiteral("-y"));
        args.prepend(QStringLiteral("-nostdin"));
        args << path(name);
        return QProcess::execute(QStringLiteral("ffmpeg"), args) == 0 ? path(name) : QString();
    }

    QTemporaryDir m_dir;
};
