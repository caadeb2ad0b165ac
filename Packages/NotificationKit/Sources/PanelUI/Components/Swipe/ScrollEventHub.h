#pragma once

#include "PanelUI/Components/Swipe/Scroll.h"
#include "PanelUI/Components/Swipe/ScrollPhaseTranslator.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// The application's one scroll-wheel monitor: every wheel event is offered, as scroll
// records, to the registered monitors in order of registration; the first that consumes it
// swallows it (later monitors and the views underneath never see it).
class ScrollEventHub final : public QObject {
    Q_OBJECT

public:
    using Monitor = std::function<bool(const Scroll&)>;

    // Installed on the application the first time it is asked for.
    static ScrollEventHub& shared();
    // Removes a monitor from the shared hub, if the hub still exists (at exit it may not).
    static void removeSharedMonitor(int token);

    int addMonitor(Monitor monitor);
    void removeMonitor(int token);

    // Offers the records to the monitors; whether one consumed any of them.
    bool dispatch(const QList<Scroll>& scrolls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScrollEventHub(QObject* parent = nullptr);

    struct Entry {
        int token;
        Monitor monitor;
    };
    std::vector<Entry> m_monitors;
    int m_nextToken = 1;
    ScrollPhaseTranslator m_translator;
    QTimer m_quietTimer;
};
