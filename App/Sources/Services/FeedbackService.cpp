#include "Services/FeedbackService.h"

#include "Machine/MachineCounters.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QVersionNumber>

#ifndef KESTOVAN_SUPPORT_ADDRESS
#define KESTOVAN_SUPPORT_ADDRESS "support@kestovan.com"
#endif
#ifndef KESTOVAN_COMMUNITY_LINK
#define KESTOVAN_COMMUNITY_LINK ""
#endif
#ifndef KESTOVAN_BUILD_NUMBER
#define KESTOVAN_BUILD_NUMBER ""
#endif
#ifndef KESTOVAN_VERSION
#define KESTOVAN_VERSION ""
#endif

namespace FeedbackService {

namespace {

QString orUnknown(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("?") : text;
}

// The DMI product name; without one (a virtual machine, a container) the processor's name.
QString machineModel(const MachineCounters::Machine& machine)
{
    QFile file(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (file.open(QIODevice::ReadOnly))
        if (const QString name = QString::fromUtf8(file.readAll()).trimmed(); !name.isEmpty())
            return name;
    return orUnknown(machine.chip == machine.modelIdentifier ? QString() : machine.chip);
}

// The running system's own name (os-release), else Qt's product name and version.
QString systemName(const MachineCounters::Machine& machine)
{
    if (!machine.osVersion.isEmpty())
        return machine.osVersion;
    return orUnknown(QSysInfo::prettyProductName());
}

QString trimmed(const QString& text)
{
    return text.trimmed();
}

}

QString rawValue(Kind kind)
{
    switch (kind) {
    case Kind::feedback:
        return QStringLiteral("feedback");
    case Kind::feature:
        return QStringLiteral("feature");
    case Kind::bug:
        return QStringLiteral("bug");
    }
    return {};
}

QString title(Kind kind)
{
    switch (kind) {
    case Kind::feedback:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Settings", "General Feedback"));
    case Kind::feature:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Settings", "Feature Request"));
    case Kind::bug:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Settings", "Bug Report"));
    }
    return {};
}

QString SendError::description() const
{
    if (kind == Case::unreachable)
        return QCoreApplication::translate("Kestovan", "Kestovan couldn’t reach the feedback service. Check your connection and try again.");
    return message.value_or(QCoreApplication::translate("Kestovan", "Your feedback couldn’t be sent. Please try again."));
}

QString supportAddress()
{
    return QStringLiteral(KESTOVAN_SUPPORT_ADDRESS);
}

std::optional<QUrl> communityLink()
{
    const QUrl url(QStringLiteral(KESTOVAN_COMMUNITY_LINK));
    if (url.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

QString programVersion()
{
    return QStringLiteral(KESTOVAN_VERSION);
}

QString buildNumber()
{
    return QStringLiteral(KESTOVAN_BUILD_NUMBER);
}

QList<QPair<QString, QString>> systemDetails()
{
    const QString version = orUnknown(programVersion());
    const QString build = orUnknown(buildNumber());
    const MachineCounters::Machine machine = MachineCounters().machine();
    return { { QStringLiteral("Kestovan"), QStringLiteral("%1 (%2)").arg(version, build) },
             { QStringLiteral("macOS"), systemName(machine) },
             { QStringLiteral("Mac"), machineModel(machine) } };
}

QMap<QString, QString> fields(Kind kind, const QString& message, const QString& replyEmail, bool includeDetails,
                              const QList<QPair<QString, QString>>& details)
{
    QMap<QString, QString> map;
    map.insert(QStringLiteral("_subject"), QStringLiteral("Kestovan ") + title(kind));
    map.insert(QStringLiteral("type"), title(kind));
    map.insert(QStringLiteral("message"), trimmed(message));
    if (const QString email = trimmed(replyEmail); !email.isEmpty())
        map.insert(QStringLiteral("email"), email);
    if (includeDetails)
        for (const auto& [label, value] : details)
            map.insert(label.toLower(), value);
    return map;
}

std::optional<QUrl> draftURL(const QMap<QString, QString>& fields, const QString& address)
{
    // One plain address: nothing that could add recipients, headers or a query of its own.
    static const QRegularExpression plainAddress(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$"));
    if (!plainAddress.match(address).hasMatch())
        return std::nullopt;

    const QString subject = fields.value(QStringLiteral("_subject"), QStringLiteral("Kestovan Feedback"));
    QStringList lines;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) // QMap iterates in key order
        if (!field.key().startsWith(u'_') && field.key() != QStringLiteral("message"))
            lines.append(field.key() + QStringLiteral(": ") + field.value());
    const QString body = lines.join(u'\n') + QStringLiteral("\n\n") + fields.value(QStringLiteral("message"));

    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject="
        + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<SendError> send(Kind kind, const QString& message, const QString& replyEmail, bool includeDetails,
                              const std::function<bool(const QUrl&)>& open)
{
    const QMap<QString, QString> map = fields(kind, message, replyEmail, includeDetails, includeDetails ? systemDetails() : QList<QPair<QString, QString>>());
    const std::optional<QUrl> url = draftURL(map, supportAddress());
    if (!url)
        return SendError { SendError::Case::rejected, QCoreApplication::translate("Kestovan", "Kestovan couldn’t prepare the mail draft.") };
    const bool opened = open ? open(*url) : QDesktopServices::openUrl(*url);
    if (!opened)
        return SendError { SendError::Case::rejected, QCoreApplication::translate("Kestovan", "No mail app could open the draft. Set up a mail app and try again.") };
    return std::nullopt;
}

}
