#pragma once

#include <QCoro/QCoroTask>

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Replies to Messages conversations by AppleScript, run with the system's "osascript", and the
// Automation permission that sending needs. Every value put into a script is escaped so that it
// stays inside its quoted string, whatever a buddy name or a text holds.
namespace MessagesAppleScript {

enum class AutomationStatus { granted, denied, notDetermined, unknown };

inline const QString messagesBundleID = QStringLiteral("com.apple.MobileSMS");

// Backslashes doubled, then quotation marks preceded by a backslash; nothing else changes.
QString escaped(const QString& value);
QString script(const QString& text, const QString& handle);
QString voiceScript(const QUrl& audioFile, const std::optional<QString>& caption, const QString& handle);

// Runs the script; true when osascript exited with status 0. Its error output is logged only in
// redacted form (it quotes the buddy and the text).
QCoro::Task<bool> run(QString script);

// One message to a Messages buddy: a text, or a recorded file with an optional caption.
struct OutgoingMessage {
    QString handle;
    QString text;
    std::optional<QUrl> file;
    std::optional<QString> caption;
};
// Sends the message: by default its script is run by osascript. A sender installed with
// setSender() takes it instead (the sample run's own Messages); an empty one restores osascript.
QCoro::Task<bool> send(OutgoingMessage message);
using Sender = std::function<QCoro::Task<bool>(OutgoingMessage)>;
void setSender(Sender sender);

AutomationStatus automationStatus();
// Lets the system ask the user when it has not yet.
AutomationStatus requestAutomation();
AutomationStatus statusFromCode(int code);

// The tool that runs scripts ("/usr/bin/osascript"); tests point it at a stub.
QString executable();
void setExecutable(const QString& path);

}
