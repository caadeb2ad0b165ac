/*
 * Attaches a syntax highlighter to a text document, which gives emoji ranges a font format of
 * their own. Setting another document replaces the highlighter.
 */
#include "DesignSystem/Text/EmojiPresentation.h"

#include "DesignSystem/Text/EmojiClusters.h"
#include "DesignSystem/Text/Typography.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextCharFormat>
#include <QTextDocument>

// Qt calls highlightBlock for each paragraph that needs formatting again, so ranges are relative
// to that paragraph.
class EmojiPresentation::Highlighter final : public QSyntaxHighlighter {
public:
    explicit Highlighter(QTextDocument* document)
        : QSyntaxHighlighter(document)
        // Without the face, the fallback still finds some drawing; the face alone would find none.
        , m_hasEmojiFace(QFontDatabase::hasFamily(Typography::emojiFamily))
    {
        m_emoji.setFontFamilies(QStringList { Typography::emojiFamily });
        // Keeps Qt from merging in other fonts for these ranges.
        m_emoji.setFontStyleStrategy(QFont::NoFontMerging);
    }

protected:
    void highlightBlock(const QString& text) override
    {
        if (!m_hasEmojiFace || text.size() > longestParagraph)
            return;
        for (const EmojiClusters::Range& range : EmojiClusters::ranges(text))
            setFormat(range.start, range.length, m_emoji);
    }

private:
    bool m_hasEmojiFace;
    QTextCharFormat m_emoji;
};

EmojiPresentation::EmojiPresentation(QObject* parent)
    : QObject(parent)
{
}

void EmojiPresentation::setDocument(QQuickTextDocument* document)
{
    if (document == m_document)
        return;
    // The highlighter is a child of its text document and may already have gone with it; the
    // QPointer is then null and the delete does nothing. Deleting a live one also takes its
    // formats off the former document.
    delete m_highlighter;
    m_document = document;
    if (document && document->textDocument())
        m_highlighter = new Highlighter(document->textDocument());
    emit documentChanged();
}
