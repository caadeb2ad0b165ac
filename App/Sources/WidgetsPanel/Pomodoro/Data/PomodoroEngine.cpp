#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"

#include "Clock/CalendarMath.h"
#include "Clock/Clock.h"
#include "DesignSystem/Palette/HexColor.h"
#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "Scheduler/Scheduler.h"
#include "Sounds/NotificationSounds.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QLoggingCategory& pomodoroLog()
{
    return Log::category(QStringLiteral("Pomodoro"));
}

QString customTimerTitle()
{
    return PomodoroEngine::tr("Custom Timer");
}

// Half away from zero, as the durations and texts round. Bounded first (nothing, NaN
// included, becomes more than about 31 million years): a double out of qint64's range
// cannot be converted to it.
qint64 roundedSeconds(double seconds)
{
    constexpr double bound = 1e15;
    if (std::isnan(seconds))
        return 0;
    return qint64(std::round(std::clamp(seconds, -bound, bound)));
}

}

double PomodoroEngine::storedDuration(std::optional<double> stored, PomodoroSession session)
{
    // Text, zero or less is the default; a positive length counts as stored up to the
    // longest the editor sets (120 minutes), so a damaged value never draws as garbage.
    if (!stored || !(*stored > 0))
        return PomodoroSessions::defaultDuration(session);
    return std::min(*stored, maximumDuration);
}

QString PomodoroEngine::durationKey(PomodoroSession session)
{
    return QStringLiteral("pomodoro.duration.") + PomodoroSessions::rawValue(session);
}

PomodoroEngine::PomodoroEngine(UserDefaults& defaults, const Clock& clock, Scheduler& scheduler,
                               std::function<void()> chime, QObject* parent)
    : m_defaults(defaults), m_clock(clock), m_scheduler(scheduler), m_chime(std::move(chime))
{
    setParent(parent);
    for (PomodoroSession session : PomodoroSessions::all()) {
        m_durations.insert(session, storedDuration(m_defaults.doubleValue(durationKey(session)), session));
    }
    m_completedCount = int(std::clamp<qint64>(m_defaults.integerValue(QLatin1String(completedCountKey)).value_or(0),
                                              0, std::numeric_limits<int>::max() - 1));
    if (const auto day = m_defaults.doubleValue(QLatin1String(completedDayKey)))
        m_completedDay = Date{ *day };
    loadList();
}

PomodoroEngine::~PomodoroEngine() = default;

std::unique_ptr<PomodoroEngine> PomodoroEngine::makeStandard(UserDefaults& defaults)
{
    // The event alerts' "Glass" chime; without an audio output it says so once and stays silent.
    return std::make_unique<PomodoroEngine>(defaults, Clock::system(), Scheduler::system(),
                                            [] { NotificationSounds::shared().playAlertSound(); });
}

// MARK: stored state

void PomodoroEngine::setSession(PomodoroSession session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
    emit changed();
}

void PomodoroEngine::setCustomCategoryId(std::optional<QUuid> id)
{
    if (m_customCategoryId == id)
        return;
    m_customCategoryId = id;
    emit customCategoryIdChanged();
    emit changed();
}

void PomodoroEngine::setFocusTarget(std::optional<PomodoroFocusTarget> target)
{
    if (m_focusTarget == target)
        return;
    m_focusTarget = std::move(target);
    emit focusTargetChanged();
    emit changed();
}

void PomodoroEngine::setEndDate(std::optional<Date> date)
{
    if (m_endDate == date)
        return;
    m_endDate = date;
    emit endDateChanged();
    emit changed();
}

void PomodoroEngine::setPausedRemaining(std::optional<double> seconds)
{
    if (m_pausedRemaining == seconds)
        return;
    m_pausedRemaining = seconds;
    emit changed();
}

void PomodoroEngine::setAwaitingNext(bool awaiting)
{
    if (m_isAwaitingNext == awaiting)
        return;
    m_isAwaitingNext = awaiting;
    emit isAwaitingNextChanged();
    emit changed();
}

void PomodoroEngine::setNextSession(std::optional<PomodoroSession> session)
{
    if (m_nextSession == session)
        return;
    m_nextSession = session;
    emit nextSessionChanged();
    emit changed();
}

// MARK: derived values

