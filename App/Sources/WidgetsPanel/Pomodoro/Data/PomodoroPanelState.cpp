#include "WidgetsPanel/Pomodoro/Data/PomodoroPanelState.h"

#include "DesignSystem/Palette/HexColor.h"

#include <algorithm>
#include <cmath>

PomodoroPanelState::PomodoroPanelState(QObject* parent) : QObject(parent) {}

QObject* PomodoroPanelState::timerObject() const
{
    return m_timer.data();
}

void PomodoroPanelState::setTimer(QObject* timer)
{
    auto* engine = qobject_cast<PomodoroEngine*>(timer);
    if (engine == m_timer)
        return;
    if (m_timer)
        disconnect(m_timer, nullptr, this, nullptr);
    m_timer = engine;
    if (m_timer) {
        // Changes only, not the state found when the panel appears.
        m_wasRunning = m_timer->isRunning();
        connect(m_timer, &PomodoroEngine::endDateChanged, this, [this] {
            const bool running = m_timer->isRunning();
            if (running && !m_wasRunning)
                setEditing(false);
            m_wasRunning = running;
        });
        connect(m_timer, &PomodoroEngine::sessionChanged, this, [this] { setEditing(false); });
        connect(m_timer, &PomodoroEngine::customCategoryIdChanged, this, [this] { setEditing(false); });
    }
    emit changed();
}

void PomodoroPanelState::setEditing(bool editing)
{
    if (m_isEditing == editing)
        return;
    m_isEditing = editing;
    emit changed();
}

void PomodoroPanelState::setMinutes(int minutes)
{
    minutes = std::clamp(minutes, 0, 120);
    if (m_minutes == minutes)
        return;
    m_minutes = minutes;
    emit changed();
}

void PomodoroPanelState::setSeconds(int seconds)
{
    seconds = std::clamp(seconds, 0, 59);
    if (m_seconds == seconds)
        return;
    m_seconds = seconds;
    emit changed();
}

void PomodoroPanelState::setShowsListSettings(bool shows)
{
    if (shows)
        setEditing(false);
    if (m_showsListSettings == shows)
        return;
    m_showsListSettings = shows;
    emit changed();
}

void PomodoroPanelState::openEditor()
{
    if (!m_timer)
        return;
    const qint64 total = qint64(std::round(m_timer->remaining(Date{ m_timer->now() })));
    // Straight to the fields: the editor shows what the timer has, even beyond their range.
    m_minutes = int(total / 60);
    m_seconds = m_timer->usesSeconds() ? int(total - 60 * (total / 60)) : 0;
    m_isEditing = true;
    emit changed();
}

void PomodoroPanelState::applyEditor()
{
    if (!m_timer)
        return;
    const int total = 60 * m_minutes + (m_timer->usesSeconds() ? m_seconds : 0);
    if (total <= 0)
        return;
    m_timer->reset();
    m_timer->setDuration(total);
    setEditing(false);
}

void PomodoroPanelState::cancelEditor()
{
    setEditing(false);
}

PomodoroCustomCategory PomodoroPanelState::defaultDraft()
{
    return { QUuid::createUuid(), PomodoroEngine::tr("Custom Timer"), 25, QStringLiteral("#007AFF"),
             QStringLiteral("tag.fill") };
}

PomodoroCustomCategory& PomodoroPanelState::editableDraft()
{
    if (!m_draft)
        m_draft = defaultDraft();
    return *m_draft;
}

void PomodoroPanelState::beginCreateCustom()
{
    m_isEditing = false;
    m_isCreatingCustom = true;
    m_draft = defaultDraft();
    emit changed();
}

void PomodoroPanelState::beginEditCustom(const QString& customId)
{
    if (!m_timer)
        return;
    const QUuid id = QUuid::fromString(customId);
    for (const PomodoroCustomCategory& category : m_timer->customCategories())
        if (category.id == id) {
            m_isEditing = false;
            m_isCreatingCustom = false;
            m_draft = category;
            emit changed();
            return;
        }
}

void PomodoroPanelState::saveCustomDraft()
{
    if (!m_draft || !m_timer)
        return;
    PomodoroCustomCategory draft = *m_draft;
    const QString trimmed = draft.name.trimmed();
    draft.name = trimmed.isEmpty() ? PomodoroEngine::tr("Custom Timer") : trimmed;
    if (m_isCreatingCustom) {
        m_timer->addCustom(draft);
    } else {
        m_timer->updateCustom(draft);
        m_timer->selectCustom(draft.id);
    }
    cancelCustomDraft();
}

void PomodoroPanelState::deleteCustomDraft()
{
    if (m_draft && m_timer && !m_isCreatingCustom)
        m_timer->removeCustom(m_draft->id);
    cancelCustomDraft();
}

void PomodoroPanelState::cancelCustomDraft()
{
    m_draft.reset();
    m_isCreatingCustom = false;
    emit changed();
}

void PomodoroPanelState::openListSettings()
{
    setShowsListSettings(true);
}

QString PomodoroPanelState::draftName() const
{
    return m_draft ? m_draft->name : QString();
}

void PomodoroPanelState::setDraftName(const QString& name)
{
    if (m_draft && m_draft->name == name)
        return;
    editableDraft().name = name;
    emit changed();
}

int PomodoroPanelState::draftMinutes() const
{
    return m_draft ? m_draft->durationMinutes : 25;
}

void PomodoroPanelState::setDraftMinutes(int minutes)
{
    minutes = std::clamp(minutes, 1, 120);
    if (m_draft && m_draft->durationMinutes == minutes)
        return;
    editableDraft().durationMinutes = minutes;
    emit changed();
}

QColor PomodoroPanelState::draftColor() const
{
    return HexColor::color(m_draft ? m_draft->colorHex : QStringLiteral("#007AFF"));
}

void PomodoroPanelState::setDraftColor(const QColor& color)
{
    const QString hex = HexColor::hexString(color);
    if (m_draft && m_draft->colorHex == hex)
        return;
    editableDraft().colorHex = hex;
    emit changed();
}

QString PomodoroPanelState::draftIcon() const
{
    return m_draft ? m_draft->icon : QStringLiteral("tag.fill");
}

void PomodoroPanelState::setDraftIcon(const QString& icon)
{
    if (m_draft && m_draft->icon == icon)
        return;
    editableDraft().icon = icon;
    emit changed();
}

QString PomodoroPanelState::previewName() const
{
    const QString trimmed = draftName().trimmed();
    return trimmed.isEmpty() ? PomodoroEngine::tr("Custom Timer") : trimmed;
}

QString PomodoroPanelState::draftLengthText() const
{
    return PomodoroEngine::shortDuration(draftMinutes() * 60.0);
}

QString PomodoroPanelState::draftSubtitle() const
{
    return tr("%1m · custom").arg(draftMinutes());
}
