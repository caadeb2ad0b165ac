#include "WidgetsPanel/System/SystemDetailSampler.h"

#include "WidgetsPanel/System/SystemTexts.h"

#include <QtConcurrent/QtConcurrentRun>

SystemDetailSampler::SystemDetailSampler(SystemDetailSampling::Environment environment,
                                         std::chrono::milliseconds firstFire, std::chrono::milliseconds interval,
                                         QObject* parent)
    : SystemDetailProvider(parent)
    , m_sampling(std::make_shared<SystemDetailSampling>(std::move(environment)))
    , m_firstFire(firstFire)
    , m_interval(interval)
{
    m_worker.setMaxThreadCount(1); // one reading at a time, in the order asked
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.setInterval(m_interval);
        requestSample();
    });
    connect(&m_sampleWatcher, &QFutureWatcher<SystemDetail>::finished, this, [this] {
        ++m_samplesTaken;
        if (m_requestGeneration == m_generation && m_sampleWatcher.future().resultCount() > 0)
            apply(m_sampleWatcher.result());
        if (std::exchange(m_samplePending, false) && m_timer.isActive())
            requestSample();
    });
    connect(&m_machineWatcher, &QFutureWatcher<MachineInfo>::finished, this, [this] {
        if (m_machineWatcher.future().resultCount() == 0)
            return;
        const MachineInfo machine = m_machineWatcher.result();
        if (m_machine != machine) {
            m_machine = machine;
            emit machineChanged();
        }
    });
}

SystemDetailSampler::~SystemDetailSampler()
{
    m_worker.waitForDone();
}

void SystemDetailSampler::start()
{
    if (m_timer.isActive())
        return;
    if (!m_machine && !m_machineWatcher.isRunning())
        m_machineWatcher.setFuture(QtConcurrent::run(&m_worker, [sampling = m_sampling] { return sampling->machineInfo(); }));
    requestSample();
    m_timer.start(m_firstFire);
}

void SystemDetailSampler::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    ++m_generation; // a reading still running belongs to the stopped run
    m_samplePending = false;
    // The worker runs one task at a time, so the reset comes after any reading in flight.
    (void)QtConcurrent::run(&m_worker, [sampling = m_sampling] { sampling->reset(); });
}

void SystemDetailSampler::requestSample()
{
    if (m_sampleWatcher.isRunning()) {
        // A reading of a stopped run is still going: this run's first one follows it.
        m_samplePending = m_requestGeneration != m_generation;
        return;
    }
    m_requestGeneration = m_generation;
    m_sampleWatcher.setFuture(
        QtConcurrent::run(&m_worker, [sampling = m_sampling, base = m_detail] { return sampling->sample(base); }));
}

void SystemDetailSampler::apply(const SystemDetail& detail)
{
    if (detail == m_detail)
        return;
    m_detail = detail;
    ++m_revision;
    emit detailChanged();
}

QString SystemDetailSampler::subtitle() const
{
    return SystemTexts::headerSubtitle(m_machine);
}

QVariantList SystemDetailSampler::coreLoads() const
{
    QVariantList list;
    for (const double load : m_detail.coreLoads)
        list.append(QVariantMap{ { QStringLiteral("load"), load }, { QStringLiteral("alarm"), SystemTexts::isAlarm(load) } });
    return list;
}

QString SystemDetailSampler::loadText() const
{
    return m_detail.loadAverage ? SystemTexts::loadText(*m_detail.loadAverage) : QString();
}

QVariantList SystemDetailSampler::topApps() const
{
    const double scale = SystemTexts::appBarScale(m_detail.topApps);
    QVariantList list;
    for (const auto& app : m_detail.topApps)
        list.append(QVariantMap{ { QStringLiteral("id"), app.id },
                                 { QStringLiteral("name"), app.name },
                                 { QStringLiteral("bundleID"), app.bundleID.value_or(QString()) },
                                 { QStringLiteral("percentText"), SystemTexts::appPercent(app.percent) },
                                 { QStringLiteral("fraction"), std::clamp(app.percent / scale, 0.0, 1.0) } });
    return list;
}