std::optional<PomodoroCustomCategory> PomodoroEngine::custom(const QUuid& id) const
{
    for (const PomodoroCustomCategory& category : m_customCategories)
        if (category.id == id)
            return category;
    return std::nullopt;
}

std::optional<PomodoroCustomCategory> PomodoroEngine::activeCustom() const
{
    return m_customCategoryId ? custom(*m_customCategoryId) : std::nullopt;
}

bool PomodoroEngine::isBreakSession() const
{
    return !activeCustom() && PomodoroSessions::isBreak(m_session);
}

bool PomodoroEngine::usesSeconds() const
{
    return !activeCustom() && m_session == PomodoroSession::quick;
}

int PomodoroEngine::sessionsToday() const
{
    if (!m_completedDay)
        return 0;
    const QTimeZone zone = CalendarMath::userZone();
    return CalendarMath::dayOf(*m_completedDay, zone) == CalendarMath::dayOf(m_clock.now(), zone) ? m_completedCount : 0;
}

QColor PomodoroEngine::displayColor() const
{
    if (const auto active = activeCustom())
        return HexColor::color(active->colorHex);
    return PomodoroSessions::color(m_session);
}

QString PomodoroEngine::displaySymbol() const
{
    if (const auto active = activeCustom())
        return active->icon;
    return PomodoroSessions::symbol(m_session);
}

QString PomodoroEngine::displayTitle() const
{
    if (const auto active = activeCustom())
        return active->name;
    return PomodoroSessions::title(m_session);
}

QString PomodoroEngine::completionHeadline() const
{
    return tr("%1 complete!").arg(displayTitle());
}

QString PomodoroEngine::completionSubheadline() const
{
    if (m_nextSession == PomodoroSession::work)
        return tr("Ready to focus again?");
    if (m_nextSession == PomodoroSession::longBreak)
        return tr("Time for a long break");
    return tr("Time for a short break");
}

QString PomodoroEngine::nextSessionButtonTitle() const
{
    return tr("Start %1").arg(PomodoroSessions::title(m_nextSession.value_or(PomodoroSession::shortBreak)));
}

QColor PomodoroEngine::nextSessionColor() const
{
    return PomodoroSessions::color(m_nextSession.value_or(PomodoroSession::shortBreak));
}

QString PomodoroEngine::statusText() const
{
    const bool running = isRunning();
    if (m_focusTarget && (running || isPaused() || m_isAwaitingNext))
        return m_focusTarget->title;
    if (running)
        return isBreakSession() ? tr("On a break") : tr("Running");
    if (isPaused())
        return tr("Paused");
    // Beside the completion card "Ready to focus" would contradict it: the timer has ended.
    if (m_isAwaitingNext)
        return tr("Finished");
    return isBreakSession() ? tr("Ready for a break") : tr("Ready to focus");
}

QString PomodoroEngine::todayText() const
{
    return tr("%1 today").arg(sessionsToday());
}

QString PomodoroEngine::sessionsTodayText() const
{
    return tr("%n sessions today", nullptr, int(sessionsToday()));
}

double PomodoroEngine::duration(PomodoroSession session) const
{
    return m_durations.value(session, PomodoroSessions::defaultDuration(session));
}

double PomodoroEngine::fullDuration() const
{
    if (const auto active = activeCustom())
        return active->durationMinutes * 60.0;
    return duration(m_session);
}

// MARK: running

void PomodoroEngine::select(PomodoroSession session)
{
    reset();
    setCustomCategoryId(std::nullopt);
    setSession(session);
}

void PomodoroEngine::selectCustom(const QUuid& id)
{
    if (!custom(id))
        return;
    reset();
    setCustomCategoryId(id);
    setSession(PomodoroSession::work);
}

void PomodoroEngine::start()
{
    if (isRunning())
        return;
    const double seconds = m_pausedRemaining.value_or(fullDuration());
    const Date end = m_clock.now().addingSeconds(seconds);
    cancelCompletion();
    setEndDate(end);
    setPausedRemaining(std::nullopt);
    setAwaitingNext(false);
    setNextSession(std::nullopt);
    // Ends when the wall clock reaches the end date the countdown shows, whether the clock
    // is set meanwhile or the machine sleeps; the handle cancels it with the engine.
    m_completion = m_scheduler.at(end, [this] { complete(); });
}

