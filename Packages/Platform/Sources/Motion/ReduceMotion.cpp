/*
 * Decides whether to cut motion from two desktop settings, either of which is enough. enabled()
 * answers from the override when one is set, otherwise from a shared future whose reading the
 * first caller, prefetch() or enabled() itself, starts on another thread. That thread runs
 * readSession(), which gathers both settings with read() and judges them with wanted(). The result
 * stays for the process, so a later change on the desktop goes unnoticed.
 */
#include "Motion/ReduceMotion.h"

#include "Tools/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStandardPaths>

#include <atomic>
#include <future>
#include <mutex>

namespace {

std::mutex reduceMotionMutex;
std::shared_future<bool> reduceMotionReading;
std::atomic<int> reduceMotionOverride = -1; // -1 none, 0 off, 1 on

std::shared_future<bool> startReduceMotionReading()
{
    // Checking and starting under one lock keeps two first callers from launching two readings;
    // the lock is released before enabled() waits on the returned copy.
    std::lock_guard lock(reduceMotionMutex);
    if (!reduceMotionReading.valid()) {
        reduceMotionReading = std::async(std::launch::async, &ReduceMotion::readSession).share();
    }
    return reduceMotionReading;
}

}

bool ReduceMotion::wanted(const Desktop& desktop)
{
    return (desktop.kdeAnimationFactor && *desktop.kdeAnimationFactor <= 0)
        || (desktop.gnomeAnimations && !*desktop.gnomeAnimations);
}

std::optional<double> ReduceMotion::kdeAnimationFactor(const QByteArray& kdeglobals)
{
    bool inKDEGroup = false;
    std::optional<double> factor;
    for (const QByteArray& raw : kdeglobals.split('\n')) {
        const QByteArray line = raw.trimmed();
        // Every header decides this anew, so a subgroup such as "[KDE][Sub]" ends the group.
        if (line.startsWith('[')) {
            // "[KDE][$i]" is the same group, locked by the administrator.
            inKDEGroup = line == "[KDE]" || line.startsWith("[KDE][$");
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inKDEGroup || equals < 0)
            continue;
        // Keys may carry flags ("AnimationDurationFactor[$i]").
        QByteArray key = line.left(equals).trimmed();
        if (const qsizetype flags = key.indexOf('['); flags >= 0)
            key = key.left(flags);
        if (key != "AnimationDurationFactor")
            continue;
        bool ok = false;
        const double value = line.mid(equals + 1).trimmed().toDouble(&ok);
        // A number that does not parse leaves the earlier one standing, and of several valid
        // entries the last wins.
        if (ok)
            factor = value;
    }
    return factor;
}

ReduceMotion::Desktop ReduceMotion::read(ToolRunner& tools, const QString& kdeglobalsPath)
{
    Desktop desktop;
    QFile kdeglobals(kdeglobalsPath);
    if (kdeglobals.open(QIODevice::ReadOnly))
        desktop.kdeAnimationFactor = kdeAnimationFactor(kdeglobals.readAll());
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const ToolRunner::Result result = tools.run(
        gsettings.isEmpty() ? QStringLiteral("gsettings") : gsettings,
        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")},
        std::chrono::seconds(3));
    const QByteArray answer = result.standardOutput.trimmed();
    // Any other answer leaves the setting absent, which wanted() takes as no wish for less motion.
    if (result.started && result.exitCode == 0 && (answer == "true" || answer == "false"))
        desktop.gnomeAnimations = answer == "true";
    return desktop;
}

bool ReduceMotion::readSession()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return wanted(read(ToolRunner::system(), QDir(config).filePath(QStringLiteral("kdeglobals"))));
}

void ReduceMotion::prefetch()
{
    startReduceMotionReading();
}

bool ReduceMotion::enabled()
{
    // Looked at first, so a set override starts no reading and waits for none.
    const int forced = reduceMotionOverride.load();
    if (forced >= 0)
        return forced == 1;
    return startReduceMotionReading().get();
}

void ReduceMotion::setOverride(std::optional<bool> value)
{
    reduceMotionOverride.store(value ? int(*value) : -1);
}
