#include "WidgetsPanel/Music/NowPlaying/NowPlayingAdapter.h"

#include "Logging/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <cmath>
#include <limits>

namespace {

const QLoggingCategory& nowPlayingAdapterLog()
{
    return Log::category(QStringLiteral("NowPlaying"));
}

}

const std::optional<NowPlayingAdapter>& NowPlayingAdapter::bundled()
{
    static const std::optional<NowPlayingAdapter> adapter = []() -> std::optional<NowPlayingAdapter> {
        if (!QCoreApplication::instance())
            return std::nullopt;
        const QFileInfo tool(QCoreApplication::applicationDirPath() + QStringLiteral("/kestovan-nowplaying"));
        if (!tool.isFile() || !tool.isExecutable()) {
            // Looked up once, so said once.
            qCWarning(nowPlayingAdapterLog) << "The now-playing tool is missing:" << tool.absoluteFilePath()
                                            << "- the Music card shows no track";
            return std::nullopt;
        }
        return NowPlayingAdapter{tool.absoluteFilePath()};
    }();
    return adapter;
}

QStringList NowPlayingAdapter::seekArguments(double seconds)
{
    const double microseconds = std::trunc(seconds * 1e6);
    qint64 whole = 0;
    if (microseconds >= 9223372036854775807.0)
        whole = std::numeric_limits<qint64>::max();
    else if (microseconds > 0) // NaN and negatives stay 0
        whole = qint64(microseconds);
    return {QStringLiteral("seek"), QString::number(whole)};
}

void NowPlayingAdapter::run(const QStringList& arguments) const
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}
