#include "WidgetsPanel/QuickToggles/DesktopQuickTogglesController.h"

#include "AppleEvents/AppleEventPermission.h"
#include "Concurrency/HandOff.h"
#include "Logging/Log.h"
#include "Scheduler/Scheduler.h"
#include "Workspace/Workspace.h"

#include <QMetaType>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QLoggingCategory& quickTogglesControllerLog()
{
    return Log::category(QStringLiteral("QuickToggles"));
}

// The switches as read on a worker.
struct QuickTogglesReadBack {
    bool darkMode = false;
    bool colorAdaptation = false;
    bool createDesktop = true;
    bool showAllFiles = false;
    // The switches this desktop cannot act on at all.
    QuickToggleSet unavailable;
};

const QString quickTogglesSystemEventsTarget = QStringLiteral("com.apple.systemevents");
const QString quickTogglesFinderTarget = QStringLiteral("com.apple.finder");

}

DesktopQuickTogglesController::DesktopQuickTogglesController(Environment environment, QObject* parent)
    : QuickTogglesController(parent)
    , m_toggles(std::move(environment.toggles))
    , m_permission(std::move(environment.permission))
    , m_scheduler(environment.scheduler)
{
    // Two at a time: a slow Trash never holds up reading the switches back.
    m_workers.setMaxThreadCount(2);
    // A change of the appearance made anywhere, the Dark Mode toggle included.
    connect(m_toggles.get(), &DesktopToggles::darkModeChanged, this, &DesktopQuickTogglesController::refresh);
}

DesktopQuickTogglesController::~DesktopQuickTogglesController() = default;

bool DesktopQuickTogglesController::finderBool(const QVariant& value, bool fallback)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0;
    case QMetaType::QString: {
        const QString text = value.toString().toLower();
        return text == QStringLiteral("1") || text == QStringLiteral("true") || text == QStringLiteral("yes");
    }
    default:
        return fallback;
    }
}

void DesktopQuickTogglesController::refresh()
{
    const quint64 generation = ++m_refreshGeneration;
    const std::shared_ptr<DesktopToggles> toggles = m_toggles;
    QFuture<QuickTogglesReadBack> read = QtConcurrent::run(&m_workers, [toggles] {
        QuickTogglesReadBack readBack;
        readBack.darkMode = toggles->isDarkMode();
        readBack.colorAdaptation = toggles->isColorAdaptationEnabled();
        readBack.createDesktop = finderBool(toggles->fileManagerPreference(DesktopToggles::createDesktopKey), true);
        readBack.showAllFiles = finderBool(toggles->fileManagerPreference(DesktopToggles::showAllFilesKey), false);
        // Without colour adaptation True Tone opens the display settings instead, where this
        // desktop has them; where it has neither, the tile can do nothing.
        readBack.unavailable.set(size_t(QuickToggle::trueTone),
                                 !toggles->isColorAdaptationUsable()
                                     && !Workspace::shared().canOpenSettings(QUrl(displaysPane)));
        readBack.unavailable.set(size_t(QuickToggle::hideDesktopIcons),
                                 !toggles->offersFileManagerPreference(DesktopToggles::createDesktopKey));
        return readBack;
    });
    handOff(read, this, [this, generation](const QuickTogglesReadBack& readBack) {
        if (generation != m_refreshGeneration)
            return; // a later read is under way
        QuickToggleSet active;
        active.set(size_t(QuickToggle::darkMode), readBack.darkMode);
        active.set(size_t(QuickToggle::trueTone), readBack.colorAdaptation);
        active.set(size_t(QuickToggle::keepAwake), m_keepAwakeActivity != nullptr);
        active.set(size_t(QuickToggle::hideDesktopIcons), !readBack.createDesktop);
        active.set(size_t(QuickToggle::showHiddenFiles), readBack.showAllFiles);
        setActive(active);
        if (readBack.unavailable != m_unavailable) {
            m_unavailable = readBack.unavailable;
            emit unavailableTogglesChanged();
        }
    });
}

void DesktopQuickTogglesController::perform(const QString& rawValue)
{
    if (const auto toggle = QuickToggles::fromRawValue(rawValue))
        perform(*toggle);
}

void DesktopQuickTogglesController::perform(QuickToggle toggle)
{
    if (m_busy.test(size_t(toggle)) || m_unavailable.test(size_t(toggle)))
        return;
    switch (toggle) {
    case QuickToggle::darkMode:
        runScript(toggle, quickTogglesSystemEventsTarget, [](DesktopToggles& toggles) { return toggles.flipDarkMode(); });
        break;
    case QuickToggle::trueTone:
        if (!m_toggles->toggleColorAdaptation()) {
            qCWarning(quickTogglesControllerLog()) << "trueTone failed: this display does not adapt its colours here";
            open(displaysPane);
        }
        refresh();
        break;
    case QuickToggle::keepAwake:
        toggleKeepAwake();
        break;
    case QuickToggle::hideDesktopIcons:
        flipFinderSetting(toggle, DesktopToggles::createDesktopKey, true);
        break;
    case QuickToggle::showHiddenFiles:
        flipFinderSetting(toggle, DesktopToggles::showAllFilesKey, false);
        break;
    case QuickToggle::screenSaver:
        startScreenSaver();
        break;
    case QuickToggle::lockScreen:
        lockScreen();
        break;
    case QuickToggle::emptyTrash:
        emptyTrashClicked();
        break;
    }
}

