#pragma once

#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"

#include <QObject>
#include <QPointer>

// The pomodoro detail panel's own state and its editing operations: the header's duration
// editor (minutes, and seconds for the quick timer), the custom-timer draft that the
// custom-timer editor changes, and which page shows. Nothing reaches the engine before
// Apply or Save. The duration editor closes when a session starts running, or the selected
// session or custom timer changes.
class PomodoroPanelState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* timer READ timerObject WRITE setTimer NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY changed)
    Q_PROPERTY(bool showsListSettings READ showsListSettings WRITE setShowsListSettings NOTIFY changed)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY changed)
    Q_PROPERTY(bool isCreatingCustom READ isCreatingCustom NOTIFY changed)
    // The draft's fields, for the custom-timer editor.
    Q_PROPERTY(QString draftName READ draftName WRITE setDraftName NOTIFY changed)
    Q_PROPERTY(int draftMinutes READ draftMinutes WRITE setDraftMinutes NOTIFY changed)
    Q_PROPERTY(QColor draftColor READ draftColor WRITE setDraftColor NOTIFY changed)
    Q_PROPERTY(QString draftIcon READ draftIcon WRITE setDraftIcon NOTIFY changed)
    Q_PROPERTY(QString previewName READ previewName NOTIFY changed)
    Q_PROPERTY(QString draftLengthText READ draftLengthText NOTIFY changed)
    Q_PROPERTY(QString draftSubtitle READ draftSubtitle NOTIFY changed)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)

public:
    explicit PomodoroPanelState(QObject* parent = nullptr);

    QObject* timerObject() const;
    void setTimer(QObject* timer);
    bool isEditing() const { return m_isEditing; }
    int minutes() const { return m_minutes; }
    // 0 to 120; beyond a bound gives the bound.
    void setMinutes(int minutes);
    int seconds() const { return m_seconds; }
    // 0 to 59.
    void setSeconds(int seconds);
    bool showsListSettings() const { return m_showsListSettings; }
    void setShowsListSettings(bool shows);
    bool hasDraft() const { return m_draft.has_value(); }
    bool isCreatingCustom() const { return m_isCreatingCustom; }
    std::optional<PomodoroCustomCategory> draft() const { return m_draft; }
    QString draftName() const;
    void setDraftName(const QString& name);
    int draftMinutes() const;
    // 1 to 120.
    void setDraftMinutes(int minutes);
    QColor draftColor() const;
    // Stored as "#RRGGBB" in upper case.
    void setDraftColor(const QColor& color);
    QString draftIcon() const;
    void setDraftIcon(const QString& icon);
    QString previewName() const;
    QString draftLengthText() const;
    QString draftSubtitle() const;
    QStringList icons() const { return PomodoroCustomCategory::icons(); }

    // The header's Edit button: loads the time left (seconds only for the quick timer).
    Q_INVOKABLE void openEditor();
    // Apply: a positive total resets the timer and sets its duration; zero changes nothing.
    Q_INVOKABLE void applyEditor();
    Q_INVOKABLE void cancelEditor();
    // The arrows of a duration field.
    Q_INVOKABLE void stepMinutes(int step) { setMinutes(m_minutes + step); }
    Q_INVOKABLE void stepSeconds(int step) { setSeconds(m_seconds + step); }
    Q_INVOKABLE void stepDraftMinutes(int step) { setDraftMinutes(draftMinutes() + step); }
    Q_INVOKABLE void beginCreateCustom();
    Q_INVOKABLE void beginEditCustom(const QString& customId);
    Q_INVOKABLE void saveCustomDraft();
    Q_INVOKABLE void deleteCustomDraft();
    Q_INVOKABLE void cancelCustomDraft();
    // The list settings button.
    Q_INVOKABLE void openListSettings();

signals:
    void changed();

private:
    void setEditing(bool editing);
    PomodoroCustomCategory& editableDraft();
    static PomodoroCustomCategory defaultDraft();

    QPointer<PomodoroEngine> m_timer;
    bool m_isEditing = false;
    int m_minutes = 25;
    int m_seconds = 0;
    std::optional<PomodoroCustomCategory> m_draft;
    bool m_isCreatingCustom = false;
    bool m_showsListSettings = false;
    bool m_wasRunning = false;
};
