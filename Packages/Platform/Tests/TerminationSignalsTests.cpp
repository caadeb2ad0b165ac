// The signals that end a program, as the program sees them: a request to quit on the event
// loop, and a second one during the quit that ends the process. Every case that ends a
// process, or could end this one when the code is wrong, runs in a child (a death test).

#include "Session/TerminationSignals.h"

#include "TestSupport/Waiting.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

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

    static std::string name(int number) { return std::string("SIG") + ::sigabbrev_np(number); }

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

TEST_F(TerminationSignalsTest, ASecondSignalDuringTheQuitEndsTheProcessByThatSignal)
{
    struct Case {
        int first;
        int second;
        bool loopRanBetween; // the first one's request reached the program before the second came
    };
    for (const Case& c : { Case { SIGTERM, SIGTERM, true }, Case { SIGHUP, SIGTERM, true },
                           Case { SIGTERM, SIGINT, true }, Case { SIGTERM, SIGTERM, false } }) {
        SCOPED_TRACE(name(c.first) + " then " + name(c.second) + (c.loopRanBetween ? "" : " at once"));
        EXPECT_EXIT(
            {
                TerminationSignals handlers;
                bool requested = false;
                QObject::connect(&handlers, &TerminationSignals::quitRequested, [&] { requested = true; });
                ::raise(c.first);
                if (c.loopRanBetween && !Waiting::until([&] { return requested; }))
                    std::exit(2);
                // The quit is under way (a long save, a window that will not close): one more.
                ::raise(c.second);
                std::exit(0);
            },
            testing::KilledBySignal(c.second), "");
    }
}

TEST_F(TerminationSignalsTest, ASignalIgnoredWhenTheProgramStartedStaysIgnored)
{
    EXPECT_EXIT(
        {
            ::signal(SIGHUP, SIG_IGN); // as nohup starts a program
            TerminationSignals handlers;
            QSignalSpy requests(&handlers, &TerminationSignals::quitRequested);
            ::raise(SIGHUP);
            ::raise(SIGTERM);
            if (!Waiting::until([&] { return requests.count() == 1; }))
                std::exit(2);
            struct sigaction now {};
            ::sigaction(SIGHUP, nullptr, &now);
            // The pipe holds the signals in order: SIGTERM came first, so SIGHUP never arrived.
            std::exit(requests.at(0).at(0).toInt() == SIGTERM && now.sa_handler == SIG_IGN ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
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