void DesktopQuickTogglesController::endKeepAwakeActivity()
{
    m_keepAwakeActivity.reset();
}

void DesktopQuickTogglesController::runScript(QuickToggle toggle, const QString& target, Work work)
{
    if (m_permission->determine(target, false) == AppleEventPermission::notPermitted) {
        open(automationPane);
        return;
    }
    setBusy(toggle, true);
    const std::shared_ptr<DesktopToggles> toggles = m_toggles;
    QFuture<DesktopToggles::Outcome> ran = QtConcurrent::run(&m_workers, [toggles, work] { return work(*toggles); });
    handOff(ran, this, [this, toggle](const DesktopToggles::Outcome& outcome) {
        if (!outcome.succeeded()) {
            logFailure(toggle, outcome);
            if (outcome.errorNumber == AppleEventPermission::notPermitted)
                open(automationPane);
        }
        setBusy(toggle, false);
        refresh();
    });
}

void DesktopQuickTogglesController::flipFinderSetting(QuickToggle toggle, const QString& key, bool fallback)
{
    setBusy(toggle, true);
    const std::shared_ptr<DesktopToggles> toggles = m_toggles;
    QFuture<DesktopToggles::Outcome> flipped = QtConcurrent::run(&m_workers, [toggles, key, fallback] {
        const bool value = !finderBool(toggles->fileManagerPreference(key), fallback);
        return toggles->setFileManagerPreference(key, value);
    });
    handOff(flipped, this, [this, toggle](const DesktopToggles::Outcome& outcome) {
        if (!outcome.succeeded())
            logFailure(toggle, outcome);
        setBusy(toggle, false);
        refresh();
    });
}

void DesktopQuickTogglesController::toggleKeepAwake()
{
    if (m_keepAwakeActivity) {
        m_keepAwakeActivity.reset();
    } else {
        m_keepAwakeActivity = m_toggles->beginKeepAwake(QStringLiteral("Keep Awake quick toggle"));
        KeepAwakeActivity* activity = m_keepAwakeActivity.get();
        connect(activity, &KeepAwakeActivity::unavailable, this, [this, activity](const QString& description) {
            qCWarning(quickTogglesControllerLog()).noquote() << "keepAwake failed:" << description;
            if (m_keepAwakeActivity.get() != activity)
                return;
            // It is emitting: let it finish before it goes.
            m_keepAwakeActivity.release()->deleteLater();
            refresh();
        });
    }
    refresh();
}

void DesktopQuickTogglesController::startScreenSaver()
{
    const std::shared_ptr<DesktopToggles> toggles = m_toggles;
    QFuture<DesktopToggles::Outcome> started = QtConcurrent::run(&m_workers, [toggles] { return toggles->startScreenSaver(); });
    handOff(started, this, [this](const DesktopToggles::Outcome& outcome) {
        if (!outcome.succeeded())
            logFailure(QuickToggle::screenSaver, outcome);
    });
}

void DesktopQuickTogglesController::lockScreen()
{
    const std::shared_ptr<DesktopToggles> toggles = m_toggles;
    QFuture<int> locked = QtConcurrent::run(&m_workers, [toggles] { return toggles->lockSession(); });
    handOff(locked, this, [this](int result) {
        if (result == 0)
            return;
        runScript(QuickToggle::lockScreen, quickTogglesSystemEventsTarget,
                  [](DesktopToggles& toggles) { return toggles.lockWithScreenSaver(); });
    });
}

void DesktopQuickTogglesController::emptyTrashClicked()
{
    if (m_confirming) {
        m_confirmTask.reset();
        setConfirming(false);
        runScript(QuickToggle::emptyTrash, quickTogglesFinderTarget, [](DesktopToggles& toggles) { return toggles.emptyTrash(); });
        return;
    }
    setConfirming(true);
    // Replacing the handle cancels an earlier window; the controller owns it, so a call
    // never outlives the controller.
    m_confirmTask = m_scheduler.after(confirmationSeconds, [this] {
        if (m_confirming)
            setConfirming(false);
    });
}

void DesktopQuickTogglesController::setActive(QuickToggleSet active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeTogglesChanged();
}

void DesktopQuickTogglesController::setBusy(QuickToggle toggle, bool busy)
{
    if (m_busy.test(size_t(toggle)) == busy)
        return;
    m_busy.set(size_t(toggle), busy);
    emit busyTogglesChanged();
}

void DesktopQuickTogglesController::setConfirming(bool confirming)
{
    if (confirming == m_confirming)
        return;
    m_confirming = confirming;
    emit isConfirmingEmptyTrashChanged();
}

void DesktopQuickTogglesController::logFailure(QuickToggle toggle, const DesktopToggles::Outcome& outcome) const
{
    QString line = QStringLiteral("%1 failed: %2").arg(QuickToggles::rawValue(toggle)).arg(outcome.errorNumber);
    if (!outcome.description.isEmpty())
        line += QStringLiteral(" (%1)").arg(outcome.description);
    qCWarning(quickTogglesControllerLog()).noquote() << line;
}

void DesktopQuickTogglesController::open(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (parsed.isValid())
        Workspace::shared().openURL(parsed);
}
