#include "WidgetsPanel/Music/SyncedLyricsModel.h"

#include "NotificationModels/ViewText.h"

#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"

#include <QColor>

#include <algorithm>
#include <cmath>

SyncedLyricsModel::SyncedLyricsModel(QObject* parent)
    : QObject(parent)
{
}

double SyncedLyricsModel::progress(const QList<LyricsLine>& lines, int index, double elapsed)
{
    if (index < 0 || index >= lines.size())
        return 0;
    const double start = lines[index].timestamp;
    const double next = index + 1 < lines.size() ? lines[index + 1].timestamp : start + 4;
    const double span = std::max((next - start) * 0.8, 0.3);
    const double value = (elapsed - start + 0.2) / span;
    return value <= 0 ? 0 : value > 1 ? 1 : value;
}

QList<SyncedLyricsModel::Piece> SyncedLyricsModel::filled(const QString& text, double progress, double dim)
{
    const QStringList words = text.split(QLatin1Char(' '));
    double total = 0;
    for (const QString& word : words)
        total += std::max<double>(1, word.size());
    QList<Piece> pieces;
    double sum = 0;
    for (qsizetype index = 0; index < words.size(); ++index) {
        const double weight = std::max<double>(1, words[index].size());
        const double start = sum / total;
        const double end = (sum + weight) / total;
        double fraction = (progress - start) / (end - start <= 0.0001 ? 0.0001 : end - start);
        fraction = fraction <= 0 ? 0 : fraction > 1 ? 1 : fraction;
        pieces.append({index + 1 < words.size() ? words[index] + QLatin1Char(' ') : words[index], fraction * (1 - dim) + dim});
        sum += weight;
    }
    return pieces;
}

double SyncedLyricsModel::offset(const QList<LyricsLine>& shown, const QHash<int, double>& heights, std::optional<int> target)
{
    if (!target)
        return 0;
    double y = topPadding;
    for (const LyricsLine& line : shown) {
        if (line.id == *target)
            break;
        y += heights.value(line.id, fontSize * 1.4) + spacing;
    }
    return anchorTop - y;
}

SyncedLyricsModel::Look SyncedLyricsModel::look(bool isActive, int distance)
{
    if (isActive)
        return {1.0, activeScale, 0};
    if (distance == 1)
        return {0.5, 0.92, 0.4};
    return {0.28, 0.86, 1.0};
}

double SyncedLyricsModel::edgeFade(double top, double bottom, double height)
{
    // The middle of the part in sight: a row of a few lines fades by where it stands, while
    // a long line that runs on below the view (its middle far beyond the bottom edge) shows
    // where it can be read.
    const double shownTop = std::max(top, 0.0);
    const double shownBottom = std::min(bottom, height);
    const double centerY = shownTop < shownBottom ? (shownTop + shownBottom) / 2 : (top + bottom) / 2;
    if (centerY < 36)
        return std::clamp(centerY / 36, 0.0, 1.0);
    if (centerY > height - 40)
        return std::clamp((height - centerY) / 40, 0.0, 1.0);
    return 1;
}

double SyncedLyricsModel::lineWidth(double viewWidth)
{
    return std::max(0.0, (viewWidth - 24) / activeScale);
}

std::optional<int> SyncedLyricsModel::lineShownAt(const Lyrics& lyrics, double seconds)
{
    if (!lyrics.isSynced || std::isnan(seconds))
        return std::nullopt;
    // The lines are in time order: the search runs 30 times a second while a song plays.
    const auto begun = std::upper_bound(lyrics.lines.cbegin(), lyrics.lines.cend(), seconds,
                                        [](double at, const LyricsLine& line) { return at < line.timestamp; });
    for (auto line = begun; line != lyrics.lines.cbegin();) {
        --line;
        if (!line->text.isEmpty())
            return int(line - lyrics.lines.cbegin());
    }
    return std::nullopt;
}

QObject* SyncedLyricsModel::nowPlaying() const
{
    return m_nowPlaying.data();
}

void SyncedLyricsModel::setNowPlaying(QObject* nowPlaying)
{
    auto* player = qobject_cast<AdapterNowPlayingProvider*>(nowPlaying);
    if (player == m_nowPlaying)
        return;
    m_nowPlaying = player;
    emit nowPlayingChanged();
}

QObject* SyncedLyricsModel::provider() const
{
    return m_provider.data();
}

