#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The system's named text styles at their default sizes, in points (device-independent
// pixels in QML): `font.pixelSize: TextStyle.caption`. The headline style is semibold;
// the others are regular unless a view says otherwise.
class TextStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double largeTitle MEMBER largeTitle CONSTANT)
    Q_PROPERTY(double title MEMBER title CONSTANT)
    Q_PROPERTY(double title2 MEMBER title2 CONSTANT)
    Q_PROPERTY(double title3 MEMBER title3 CONSTANT)
    Q_PROPERTY(double headline MEMBER headline CONSTANT)
    Q_PROPERTY(double body MEMBER body CONSTANT)
    Q_PROPERTY(double callout MEMBER callout CONSTANT)
    Q_PROPERTY(double subheadline MEMBER subheadline CONSTANT)
    Q_PROPERTY(double footnote MEMBER footnote CONSTANT)
    Q_PROPERTY(double caption MEMBER caption CONSTANT)
    Q_PROPERTY(double caption2 MEMBER caption2 CONSTANT)
    // The colour emoji face, for texts that are emoji only (pickers, reactions): the
    // interface face has black-and-white drawings of a few emoji (❤️) that would win there.
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)

public:
    static constexpr double largeTitle = 26;
    static constexpr double title = 22;
    static constexpr double title2 = 17;
    static constexpr double title3 = 15;
    static constexpr double headline = 13;
    static constexpr double body = 13;
    static constexpr double callout = 12;
    static constexpr double subheadline = 11;
    static constexpr double footnote = 10;
    static constexpr double caption = 10;
    static constexpr double caption2 = 10;

    static TextStyle* create(QQmlEngine*, QJSEngine*) { return new TextStyle; }

    static QString emojiFamily();

    // An emoji-only label's text for the emoji face (see EmojiClusters::forEmojiFace).
    Q_INVOKABLE static QString forEmojiFace(const QString& text);

    // `text` on one line, every run of white space as one space (see TextRules::singleLine).
    Q_INVOKABLE static QString singleLine(const QString& text);
};
