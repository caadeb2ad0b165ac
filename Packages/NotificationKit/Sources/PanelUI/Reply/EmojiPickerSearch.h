#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The search behind the two emoji pickers: the reply composer's (emoji catalogue) and the
// Slack reaction picker's (reaction catalogue, less the excluded names). Results are
// recomputed on every change of the query or the exclusions.
class EmojiPickerSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Catalog catalog READ catalog WRITE setCatalog NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QStringList excludedSlackNames READ excludedSlackNames WRITE setExcludedSlackNames NOTIFY changed)
    // {emoji, slackName, tooltip, accessibilityLabel} per result, at most 18.
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    // "Search for an emoji" for a blank query, "No emoji found", or empty when results show.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool showsClearButton READ showsClearButton NOTIFY changed)

public:
    enum class Catalog { ReplyEmoji, SlackReactions };
    Q_ENUM(Catalog)

    using QObject::QObject;

    Catalog catalog() const { return m_catalog; }
    void setCatalog(Catalog catalog);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    const QStringList& excludedSlackNames() const { return m_excluded; }
    void setExcludedSlackNames(const QStringList& names);

    QVariantList results() const;
    QString message() const;
    // Any text at all, spaces included.
    bool showsClearButton() const { return !m_query.isEmpty(); }

    Q_INVOKABLE void clear() { setQuery(QString()); }

signals:
    void changed();

private:
    Catalog m_catalog = Catalog::ReplyEmoji;
    QString m_query;
    QStringList m_excluded;
};