void SyncedLyricsModel::setProvider(QObject* provider)
{
    auto* lyrics = qobject_cast<LrclibLyricsProvider*>(provider);
    if (lyrics == m_provider)
        return;
    if (m_provider)
        m_provider->disconnect(this);
    m_provider = lyrics;
    if (m_provider)
        connect(m_provider, &LrclibLyricsProvider::stateChanged, this, &SyncedLyricsModel::refreshFromProvider);
    refreshFromProvider();
}

void SyncedLyricsModel::refreshFromProvider()
{
    if (!m_provider || !m_provider->isSynced())
        return;
    setLyrics(m_provider->state().lyrics, m_provider->currentKey());
}

void SyncedLyricsModel::setLyrics(const Lyrics& lyrics, const std::optional<LyricsKey>& key)
{
    if (key == m_key && lyrics == m_lyrics)
        return;
    // Another song: nothing of the last one's rows, heights or position carries over.
    const bool newSong = key != m_key;
    if (newSong && m_nowPlaying)
        m_elapsed = m_nowPlaying->livePosition();
    m_lyrics = lyrics;
    m_key = key;
    m_lineHeights.clear();
    QList<LyricsLine> shown;
    // The lines of one line's tags share its words, and share what their rows show too: a
    // copy per row made a line under a hundred thousand tags a hundred thousand copies.
    QHash<const QChar*, QString> shownWords;
    for (const LyricsLine& line : std::as_const(m_lyrics.lines)) {
        if (line.text.isEmpty())
            continue;
        auto words = shownWords.constFind(line.text.constData());
        if (words == shownWords.constEnd())
            words = shownWords.insert(line.text.constData(), ViewText::line(line.text));
        shown.append({line.id, line.timestamp, *words});
    }
    m_activeIndex = lineShownAt(m_lyrics, m_elapsed);
    // After the active line: the rows made as the list is reset take their look from it.
    m_rows.setLines(std::move(shown));
    emit linesChanged();
    if (newSong && m_nowPlaying)
        emit elapsedChanged();
    emit activeLineChanged();
    emit layoutChanged();
}

void SyncedLyricsModel::setElapsed(double seconds)
{
    if (seconds == m_elapsed)
        return;
    m_elapsed = seconds;
    const std::optional<int> before = m_activeIndex;
    m_activeIndex = lineShownAt(m_lyrics, seconds);
    emit elapsedChanged();
    if (m_activeIndex != before) {
        emit activeLineChanged();
        emit layoutChanged();
    }
}

double SyncedLyricsModel::offset() const
{
    return offset(m_rows.lines(), m_lineHeights, effectiveIndex());
}

void SyncedLyricsModel::reportHeight(int id, double height)
{
    if (m_lineHeights.value(id, -1) == height)
        return;
    m_lineHeights.insert(id, height);
    layoutLater();
}

void SyncedLyricsModel::layoutLater()
{
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_layoutPending = false;
        emit layoutChanged();
    }, Qt::QueuedConnection);
}

std::optional<int> SyncedLyricsModel::displayPosition() const
{
    const auto target = effectiveIndex();
    if (!target)
        return std::nullopt;
    const std::optional<qsizetype> row = m_rows.rowOf(*target);
    return row ? std::optional<int>(int(*row)) : std::nullopt;
}

SyncedLyricsModel::Look SyncedLyricsModel::lookOf(int id) const
{
    const auto target = effectiveIndex();
    const bool isActive = target && *target == id;
    const auto position = displayPosition();
    int distance = 3;
    if (const std::optional<qsizetype> row = m_rows.rowOf(id); position && row)
        distance = int(std::abs(*row - *position));
    return look(isActive, distance);
}

QString SyncedLyricsModel::richTextOf(int id, const QColor& primary) const
{
    const std::optional<qsizetype> row = m_rows.rowOf(id);
    const QString text = row ? m_rows.lines()[*row].text : QString();
    const auto target = effectiveIndex();
    if (!target || *target != id)
        return text.toHtmlEscaped();
    // Styled text folds runs of spaces into one; every space after the first of a run is a
    // no-break space, so the line keeps the width and breaks it has as plain text.
    QString html;
    bool afterSpace = true;
    for (const Piece& piece : filled(text, progress(m_lyrics.lines, id, m_elapsed))) {
        QColor color = primary;
        color.setAlphaF(float(primary.alphaF() * piece.opacity));
        QString words;
        for (const QChar c : piece.text.toHtmlEscaped()) {
            const bool space = c == u' ';
            words += space && afterSpace ? QStringLiteral("&nbsp;") : QString(c);
            afterSpace = space;
        }
        html += QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(QColor::HexArgb), words);
    }
    return html;
}