void PomodoroEngine::pause()
{
    if (!m_endDate)
        return;
    const double left = std::max(m_endDate->secondsSince(m_clock.now()), 0.0);
    cancelCompletion();
    setPausedRemaining(left);
    setEndDate(std::nullopt);
}

void PomodoroEngine::toggle()
{
    if (isRunning())
        pause();
    else
        start();
}

void PomodoroEngine::reset()
{
    cancelCompletion();
    setEndDate(std::nullopt);
    setPausedRemaining(std::nullopt);
    setAwaitingNext(false);
    setNextSession(std::nullopt);
}

void PomodoroEngine::repeatSession()
{
    reset();
    start();
}

void PomodoroEngine::skip()
{
    complete();
}

void PomodoroEngine::dismissCompletion()
{
    if (!m_nextSession) {
        setAwaitingNext(false);
        return;
    }
    select(*m_nextSession);
}

void PomodoroEngine::cancelCompletion()
{
    m_completion.reset();
}

void PomodoroEngine::complete()
{
    cancelCompletion();
    setEndDate(std::nullopt);
    setPausedRemaining(std::nullopt);
    setAwaitingNext(true);
    if (m_chime)
        m_chime();
    PomodoroSession next = PomodoroSession::work;
    if (isBreakSession()) {
        const QList<PomodoroSession> visible = visibleBuiltinSessions();
        if (!visible.contains(PomodoroSession::work) && !visible.isEmpty())
            next = visible.first();
    } else {
        recordFinishedFocusSession();
        next = preferredBreak();
    }
    setNextSession(next);
}

void PomodoroEngine::recordFinishedFocusSession()
{
    m_completedCount = std::min(sessionsToday(), std::numeric_limits<int>::max() - 1) + 1;
    m_completedDay = m_clock.now();
    m_defaults.setValue(QLatin1String(completedCountKey), m_completedCount);
    m_defaults.setValue(QLatin1String(completedDayKey), m_completedDay->secondsSinceReferenceDate);
    emit changed();
}

PomodoroSession PomodoroEngine::preferredBreak() const
{
    const PomodoroSession preferred = sessionsToday() % 4 == 0 ? PomodoroSession::longBreak : PomodoroSession::shortBreak;
    const PomodoroSession other = preferred == PomodoroSession::longBreak ? PomodoroSession::shortBreak : PomodoroSession::longBreak;
    const QList<PomodoroSession> visible = visibleBuiltinSessions();
    if (visible.contains(preferred))
        return preferred;
    return visible.contains(other) ? other : preferred;
}

void PomodoroEngine::setDuration(double seconds)
{
    double value = std::clamp(seconds, minimumDuration, maximumDuration);
    if (std::isnan(seconds))
        value = 60;
    if (!usesSeconds())
        value = double(roundedSeconds(value / 60)) * 60;
    if (const auto active = activeCustom()) {
        const int minutes = std::max(1, int(roundedSeconds(value / 60)));
        for (PomodoroCustomCategory& category : m_customCategories)
            if (category.id == active->id)
                category.durationMinutes = minutes;
        emit listChanged();
        emit changed();
        persistCategories();
    } else {
        const bool differs = m_durations.value(m_session) != value;
        m_durations.insert(m_session, value);
        m_defaults.setValue(durationKey(m_session), value);
        if (differs)
            emit changed();
    }
    if (!isRunning())
        setPausedRemaining(std::nullopt);
}

void PomodoroEngine::cycle(int step)
{
    const QList<PomodoroSession> visible = visibleBuiltinSessions();
    if (visible.isEmpty())
        return;
    const qsizetype count = visible.size();
    qsizetype base = step > 0 ? -1 : 0;
    if (!m_customCategoryId && visible.contains(m_session))
        base = visible.indexOf(m_session);
    const qsizetype index = (((base + step) % count) + count) % count;
    select(visible[index]);
}

double PomodoroEngine::remaining(Date at) const
{
    if (m_endDate)
        return std::max(m_endDate->secondsSince(at), 0.0);
    if (m_pausedRemaining)
        return *m_pausedRemaining;
    return fullDuration();
}

double PomodoroEngine::progress(Date at) const
{
    if (m_isAwaitingNext)
        return 1;
    const double total = fullDuration();
    if (!(total > 0))
        return 0;
    return std::clamp((total - remaining(at)) / total, 0.0, 1.0);
}

