#include "RunBenchmarks.h"
#include "WeatherRecordings.h"
#include "WidgetsPanel/Weather/Data/OpenMeteo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

QByteArray sevenDays()
{
    return WeatherRecordings::forecast("lisbon", QDate(2024, 6, 1));
}

// The recorded answer with its hourly arrays repeated until the body is about 1 MiB
// (34,800 hours: a little under the client's limit).
QByteArray aboutOneMebibyte()
{
    QJsonObject answer = QJsonDocument::fromJson(sevenDays()).object();
    const QJsonObject hourly = answer.value("hourly").toObject();
    const QDateTime start(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC);
    QJsonObject grown;
    for (const QString& key : hourly.keys()) {
        const QJsonArray recorded = hourly.value(key).toArray();
        QJsonArray values;
        for (int hour = 0; hour < 34800; ++hour)
            values.append(key == "time" ? QJsonValue(start.addSecs(3600LL * hour).toString("yyyy-MM-dd'T'HH:mm"))
                                        : recorded.at(hour % 168));
        grown.insert(key, values);
    }
    answer.insert("hourly", grown);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void decodeAndMap(benchmark::State& state, const QByteArray& body)
{
    state.counters["bytes"] = double(body.size());
    qsizetype hours = 0;
    for (auto _ : state) {
        const Decoded<OpenMeteo::Forecast> forecast = OpenMeteo::Forecast::decode(body);
        const WeatherData data = OpenMeteo::weather(*forecast, QStringLiteral("Lisbon"), Date{});
        hours = data.hourly.size();
        benchmark::DoNotOptimize(hours);
    }
    state.counters["hours"] = double(hours);
}

void BM_SevenDayAnswer(benchmark::State& state)
{
    decodeAndMap(state, sevenDays());
}
BENCHMARK(BM_SevenDayAnswer)->Unit(benchmark::kMicrosecond);

void BM_OneMebibyteAnswer(benchmark::State& state)
{
    static const QByteArray body = aboutOneMebibyte();
    decodeAndMap(state, body);
}
BENCHMARK(BM_OneMebibyteAnswer)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
