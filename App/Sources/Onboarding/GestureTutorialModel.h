#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The swipes the gesture tutorial teaches, in the order they must be done.
enum class GestureTutorialStep { openNotifications, closeNotifications, openWidgets, closeWidgets };

namespace GestureTutorialSteps {
QString rawValue(GestureTutorialStep step);
QString title(GestureTutorialStep step);
QString instruction(GestureTutorialStep step);
}

// The steps of one showing of the tutorial and those already done. A swipe counts only for
// the step the user is on, so the steps are done in list order. GUI thread only.
class GestureTutorialModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList steps READ stepRows NOTIFY changed)
    Q_PROPERTY(QString current READ currentRaw NOTIFY changed)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY changed)
    Q_PROPERTY(QString currentInstruction READ currentInstruction NOTIFY changed)
    Q_PROPERTY(bool isDone READ isDone NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)

public:
    explicit GestureTutorialModel(bool includesWidgets, QObject* parent = nullptr);

    QList<GestureTutorialStep> steps() const { return m_steps; }
    QSet<GestureTutorialStep> completed() const { return m_completed; }
    std::optional<GestureTutorialStep> current() const;
    // Marks `step` done when it is the current one; anything else changes nothing.
    void record(GestureTutorialStep step);

    QVariantList stepRows() const;
    QString currentRaw() const;
    QString currentTitle() const;
    QString currentInstruction() const;
    bool isDone() const { return !current(); }
    QString counterText() const;

signals:
    void changed();

private:
    QList<GestureTutorialStep> m_steps;
    QSet<GestureTutorialStep> m_completed;
};

// The looping drawing of a step: two finger dots glide over a small trackpad while a small
// panel slides into or out of a small screen, every 2.2 s. Everything is a function of the
// time (seconds since 1 January 2001), so nothing is kept between frames.
namespace GestureDemoMath {

constexpr double loopSeconds = 2.2;

struct Motion {
    double presence = 0; // the fingers' visibility, 0…1
    double progress = 0; // the swipe's travel, 0…1
};

double phase(double secondsSinceReferenceDate);
Motion motion(double phase);
// The panel's slide as the screen shows it (1 − progress for the closing steps).
double screenProgress(GestureTutorialStep step, double progress);
// The panel's left edge on a screen `screenWidth` wide (its width 0.3 of the screen).
double panelX(GestureTutorialStep step, double screenWidth, double screenProgress);
// The fingers' centre on a pad `padWidth` wide.
double fingerX(GestureTutorialStep step, double padWidth, double progress);
bool showsEdgeGlow(GestureTutorialStep step);
bool isWidgetsStep(GestureTutorialStep step);

}
