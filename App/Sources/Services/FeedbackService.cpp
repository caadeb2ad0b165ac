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

QString firmwareText(const char* key)
{
    QFile file(QStringLiteral("/sys/class/dmi/id/") + QLatin1String(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).simplified();
}

// "LENOVO 20XW0055GE, 11th Gen Intel(R) Core(TM) i7-1165G7 @ 2.80GHz ×8": the maker and
// product only where the firmware names them (not in a container), the processor and its
// number of logical processors always.
QString machineText(const MachineCounters::Machine& machine)
{
    QStringList parts;
    const QString vendor = firmwareText("sys_vendor");
    if (const QString product = firmwareText("product_name"); !product.isEmpty())
        parts.append(vendor.isEmpty() || product.startsWith(vendor, Qt::CaseInsensitive) ? product : vendor + u' ' + product);
    if (machine.chip != machine.modelIdentifier && !machine.chip.isEmpty())
        parts.append(machine.chip);
    QString text = parts.join(QStringLiteral(", "));
    // The logical processors as "×16": read alike in every language of the settings page.
    if (machine.cores > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QChar(0x00D7) + QString::number(machine.cores);
    return orUnknown(text);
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

QList<SystemDetail> systemDetails()
{
    const QString version = orUnknown(programVersion());
    const QString build = orUnknown(buildNumber());
    const MachineCounters::Machine machine = MachineCounters().machine();
    const QString kernel = machine.osBuild.isEmpty() ? QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() : machine.osBuild;
    return { { QStringLiteral("kestovan"), QStringLiteral("Kestovan %1 (%2)").arg(version, build) },
             { QStringLiteral("system"), systemName(machine) },
             { QStringLiteral("kernel"), orUnknown(kernel.trimmed()) },
             { QStringLiteral("machine"), machineText(machine) } };
}

QMap<QString, QString> fields(Kind kind, const QString& message, const QString& replyEmail, bool includeDetails,
                              const QList<SystemDetail>& details)
{
    QMap<QString, QString> map;
    map.insert(QStringLiteral("_subject"), QStringLiteral("Kestovan ") + title(kind));
    map.insert(QStringLiteral("type"), title(kind));
    map.insert(QStringLiteral("message"), trimmed(message));
    if (const QString email = trimmed(replyEmail); !email.isEmpty())
        map.insert(QStringLiteral("email"), email);
    if (includeDetails)
        for (const SystemDetail& detail : details)
            map.insert(detail.field, detail.text);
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
    const QMap<QString, QString> map = fields(kind, message, replyEmail, includeDetails, includeDetails ? systemDetails() : QList<SystemDetail>());
    const std::optional<QUrl> url = draftURL(map, supportAddress());
    if (!url)
        return SendError { SendError::Case::rejected, QCoreApplication::translate("Kestovan", "Kestovan couldn’t prepare the mail draft.") };
    const bool opened = open ? open(*url) : QDesktopServices::openUrl(*url);
    if (!opened)
        return SendError { SendError::Case::rejected, QCoreApplication::translate("Kestovan", "No mail app could open the draft. Set up a mail app and try again.") };
    return std::nullopt;
}

}
