#pragma once

#include "Panel/FrameTicker.h"

#include <QPointer>

#include <memory>

// A ticker whose time the test sets; tick() stands in for one display refresh. All tickers
// made by one ManualTickers share its clock, so a test moves every animation at once.
class ManualTickers {
public:
    class Ticker final : public FrameTicker {
    public:
        explicit Ticker(ManualTickers& owner) : m_owner(owner) {}
        double now() const override { return m_owner.time; }
        void start() override { m_running = true; }
        void stop() override { m_running = false; }
        bool isRunning() const override { return m_running; }
        void refresh() { if (m_running) emit tick(); }

    private:
        ManualTickers& m_owner;
        bool m_running = false;
    };

    FrameTickerFactory factory()
    {
        return [this] {
            auto ticker = std::make_unique<Ticker>(*this);
            m_tickers.push_back(ticker.get());
            return ticker;
        };
    }

    // Sets the time and delivers one refresh to every running ticker.
    void refreshAt(double seconds)
    {
        time = seconds;
        for (const QPointer<Ticker>& ticker : m_tickers)
            if (ticker)
                ticker->refresh();
    }
    bool anyRunning() const
    {
        for (const QPointer<Ticker>& ticker : m_tickers)
            if (ticker && ticker->isRunning())
                return true;
        return false;
    }

    double time = 0;

private:
    std::vector<QPointer<Ticker>> m_tickers; // animators (and their tickers) come and go
};
