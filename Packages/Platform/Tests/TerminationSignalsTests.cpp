// The signals that end a program, as the program sees them: a request to quit on the event
// loop, the rest of the same ending absorbed, and a later one that ends the process. Every case that ends a
// process, or could end this one when the code is wrong, runs in a child (a death test).

#include "Session/TerminationSignals.h"

#include "TestSupport/Waiting.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The handled signals at their default action for each test, as a session starts a program
// (a test runner may have some ignored), and what they were given back afterwards.
class TerminationSignalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        for (size_t i = 0; i < TerminationSignals::handledSignals.size(); ++i)
            ::sigaction(TerminationSignals::handledSignals[i], nullptr, &m_found[i]);
        for (int number : TerminationSignals::handledSignals)
            ::signal(number, SIG_DFL);
    }
    void TearDown() override
    {
        for (size_t i = 0; i < TerminationSignals::handledSignals.size(); ++i)
            ::sigaction(TerminationSignals::handledSignals[i], &m_found[i], nullptr);
    }

    static std::string name(int number) { return TerminationSignals::name(number).toStdString(); }

private:
    std::array<struct sigaction, TerminationSignals::handledSignals.size()> m_found {};
};

volatile std::sig_atomic_t ownHandlerRuns = 0;
void countingHandler(int) { ownHandlerRuns = ownHandlerRuns + 1; }

}

TEST_F(TerminationSignalsTest, EachSignalArrivesAsOneQuitRequestThroughTheEventLoop)
{
    for (int number : TerminationSignals::handledSignals) {
        SCOPED_TRACE(name(number));
        TerminationSignals handlers;
        ASSERT_TRUE(handlers.isInstalled());
        QSignalSpy requests(&handlers, &TerminationSignals::quitRequested);
        ASSERT_EQ(::raise(number), 0);
        // The handler only wrote to its pipe: nothing reached the program before the loop ran.
        EXPECT_EQ(requests.count(), 0);
        ASSERT_TRUE(Waiting::until([&] { return requests.count() == 1; }));
        EXPECT_EQ(requests.at(0).at(0).toInt(), number);
    }
}

TEST_F(TerminationSignalsTest, TheSignalsOfOneEndingNeverCutTheQuitShort)
{
    // Logout stops a session with SIGTERM and SIGHUP at once; a closing terminal sends SIGHUP
    // twice; a script repeats its kill. Each burst is one request, by the first signal.
    struct Case {
        std::vector<int> burst;
        bool loopRanBetween; // the first one's request reached the program before the rest came
    };
    for (const Case& c : { Case { { SIGTERM, SIGHUP }, false }, Case { { SIGHUP, SIGHUP }, false },
                           Case { { SIGTERM, SIGTERM }, false }, Case { { SIGHUP, SIGTERM }, true },
                           Case { { SIGTERM, SIGINT }, true }, Case { { SIGINT, SIGTERM, SIGHUP, SIGHUP }, true } }) {
        std::string trace;
        for (int number : c.burst)
            trace += TerminationSignals::name(number).toStdString() + " ";
        SCOPED_TRACE(trace + (c.loopRanBetween ? "with the loop between" : "at once"));
        EXPECT_EXIT(
            {
                TerminationSignals handlers;
                QSignalSpy requests(&handlers, &TerminationSignals::quitRequested);
                ::raise(c.burst.front());
                if (c.loopRanBetween && !Waiting::until([&] { return requests.count() == 1; }))
                    std::exit(2);
                for (size_t i = 1; i < c.burst.size(); ++i)
                    ::raise(c.burst[i]);
                // The quit goes on (the save): the program sees one request, by the first signal.
                if (!Waiting::until([&] { return requests.count() == 1; }))
                    std::exit(3);
                std::exit(requests.count() == 1 && requests.at(0).at(0).toInt() == c.burst.front() ? 0 : 4);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST_F(TerminationSignalsTest, ASignalPastThePatienceEndsTheProcessByThatSignal)
{
    // A person whose quit hangs: one more signal, once the save had its time, ends it.
    constexpr std::chrono::milliseconds patience { 100 };
    for (auto [first, second] : { std::pair { SIGTERM, SIGTERM }, std::pair { SIGHUP, SIGINT } }) {
        SCOPED_TRACE(TerminationSignals::name(first).toStdString() + " then " + TerminationSignals::name(second).toStdString());
        EXPECT_EXIT(
            {
                TerminationSignals handlers(patience);
                QSignalSpy requests(&handlers, &TerminationSignals::quitRequested);
                ::raise(first);
                if (!Waiting::until([&] { return requests.count() == 1; }))
                    std::exit(2);
                // Not a wait for an event: the patience has to have passed, however busy the machine.
                std::this_thread::sleep_for(patience * 2);
                ::raise(second);
                std::exit(0);
            },
            testing::KilledBySignal(second), "");
    }
}

TEST_F(TerminationSignalsTest, ASignalIgnoredWhenTheProgramStartedStaysIgnored)
{
    // SIGHUP as nohup starts a program; SIGINT as a non-interactive shell starts a background job
    // (`kestovan &` in a script).
    for (const int ignored : { SIGHUP, SIGINT }) {
        SCOPED_TRACE(::strsignal(ignored));
        EXPECT_EXIT(
            {
                ::signal(ignored, SIG_IGN);
                TerminationSignals handlers;
                QSignalSpy requests(&handlers, &TerminationSignals::quitRequested);
                ::raise(ignored);
                ::raise(SIGTERM);
                if (!Waiting::until([&] { return requests.count() == 1; }))
                    std::exit(2);
                struct sigaction now {};
                ::sigaction(ignored, nullptr, &now);
                // The ignored signal was raised first but never arrived: the request is SIGTERM's.
                std::exit(requests.at(0).at(0).toInt() == SIGTERM && now.sa_handler == SIG_IGN ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST_F(TerminationSignalsTest, OneObjectOwnsTheHandlersAndGivesBackWhatItFound)
{
    ::signal(SIGTERM, &countingHandler);
    {
        TerminationSignals owner;
        TerminationSignals another;
        EXPECT_TRUE(owner.isInstalled());
        EXPECT_FALSE(another.isInstalled());
    }
    struct sigaction now {};
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, &countingHandler);
    ::raise(SIGTERM);
    EXPECT_EQ(ownHandlerRuns, 1);

    // Free again for the next owner.
    TerminationSignals next;
    EXPECT_TRUE(next.isInstalled());
}
