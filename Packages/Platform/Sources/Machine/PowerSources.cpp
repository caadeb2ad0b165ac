#include "Machine/PowerSources.h"

#include "Machine/MachineFiles.h"

#include <QDir>

PowerSources::PowerSources(QString root)
    : m_root(std::move(root))
{
}

QList<QVariantMap> PowerSources::descriptions() const
{
    QList<QVariantMap> list;
    const QDir supplies(QDir(m_root).filePath(QStringLiteral("sys/class/power_supply")));
    for (const QString& name : supplies.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString folder = supplies.filePath(name) + QLatin1Char('/');
        const QByteArray type = MachineFiles::firstLine(folder + QStringLiteral("type")).value_or(QByteArray());
        if (MachineFiles::firstLine(folder + QStringLiteral("scope")).value_or(QByteArray()) == "Device")
            continue;
        QVariantMap description{ { QStringLiteral("Name"), name },
                                 { QStringLiteral("Type"), type == "Battery" ? QStringLiteral("InternalBattery")
                                                                             : QString::fromUtf8(type) } };
        for (const char* kind : { "energy", "charge" }) {
            const auto now = MachineFiles::readNumber(folder + QLatin1String(kind) + QStringLiteral("_now"));
            const auto full = MachineFiles::readNumber(folder + QLatin1String(kind) + QStringLiteral("_full"));
            if (now && full) {
                description.insert(QStringLiteral("Current Capacity"), *now);
                description.insert(QStringLiteral("Max Capacity"), *full);
                break;
            }
        }
        if (const auto status = MachineFiles::firstLine(folder + QStringLiteral("status")))
            description.insert(QStringLiteral("Is Charging"), *status == "Charging");
        list.append(description);
    }
    return list;
}