QString PomodoroEngine::format(double seconds)
{
    const qint64 whole = roundedSeconds(std::max(seconds, 0.0));
    return QString::asprintf("%02lld:%02lld", whole / 60, whole % 60);
}

QString PomodoroEngine::shortDuration(double seconds)
{
    const qint64 whole = roundedSeconds(seconds);
    const qint64 minutes = whole / 60, rest = whole % 60;
    if (rest < 1)
        return tr("%1m").arg(minutes);
    return tr("%1m %2s").arg(minutes).arg(rest);
}

double PomodoroEngine::now() const
{
    return m_clock.now().secondsSinceReferenceDate;
}

// MARK: the timer list

void PomodoroEngine::loadList()
{
    // Kept as JSON text; a value of another type reads as absent.
    if (const auto stored = m_defaults.stringValue(QLatin1String(customCategoriesKey))) {
        const PomodoroTimerList::DecodedCategories decoded = PomodoroTimerList::decodeCategories(stored->toUtf8());
        m_customCategories = decoded.categories;
        if (decoded.lostSomething()) {
            m_unreadCategories = stored->toUtf8();
            qCWarning(pomodoroLog()).nospace() << "could not read " << (decoded.unreadable ? "the" : "some of the")
                                               << " stored custom timers (" << decoded.skipped
                                               << " skipped); the stored value is kept aside at the next change";
        }
    }
    m_hiddenItemIDs.clear();
    for (const QString& id : m_defaults.stringListValue(QLatin1String(hiddenItemsKey)).value_or(QStringList()))
        m_hiddenItemIDs.insert(id);
    const auto order = m_defaults.stringValue(QLatin1String(listOrderKey));
    m_listOrder = PomodoroTimerList::normalizedOrder(order ? PomodoroTimerList::decodeOrder(order->toUtf8())
                                                           : QList<PomodoroListItem>(),
                                                     m_customCategories);
}

void PomodoroEngine::persistCategories()
{
    if (!m_unreadCategories.isEmpty()) {
        // What could not be read is kept once, beside the preferences, before it is replaced.
        const QString folder = m_defaults.filePath().isEmpty() ? Paths::applicationSupport()
                                                               : QFileInfo(m_defaults.filePath()).absolutePath();
        const QString aside = Paths::unusedAsidePath(Paths::join(folder, QStringLiteral("pomodoro.customCategories.json")),
                                                     QStringLiteral("unreadable"));
        // As private as the preferences they come from; the folder is made if not yet on disk.
        if (const FileReplacement::Failure failure = FileReplacement::replacePrivate(aside, m_unreadCategories))
            qCWarning(pomodoroLog()) << "could not keep the stored custom timers that could not be read:"
                                     << FileReplacement::describe(failure);
        else
            qCWarning(pomodoroLog()) << "kept the stored custom timers that could not be read as"
                                     << QFileInfo(aside).fileName();
        m_unreadCategories.clear();
    }
    m_defaults.setValue(QLatin1String(customCategoriesKey),
                        QString::fromUtf8(PomodoroTimerList::encodeCategories(m_customCategories)));
}

void PomodoroEngine::persistOrder()
{
    const QList<PomodoroListItem> normalized = PomodoroTimerList::normalizedOrder(m_listOrder, m_customCategories);
    if (normalized != m_listOrder) {
        m_listOrder = normalized;
        emit listChanged();
        emit changed();
    }
    m_defaults.setValue(QLatin1String(listOrderKey), QString::fromUtf8(PomodoroTimerList::encodeOrder(m_listOrder)));
}

void PomodoroEngine::persistHidden()
{
    QSet<QString> ids;
    for (const PomodoroListItem& item : m_listOrder)
        ids.insert(item.id());
    const QSet<QString> kept = m_hiddenItemIDs & ids;
    if (kept != m_hiddenItemIDs) {
        m_hiddenItemIDs = kept;
        emit listChanged();
        emit changed();
    }
    QStringList stored(m_hiddenItemIDs.begin(), m_hiddenItemIDs.end());
    stored.sort();
    m_defaults.setValue(QLatin1String(hiddenItemsKey), stored);
}

void PomodoroEngine::appendToOrder(const PomodoroListItem& item)
{
    if (m_listOrder.contains(item))
        return;
    m_listOrder.append(item);
    emit listChanged();
    emit changed();
    persistOrder();
}

