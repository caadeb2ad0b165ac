#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Feedback, feature requests and bug reports, handed to the user's mail application as a
// prefilled draft to the support address. Nothing is sent directly. GUI thread.
namespace FeedbackService {

enum class Kind { feedback, feature, bug };

// "feedback", "feature", "bug".
QString rawValue(Kind kind);
// "General Feedback", "Feature Request", "Bug Report": the subject's and the "type" line's.
QString title(Kind kind);

// Why a draft did not reach a mail application.
struct SendError {
    enum class Case { rejected, unreachable };
    Case kind = Case::rejected;
    std::optional<QString> message;

    // The user-facing text.
    QString description() const;
};

// Sending opens a draft; the user sends it from the mail application.
inline constexpr bool sendsDirectly = false;

// The support address and the community chat invitation: values of the build.
QString supportAddress();
std::optional<QUrl> communityLink();

// The program's version (the project's) and build number, values of the build.
QString programVersion();
QString buildNumber();

// One fact about the running program and machine: `field` names it in the mail draft, `text`
// is how it reads there and in the settings page's caption.
struct SystemDetail {
    QString field;
    QString text;
    friend bool operator==(const SystemDetail&, const SystemDetail&) = default;
};

// What this machine really is, in this order: "kestovan" ("Kestovan <version> (<build>)"),
// "system" (the distribution as it names itself, "Debian GNU/Linux 12 (bookworm)"),
// "kernel" ("Linux 6.1.0-18-amd64") and "machine" (the maker and product when the firmware
// names them, then the processor and "×" the number of logical processors), with "?" for what
// cannot be read.
QList<SystemDetail> systemDetails();

// The draft's fields: "_subject", "type", "message", and "email" and the system details
// (by their field names) when given.
QMap<QString, QString> fields(Kind kind, const QString& message, const QString& replyEmail, bool includeDetails,
                              const QList<SystemDetail>& details);

// "mailto:<address>?subject=…&body=…": the body lists every field but "_…" and "message"
// as "key: value" in key order, a blank line, then the message. Every character that is
// not unreserved is percent-encoded, "+" and "&" included. Nothing when the address is
// not a plain mail address.
std::optional<QUrl> draftURL(const QMap<QString, QString>& fields, const QString& address);

// Builds the draft and opens it (by default through the desktop's URL handler). Nothing
// on success; an error when the draft cannot be formed or no mail application opened it.
std::optional<SendError> send(Kind kind, const QString& message, const QString& replyEmail, bool includeDetails,
                              const std::function<bool(const QUrl&)>& open = {});

}
