#pragma once

#include "WidgetsPanel/Music/Lyrics/Lyrics.h"
#include "WidgetsPanel/Music/SyncedLyricsRows.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <optional>

class AdapterNowPlayingProvider;
class LrclibLyricsProvider;

// What the synced lyrics view draws at the live position: the shown lines (those with
// words), the active line (the last one begun with words, so it stays through a pause and
// follows every seek), the column's
// offset that keeps the active line 70 pt below the top, each row's look and the active
// line's word-by-word fill. The view sets `elapsed` on its own timeline and reports each
// row's measured height. A new song (another lyrics key) starts from nothing measured, at
// the playing track's own position. A row shows a bounded, isolated part of its line
// (ViewText::line): one unbroken line of a megabyte would otherwise be shaped and wrapped
// whole, taking seconds and growing faster than its length.
class SyncedLyricsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* provider READ provider WRITE setProvider NOTIFY linesChanged)
    // Where a new song's position is read when its lyrics arrive (the view's own timeline
    // may still hold the last song's).
    Q_PROPERTY(QObject* nowPlaying READ nowPlaying WRITE setNowPlaying NOTIFY nowPlayingChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(double elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged)
    // Each row's look follows the active line alone; heights move only the column.
    Q_PROPERTY(int effectiveIndex READ effectiveIndexValue NOTIFY activeLineChanged)
    // The active line's row among the shown ones (-1: none), where the view's list scrolls.
    Q_PROPERTY(int activeRow READ activeRow NOTIFY activeLineChanged)
    Q_PROPERTY(double offset READ offset NOTIFY layoutChanged)
    // Where the column's first row sits: the offset plus the padding above the rows.
    Q_PROPERTY(double columnY READ columnY NOTIFY layoutChanged)

public:
    static constexpr double spacing = 18;
    static constexpr double topPadding = 60;
    static constexpr double fontSize = 21;
    static constexpr double anchorTop = 70;
    static constexpr double activeScale = 1.15;

    struct Look {
        double opacity;
        double scale;
        double blur;
        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Piece {
        QString text;
        double opacity;
    };

    explicit SyncedLyricsModel(QObject* parent = nullptr);

    // The pure steps, for the view and the tests.
    static double progress(const QList<LyricsLine>& lines, int index, double elapsed);
    static QList<Piece> filled(const QString& text, double progress, double dim = 0.45);
    static double offset(const QList<LyricsLine>& shown, const QHash<int, double>& heights, std::optional<int> target);
    static Look look(bool isActive, int distance);
    static double lineWidth(double viewWidth);
    // The line shown active at `seconds`: the last line begun that has words, none before
    // the first one.
    static std::optional<int> lineShownAt(const Lyrics& lyrics, double seconds);
    // How much of a row from `top` to `bottom` shows in a view `height` high: by the middle
    // of its part in sight, fading out over the top 36 pt and the bottom 40 pt.
    Q_INVOKABLE static double edgeFade(double top, double bottom, double height);

    QObject* provider() const;
    void setProvider(QObject* provider);
    QObject* nowPlaying() const;
    void setNowPlaying(QObject* nowPlaying);
    // The lyrics shown and the key they belong to (also what `provider` feeds).
    void setLyrics(const Lyrics& lyrics, const std::optional<LyricsKey>& key);

    SyncedLyricsRows* rows() { return &m_rows; }
    double elapsed() const { return m_elapsed; }
    void setElapsed(double seconds);
    std::optional<int> effectiveIndex() const { return m_activeIndex; }
    int effectiveIndexValue() const { return effectiveIndex().value_or(-1); }
    int activeRow() const { return displayPosition().value_or(-1); }
    double offset() const;
    double columnY() const { return offset() + topPadding; }
    const QHash<int, double>& lineHeights() const { return m_lineHeights; }

    Q_INVOKABLE void reportHeight(int id, double height);
    Q_INVOKABLE double opacityOf(int id) const { return lookOf(id).opacity; }
    Q_INVOKABLE double scaleOf(int id) const { return lookOf(id).scale; }
    double blurOf(int id) const { return lookOf(id).blur; }
    // The row's text: plain for other rows, the filled pieces as escaped rich text for the active one.
    Q_INVOKABLE QString richTextOf(int id, const QColor& primary) const;
    Q_INVOKABLE static double rowWidth(double viewWidth) { return lineWidth(viewWidth); }

signals:
    void linesChanged();
    void nowPlayingChanged();
    void elapsedChanged();
    void layoutChanged();
    void activeLineChanged();

private:
    Look lookOf(int id) const;
    // One layoutChanged for every height reported in a turn of the event loop: each row
    // reports its own as it is made, and the column's offset reads the rows before the
    // active one.
    void layoutLater();
    std::optional<int> displayPosition() const;
    void refreshFromProvider();

    QPointer<LrclibLyricsProvider> m_provider;
    QPointer<AdapterNowPlayingProvider> m_nowPlaying;
    Lyrics m_lyrics;
    std::optional<LyricsKey> m_key;
    SyncedLyricsRows m_rows; // the lines with words, their texts as the rows show them
    double m_elapsed = 0;
    std::optional<int> m_activeIndex;
    QHash<int, double> m_lineHeights;
    bool m_layoutPending = false;
};
