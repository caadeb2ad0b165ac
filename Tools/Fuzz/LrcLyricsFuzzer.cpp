// Feeds arbitrary text to the synced-lyrics (LRC) parser, as the synced and as the plain
// lyrics of an answer, and aborts when what it returns breaks the parser's promises: lines
// numbered in order and sorted by a time a track can reach (finite, not before its start),
// each one line of text; synced lyrics whose text is the lines' words; plain ones trimmed.
//
// With KESTOVAN_FUZZ_SEEDS set to a folder, it writes a few lyrics in the forms lyric sites
// write (tags, offsets, word times, CRLF, a byte-order mark) there and exits.
#include "WidgetsPanel/Music/Lyrics/LRCParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void brokenLyrics(const char* promise)
{
    std::fprintf(stderr, "lrc-lyrics-fuzzer: %s\n", promise);
    std::abort();
}

void writeLyricsSeeds(const QString& folder)
{
    const char* const seeds[] = {
        "[ti:Harbour Lights]\n[ar:The Sample Band]\n[00:00.50]Lanterns on the water, one by one\n"
        "[00:05.00]The harbour hums a song we both know\n[00:20.00]\n[00:23.00][01:02.00]Harbour lights, harbour lights\n",
        "\xEF\xBB\xBF[offset:+500]\r\n[00:05.00]<00:05.00>Hello <00:05.60>wide <00:06.10>world<00:06.80>\r\n[00:10,25]Ten\r\n",
        "[offset:-250]\n[01:1e1]ten past\n[1:05]sixty-five\n[00:01.00]Hi [00:02.00]there\n[:12]y\n[00:01",
        "We folded boats from yesterday's news\nAnd sent them down the gutter stream\n\nPaper boats, paper boats",
    };
    QDir().mkpath(folder);
    int index = 0;
    for (const char* seed : seeds) {
        QFile file(QStringLiteral("%1/lyrics-%2").arg(folder).arg(index++));
        if (file.open(QIODevice::WriteOnly))
            file.write(seed);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (qEnvironmentVariableIsSet("KESTOVAN_FUZZ_SEEDS")) {
        writeLyricsSeeds(qEnvironmentVariable("KESTOVAN_FUZZ_SEEDS"));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<LyricsLine> lines = LRCParser::syncedLines(text);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const LyricsLine& line = lines[index];
        if (line.id != index)
            brokenLyrics("lines are not numbered in order");
        if (!std::isfinite(line.timestamp) || line.timestamp < 0)
            brokenLyrics("a line's time is no time of a track");
        if (index > 0 && line.timestamp < lines[index - 1].timestamp)
            brokenLyrics("lines are not sorted by time");
        if (line.text.contains(QLatin1Char('\n')) || line.text.contains(QLatin1Char('\r')))
            brokenLyrics("a line holds a line break");
    }

    const Lyrics lyrics = LRCParser::parse(text, text);
    if (lyrics.isSynced) {
        QStringList words;
        for (const LyricsLine& line : lyrics.lines) {
            if (!line.text.isEmpty())
                words.append(line.text);
        }
        // The words of every line, as far as whole lines fit in the plain text's bound.
        const QString joined = words.join(QLatin1Char('\n'));
        const bool whole = lyrics.plainText == joined;
        const bool cut = lyrics.plainText.size() < joined.size() && joined.startsWith(lyrics.plainText + QLatin1Char('\n'));
        if (lyrics.lines != lines || words.isEmpty() || lyrics.plainText.isEmpty() || !(whole || cut)
            || lyrics.plainText.size() > LRCParser::plainTextFactor * text.size())
            brokenLyrics("synced lyrics do not read as their lines");
        for (const LyricsLine& line : lyrics.lines) {
            const auto current = lyrics.currentLineIndex(line.timestamp);
            if (current && (*current < 0 || *current >= lyrics.lines.size() || lyrics.lines[*current].text.isEmpty()))
                brokenLyrics("the current line is out of the lyrics or a pause");
        }
    } else if (!lyrics.lines.isEmpty() || lyrics.plainText.size() > text.size()) {
        brokenLyrics("plain lyrics hold timed lines or more than their text");
    }
    return 0;
}
