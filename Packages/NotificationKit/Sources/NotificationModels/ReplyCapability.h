#pragma once

#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QHashFunctions>
#include <QString>

// How a notification can be answered.
class ReplyCapability {
public:
    enum class Kind {
        axReply,     // typed into the system notification's own reply field
        appleScript, // sent to the sender's handle through Messages
        urlScheme,   // sent by opening the template with "{text}" replaced
        openApp,     // cannot be sent in place; sending opens the app
        none,        // cannot be answered
    };

    ReplyCapability() = default; // none

    static ReplyCapability axReply() { return ReplyCapability(Kind::axReply); }
    static ReplyCapability appleScript() { return ReplyCapability(Kind::appleScript); }
    static ReplyCapability urlScheme(const QString& urlTemplate) { return ReplyCapability(Kind::urlScheme, urlTemplate); }
    static ReplyCapability openApp() { return ReplyCapability(Kind::openApp); }
    static ReplyCapability none() { return ReplyCapability(Kind::none); }

    Kind kind() const { return m_kind; }
    // The URL template of `urlScheme`; empty for the other cases.
    const QString& urlTemplate() const { return m_template; }

    bool canReply() const;

    // {"<case>": {...}}; `urlScheme` holds {"template": "..."}.
    OrderedJson toJson() const;
    static Decoded<ReplyCapability> fromJson(const QJsonValue& value);

    friend bool operator==(const ReplyCapability&, const ReplyCapability&) = default;

private:
    explicit ReplyCapability(Kind kind, QString urlTemplate = QString())
        : m_kind(kind), m_template(std::move(urlTemplate)) {}

    Kind m_kind = Kind::none;
    QString m_template;
};

size_t qHash(const ReplyCapability& capability, size_t seed = 0);
