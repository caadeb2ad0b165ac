// What one sample of the System card and one of the system detail panel cost.
// "SummarySample" reads this machine's processor ticks, memory and start-up volume.
// "DetailSample/Fixture" reads a fixture /proc of 300 processes in 30 app scopes (every
// process busy, so every one is grouped and named); "DetailSample/Machine" this machine.

#include "RunBenchmarks.h"
#include "WidgetsPanel/System/SystemDetailSampling.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

// 300 processes; each call adds CPU time to every one of them.
class FixtureMachine {
public:
    FixtureMachine()
    {
        QByteArray stat = "cpu 1000 0 1000 8000 0 0 0 0\n";
        for (int core = 0; core < 8; ++core)
            stat += "cpu" + QByteArray::number(core) + " 125 0 125 1000 0 0 0 0\n";
        writeFile(m_dir.filePath("proc/stat"), stat);
        writeFile(m_dir.filePath("proc/meminfo"), "MemTotal: 16000000 kB\nMemAvailable: 8000000 kB\nAnonPages: 4000000 kB\n");
        writeFile(m_dir.filePath("proc/loadavg"), "1.00 1.00 1.00 1/300 1\n");
        writeFile(m_dir.filePath("proc/uptime"), "1000.0 100.0\n");
        for (int scope = 0; scope < 30; ++scope) {
            QByteArray procs;
            for (int i = 0; i < 10; ++i)
                procs += QByteArray::number(1000 + scope * 10 + i) + '\n';
            writeFile(m_dir.filePath(QStringLiteral("sys/fs/cgroup/user.slice/app-%1.scope/cgroup.procs").arg(scope)), procs);
        }
        advance();
    }
    QString root() const { return m_dir.path(); }
    void advance()
    {
        m_ticks += 10;
        for (int pid = 1000; pid < 1300; ++pid) {
            const QString folder = m_dir.filePath(QStringLiteral("proc/%1/").arg(pid));
            writeFile(folder + "stat", QByteArray::number(pid) + " (worker) S 1 1 1 0 -1 0 0 0 0 0 " + QByteArray::number(m_ticks)
                                           + " 0 0 0 20 0 1 0 " + QByteArray::number(pid) + " 1000 10\n");
            writeFile(folder + "comm", "worker\n");
            writeFile(folder + "cgroup", "0::/user.slice/app-" + QByteArray::number((pid - 1000) / 10) + ".scope\n");
        }
    }

private:
    QTemporaryDir m_dir;
    quint64 m_ticks = 0;
};

void SummarySample(benchmark::State& state)
{
    SystemSummarySampler sampler(MachineCounters(), std::chrono::hours(1), std::chrono::hours(1));
    for (auto _ : state)
        sampler.sample();
}
BENCHMARK(SummarySample)->Unit(benchmark::kMicrosecond);

void DetailSampleFixture(benchmark::State& state)
{
    FixtureMachine machine;
    qint64 now = 0;
    SystemDetailSampling sampling({ MachineCounters(machine.root()), ProcessTable(machine.root()), [&] { return now; }, {}, 1e7 });
    SystemDetail detail = sampling.sample({});
    for (auto _ : state) {
        state.PauseTiming();
        machine.advance();
        now += 2'000'000'000;
        state.ResumeTiming();
        detail = sampling.sample(detail);
    }
    state.counters["topApps"] = double(detail.topApps.size());
}
BENCHMARK(DetailSampleFixture)->Name("DetailSample/Fixture")->Unit(benchmark::kMillisecond);

void DetailSampleMachine(benchmark::State& state)
{
    SystemDetailSampling sampling({ MachineCounters(), ProcessTable(), &monotonicNanoseconds, {} });
    SystemDetail detail = sampling.sample({});
    for (auto _ : state)
        detail = sampling.sample(detail);
}
BENCHMARK(DetailSampleMachine)->Name("DetailSample/Machine")->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