bool PomodoroEngine::isValidListItem(const PomodoroListItem& item) const
{
    return item.isBuiltin() || custom(item.customId()).has_value();
}

QList<PomodoroListItem> PomodoroEngine::visibleListItems() const
{
    QList<PomodoroListItem> visible;
    for (const PomodoroListItem& item : m_listOrder)
        if (!m_hiddenItemIDs.contains(item.id()) && isValidListItem(item))
            visible.append(item);
    return visible;
}

QList<PomodoroSession> PomodoroEngine::visibleBuiltinSessions() const
{
    QList<PomodoroSession> sessions;
    for (const PomodoroListItem& item : visibleListItems())
        if (item.isBuiltin())
            sessions.append(item.session());
    return sessions;
}

QString PomodoroEngine::title(const PomodoroListItem& item) const
{
    if (item.isBuiltin())
        return PomodoroSessions::title(item.session());
    const auto category = custom(item.customId());
    return category ? category->name : customTimerTitle();
}

QString PomodoroEngine::symbol(const PomodoroListItem& item) const
{
    if (item.isBuiltin())
        return PomodoroSessions::symbol(item.session());
    const auto category = custom(item.customId());
    return category ? category->icon : QStringLiteral("tag.fill");
}

QColor PomodoroEngine::color(const PomodoroListItem& item) const
{
    if (item.isBuiltin())
        return PomodoroSessions::color(item.session());
    const auto category = custom(item.customId());
    return HexColor::color(category ? category->colorHex : QStringLiteral("#007AFF"));
}

double PomodoroEngine::duration(const PomodoroListItem& item) const
{
    if (item.isBuiltin())
        return duration(item.session());
    const auto category = custom(item.customId());
    return category ? category->durationMinutes * 60.0 : 1500;
}

bool PomodoroEngine::isSelected(const PomodoroListItem& item) const
{
    if (item.isBuiltin())
        return !m_customCategoryId && m_session == item.session();
    return m_customCategoryId == item.customId();
}

void PomodoroEngine::selectFirstVisible()
{
    const QList<PomodoroListItem> visible = visibleListItems();
    if (visible.isEmpty())
        select(PomodoroSession::work);
    else if (visible.first().isBuiltin())
        select(visible.first().session());
    else
        selectCustom(visible.first().customId());
}

namespace {

PomodoroCustomCategory validated(PomodoroCustomCategory category, bool trimName)
{
    category.durationMinutes = std::clamp(category.durationMinutes, 1, 120);
    const QString trimmed = category.name.trimmed();
    if (trimmed.isEmpty())
        category.name = customTimerTitle();
    else if (trimName)
        category.name = trimmed;
    if (!PomodoroCustomCategory::icons().contains(category.icon))
        category.icon = QStringLiteral("tag.fill");
    return category;
}

}

PomodoroCustomCategory PomodoroEngine::addCustom(PomodoroCustomCategory category)
{
    const PomodoroCustomCategory stored = validated(std::move(category), false);
    m_customCategories.append(stored);
    emit listChanged();
    emit changed();
    persistCategories();
    appendToOrder(PomodoroListItem::custom(stored.id));
    selectCustom(stored.id);
    return stored;
}

void PomodoroEngine::updateCustom(PomodoroCustomCategory category)
{
    const auto index = std::find_if(m_customCategories.begin(), m_customCategories.end(),
                                    [&](const PomodoroCustomCategory& c) { return c.id == category.id; });
    if (index == m_customCategories.end())
        return;
    const PomodoroCustomCategory stored = validated(std::move(category), true);
    if (*index != stored) {
        *index = stored;
        emit listChanged();
        emit changed();
    }
    persistCategories();
    if (m_customCategoryId == stored.id && !isRunning())
        setPausedRemaining(std::nullopt);
}

void PomodoroEngine::removeCustom(const QUuid& id)
{
    const auto removed = m_customCategories.removeIf([&](const PomodoroCustomCategory& c) { return c.id == id; });
    persistCategories();
    const PomodoroListItem item = PomodoroListItem::custom(id);
    const auto unlisted = m_listOrder.removeAll(item);
    const bool unhidden = m_hiddenItemIDs.remove(item.id());
    if (removed || unlisted || unhidden) {
        emit listChanged();
        emit changed();
    }
    persistOrder();
    persistHidden();
    if (m_customCategoryId == id)
        selectFirstVisible();
}

void PomodoroEngine::setHidden(bool hidden, const PomodoroListItem& item)
{
    if (!isValidListItem(item))
        return;
    if (hidden) {
        const bool anotherVisible = std::any_of(m_listOrder.begin(), m_listOrder.end(), [&](const PomodoroListItem& other) {
            return other != item && !m_hiddenItemIDs.contains(other.id()) && isValidListItem(other);
        });
        if (!anotherVisible)
            return; // the last visible timer stays
        if (!m_hiddenItemIDs.contains(item.id())) {
            m_hiddenItemIDs.insert(item.id());
            emit listChanged();
            emit changed();
        }
        if (isSelected(item))
            selectFirstVisible();
    } else if (m_hiddenItemIDs.remove(item.id())) {
        emit listChanged();
        emit changed();
    }
    persistHidden();
}

void PomodoroEngine::moveListItems(const QList<int>& offsets, int destination)
{
    const QList<PomodoroListItem> order = PomodoroTimerList::moved(m_listOrder, offsets, destination);
    if (order != m_listOrder) {
        m_listOrder = order;
        emit listChanged();
        emit changed();
    }
    persistOrder();
}

// MARK: for the views

QString PomodoroEngine::customCategoryIdText() const
{
    return m_customCategoryId ? m_customCategoryId->toString(QUuid::WithoutBraces).toUpper() : QString();
}

QString PomodoroEngine::nextSessionRawValue() const
{
    return m_nextSession ? PomodoroSessions::rawValue(*m_nextSession) : QString();
}

QVariantMap PomodoroEngine::focusTargetMap() const
{
    if (!m_focusTarget)
        return {};
    return { { "id", m_focusTarget->id },
             { "title", m_focusTarget->title },
             { "subtitle", m_focusTarget->subtitle },
             { "color", m_focusTarget->color } };
}

QVariantMap PomodoroEngine::row(const PomodoroListItem& item) const
{
    const double length = duration(item);
    return { { "id", item.id() },
             { "title", title(item) },
             { "symbol", symbol(item) },
             { "color", color(item) },
             { "duration", length },
             { "lengthText", shortDuration(length) },
             { "isCustom", !item.isBuiltin() },
             { "isSelected", isSelected(item) } };
}

QVariantList PomodoroEngine::visibleRows() const
{
    QVariantList rows;
    for (const PomodoroListItem& item : visibleListItems())
        rows.append(row(item));
    return rows;
}

QVariantList PomodoroEngine::settingsRows() const
{
    const bool severalVisible = visibleListItems().size() > 1;
    QVariantList rows;
    for (const PomodoroListItem& item : m_listOrder) {
        QVariantMap entry = row(item);
        const bool hidden = m_hiddenItemIDs.contains(item.id());
        entry.insert("isHidden", hidden);
        entry.insert("canHide", severalVisible || hidden);
        rows.append(entry);
    }
    return rows;
}

void PomodoroEngine::selectSession(const QString& rawValue)
{
    if (const auto session = PomodoroSessions::fromRawValue(rawValue))
        select(*session);
}

void PomodoroEngine::selectCustomId(const QString& id)
{
    const QUuid uuid = QUuid::fromString(id);
    if (!uuid.isNull())
        selectCustom(uuid);
}

void PomodoroEngine::selectItem(const QString& itemId)
{
    const auto item = PomodoroListItem::fromId(itemId);
    if (!item)
        return;
    if (item->isBuiltin())
        select(item->session());
    else
        selectCustom(item->customId());
}

void PomodoroEngine::removeCustomId(const QString& id)
{
    const QUuid uuid = QUuid::fromString(id);
    if (!uuid.isNull())
        removeCustom(uuid);
}

void PomodoroEngine::setHiddenId(bool hidden, const QString& itemId)
{
    if (const auto item = PomodoroListItem::fromId(itemId))
        setHidden(hidden, *item);
}

void PomodoroEngine::toggleHiddenId(const QString& itemId)
{
    setHiddenId(!m_hiddenItemIDs.contains(itemId), itemId);
}

void PomodoroEngine::moveListItem(int from, int to)
{
    moveListItems({ from }, to);
}
