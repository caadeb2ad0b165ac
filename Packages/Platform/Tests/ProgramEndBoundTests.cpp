// The program's end as one bounded whole: a GUI thread that never gets to its save (a display
// that does not answer) still has what needs no GUI thread saved within the bound and the process
// ended with status 0; an end whose save is done runs no teardown after it; a signal at any
// moment of the end is absorbed. Each case ends a child process (a death test).

#include "Session/OffThreadSave.h"
#include "Session/ProgramEnd.h"
#include "Session/SaveAtExit.h"
#include "Session/TerminationSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <vector>
#include <algorithm>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Catches a hang only: a passing child ends within the bound.
constexpr qint64 hangLimitMs = 60000;

class ProgramEndBoundTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Makes `fd` the writing end of a pipe that is full and that nobody reads: a write to it
// blocks. Ends the process with status 2 where no pipe can be had.
void becomeAFullPipeNobodyReads(int fd)
{
    int full[2];
    if (::pipe2(full, O_NONBLOCK | O_CLOEXEC) != 0)
        std::exit(2);
    const char filler[4096] = {};
    while (::write(full[1], filler, sizeof filler) > 0) {
    }
    ::fcntl(full[1], F_SETFL, 0);
    ::dup2(full[1], fd);
}

// A static made before the end, as the program's are: its destructor is the teardown.
struct TornDown {
    ~TornDown() { std::fprintf(stderr, "static teardown\n"); }
};

[[noreturn]] void stuckForever()
{
    for (;;)
        std::this_thread::sleep_for(1s);
}

}

TEST_F(ProgramEndBoundTest, AGuiThreadThatNeverSavesHasTheOffThreadSavesRunAndTheProcessEndedWithinTheBound)
{
    QElapsedTimer ended;
    ended.start();
    EXPECT_EXIT(
        {
            ProgramEnd::watch([] { std::fprintf(stderr, "last write\n"); });
            OffThreadSave note([] { std::fprintf(stderr, "note saved\n"); });
            OffThreadSave layout([] { std::fprintf(stderr, "layout saved\n"); });
            ProgramEnd::begin();
            stuckForever();
        },
        testing::ExitedWithCode(0), testing::ContainsRegex("note saved\n(.|\n)*layout saved\n(.|\n)*last write"));
    // Not before the bound: the GUI thread had all of it.
    EXPECT_GE(ended.elapsed(), ProgramEnd::bound.count());
    EXPECT_LT(ended.elapsed(), hangLimitMs);
}

// A GUI thread still getting on at the bound is not cut short: it reaches its own save, and
// nothing is saved without it. Getting on is being at work (laying out a long paste that came
// just before the signal) or waiting inside its own writes (its writer thread's fsync on a
// slow disk, an encoding on another thread).
TEST_F(ProgramEndBoundTest, AGuiThreadGettingOnPastTheBoundReachesItsOwnSave)
{
    const struct {
        const char* name;
        void (*pastTheBound)();
    } cases[] = {
        { "at work",
          [] {
              QElapsedTimer working;
              working.start();
              volatile std::uint64_t sum = 0;
              while (working.elapsed() < ProgramEnd::bound.count() + 1000)
                  sum = sum + 1;
          } },
        { "waiting on its own writes",
          [] {
              const ProgramEnd::OwnWrites writing;
              std::thread([] { std::this_thread::sleep_for(ProgramEnd::bound + 1s); }).join();
          } },
    };
    for (const auto& gettingOn : cases) {
        SCOPED_TRACE(gettingOn.name);
        EXPECT_EXIT(
            {
                ProgramEnd::watch([] { std::fprintf(stderr, "last write\n"); });
                OffThreadSave note([] { std::fprintf(stderr, "note saved without the GUI thread\n"); });
                ProgramEnd::begin();
                gettingOn.pastTheBound();
                std::fprintf(stderr, "the GUI thread saved\n");
                ProgramEnd::finish();
            },
            testing::ExitedWithCode(0),
            testing::AllOf(testing::HasSubstr("the GUI thread saved"), testing::Not(testing::HasSubstr("without the GUI thread")),
                           testing::Not(testing::HasSubstr("last write"))));
    }
}

// Slow writes of its own take no time from the steps after them: a step that then waits (for the
// calendar store's answer, say) still has what was left of the bound, and the watch does not
// take over meanwhile.
TEST_F(ProgramEndBoundTest, TheTimeOfTheGuiThreadsOwnWritesMovesTheBoundForTheStepsAfterThem)
{
    EXPECT_EXIT(
        {
            ProgramEnd::watch([] { std::fprintf(stderr, "last write\n"); });
            OffThreadSave note([] { std::fprintf(stderr, "note saved without the GUI thread\n"); });
            ProgramEnd::begin();
            {
                const ProgramEnd::OwnWrites writing;
                std::thread([] { std::this_thread::sleep_for(1s); }).join();
            }
            const QDeadlineTimer step = ProgramEnd::stepsDeadline(60s);
            if (step.remainingTime() < (ProgramEnd::bound - ProgramEnd::reserve - 400ms).count())
                std::exit(2);
            // The step waits out its deadline, as one whose answer does not come.
            std::this_thread::sleep_for(std::chrono::milliseconds(step.remainingTime()));
            std::fprintf(stderr, "the GUI thread saved\n");
            ProgramEnd::finish();
        },
        testing::ExitedWithCode(0),
        testing::AllOf(testing::HasSubstr("the GUI thread saved"), testing::Not(testing::HasSubstr("without the GUI thread"))));
}

// A signal after the patience ends the program at once however the GUI thread is held (here:
// still working, which would have it wait for the longer bound), but what needs no GUI thread
// is saved first, and the process then ends with status 0. Sent while the bound runs (a short
// patience) and while a working GUI thread has its longer time (the program's patience); and
// with saves that do not finish: the signal ends the process once their time is up.
TEST_F(ProgramEndBoundTest, ASignalPastThePatienceSavesWhatNeedsNoGuiThreadAndEndsTheProgram)
{
    const struct {
        const char* when;
        std::chrono::milliseconds patience;
        bool savesHang;
    } cases[] = { { "while the bound runs", 200ms, false },
                  { "while a working GUI thread has longer", TerminationSignals::defaultPatience, false },
                  { "with saves that never finish", 200ms, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        const std::function<bool(int)> ending = c.savesHang ? std::function<bool(int)>(testing::KilledBySignal(SIGTERM))
                                                            : std::function<bool(int)>(testing::ExitedWithCode(0));
        EXPECT_EXIT(
            {
                ProgramEnd::watch([&c] {
                    std::fprintf(stderr, "last write\n");
                    if (c.savesHang)
                        stuckForever();
                });
                OffThreadSave note([] { std::fprintf(stderr, "note saved\n"); });
                TerminationSignals handlers(c.patience);
                ::raise(SIGTERM);
                QElapsedTimer working;
                working.start();
                bool again = false;
                volatile std::uint64_t sum = 0;
                while (working.elapsed() < hangLimitMs) {
                    sum = sum + 1;
                    if (!again && working.elapsed() > (c.patience + 200ms).count()) {
                        again = true;
                        ::raise(SIGTERM);
                    }
                }
                std::exit(7);
            },
            ending, testing::ContainsRegex("note saved\n(.|\n)*last write"));
    }
}

// The standard error is a pipe nobody reads, and the GUI thread waits in a write to it for good
// (as its log of the signal does): the watch thread still saves and ends the process.
TEST_F(ProgramEndBoundTest, AStandardErrorNobodyReadsHoldsNeitherTheSavesWithoutTheGuiThreadNorTheEnd)
{
    EXPECT_EXIT(
        {
            // A child that hangs ends by this alarm, not the test.
            ::alarm(unsigned(hangLimitMs / 3000));
            // What the test reads, beside the stream the program writes to.
            static const int toTheTest = ::dup(STDERR_FILENO);
            ProgramEnd::watch([] { [[maybe_unused]] const ssize_t written = ::write(toTheTest, "last write\n", 11); });
            becomeAFullPipeNobodyReads(STDERR_FILENO);
            ProgramEnd::begin();
            qWarning("the end began");
            stuckForever();
        },
        testing::ExitedWithCode(0), testing::HasSubstr("last write"));
}

// The save is done, but the standard output is a pipe nobody reads, full, and holds what the
// end flushes into it: the process still ends, with the status given.
TEST_F(ProgramEndBoundTest, AFlushThatCannotGoOutHoldsNoFinishedEnd)
{
    EXPECT_EXIT(
        {
            ::alarm(unsigned(hangLimitMs / 3000));
            ProgramEnd::watch({});
            becomeAFullPipeNobodyReads(STDOUT_FILENO);
            static char buffer[8192];
            std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
            std::printf("the last words of the program\n");
            ProgramEnd::begin();
            ProgramEnd::finish(3);
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(ProgramEndBoundTest, AnEndWhoseSaveIsDoneEndsThereWithoutTeardownOrTheSavesWithoutTheGuiThread)
{
    EXPECT_EXIT(
        {
            static TornDown earlier;
            ProgramEnd::watch([] { std::fprintf(stderr, "last write\n"); });
            OffThreadSave note([] { std::fprintf(stderr, "note saved\n"); });
            ProgramEnd::begin();
            std::fprintf(stderr, "the GUI thread saved\n");
            ProgramEnd::finish();
        },
        testing::ExitedWithCode(0),
        testing::AllOf(testing::HasSubstr("the GUI thread saved"), testing::Not(testing::HasSubstr("static teardown")),
                       testing::Not(testing::HasSubstr("note saved")), testing::Not(testing::HasSubstr("last write"))));
}

// Another thread ends the process with exit() while the quit's save runs (a library's exit(), the
// display lost on a render thread): it waits for the save, and the owner, once saved, ends the
// process there. No static teardown runs, on either thread.
TEST_F(ProgramEndBoundTest, AnExitOnAnotherThreadDuringTheQuitsSaveRunsNoTeardownBesideIt)
{
    EXPECT_EXIT(
        {
            static TornDown earlier;
            SaveAtExit save([] {
                std::thread([] { std::exit(1); }).detach();
                // The other thread is inside exit() meanwhile, waiting for this save.
                std::this_thread::sleep_for(300ms);
                std::fprintf(stderr, "saved\n");
            });
            save.saveNow();
            ProgramEnd::finish();
        },
        testing::ExitedWithCode(0), testing::AllOf(testing::HasSubstr("saved"), testing::Not(testing::HasSubstr("static teardown"))));
}

TEST_F(ProgramEndBoundTest, TheStepsOfAnEndTakeTheirBoundsFromItsBeginning)
{
    EXPECT_EXIT(
        {
            ProgramEnd::watch({});
            // Before the end (a save the session manager asks for): a step's own limit.
            if (ProgramEnd::stepsDeadline(60s).remainingTime() < 50000)
                std::exit(2);
            ProgramEnd::begin();
            std::this_thread::sleep_for(300ms);
            // A step that would allow itself more gets what is left of the end's bound.
            const qint64 left = ProgramEnd::stepsDeadline(60s).remainingTime();
            if (left > (ProgramEnd::bound - ProgramEnd::reserve - 300ms).count())
                std::exit(3);
            // A shorter own limit stays.
            if (ProgramEnd::stepsDeadline(10ms).remainingTime() > 10)
                std::exit(4);
            // Begun once: a later beginning moves nothing.
            ProgramEnd::begin();
            if (ProgramEnd::stepsDeadline(60s).remainingTime() > left)
                std::exit(5);
            ProgramEnd::finish();
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ProgramEndBoundTest, ASignalBeginsTheEndAndSignalsUntilTheProcessIsGoneAreAbsorbed)
{
    // SIGTERM every 5 ms while the GUI thread, stuck, never reads the first: the end still
    // comes from the bound, by the first signal, with status 0.
    EXPECT_EXIT(
        {
            ProgramEnd::watch([] { std::fprintf(stderr, "last write\n"); });
            OffThreadSave note([] { std::fprintf(stderr, "note saved\n"); });
            TerminationSignals handlers;
            for (;;) {
                ::raise(SIGTERM);
                std::this_thread::sleep_for(5ms);
            }
        },
        testing::ExitedWithCode(0), testing::ContainsRegex("note saved\n(.|\n)*last write"));
}

// The end says that what was typed is saved only when the saves without the GUI thread wrote
// it, and ends with status 0 only then: a save that could not write its file (notSaved()) or
// that never finishes (a disk that does not take the write) is said plainly, with status 1, and
// the latter holds the end no longer than its own bound. The GUI thread never gets to its save.
TEST_F(ProgramEndBoundTest, TheEndSaysItSavedWithoutTheGuiThreadOnlyWhenItDid)
{
    const struct {
        const char* name;
        void (*lastWrite)();
        int status;
        const char* said;
    } cases[] = {
        { "written", [] { std::fprintf(stderr, "last write\n"); }, 0, "what was typed is saved without the GUI thread" },
        { "not written", [] { ProgramEnd::notSaved(); }, 1, "what was typed could not be saved without the GUI thread" },
        { "never finished", [] { stuckForever(); }, 1, "the saves without the GUI thread did not finish: what was typed is not saved" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                // A child that does not end within the bounds ends by this alarm, not the test.
                ::alarm(unsigned((ProgramEnd::bound + ProgramEnd::lastSavesBound).count() / 1000 + 5));
                ProgramEnd::watch(c.lastWrite);
                ProgramEnd::begin();
                stuckForever();
            },
            testing::ExitedWithCode(c.status), testing::HasSubstr(c.said));
    }
}

// An end whose save left something unsaved says what, one line each and each once, and ends with
// status 1; whether the GUI thread ends the process after its own save or the watch thread after
// the saves without it. A status the end was given already stays.
TEST_F(ProgramEndBoundTest, AnEndThatLeftSomethingUnsavedSaysWhatAndEndsWithStatus1)
{
    const char* const note = "the note being typed could not be saved: No space left on device";
    const char* const preferences = "the preferences could not be saved: No space left on device";
    const struct {
        const char* name;
        bool guiThreadSaves;
        std::vector<const char*> unsaved;
        int givenStatus;
        int status;
    } cases[] = {
        { "the GUI thread's end, all saved", true, {}, 0, 0 },
        { "the GUI thread's end, two things unsaved", true, { note, preferences, note }, 0, 1 },
        { "the GUI thread's end with a status of its own", true, { note }, 3, 3 },
        { "the end without the GUI thread, all saved", false, {}, 0, 0 },
        { "the end without the GUI thread, two things unsaved", false, { note, preferences, note }, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string said;
        for (const char* line : { note, preferences }) {
            const bool unsaved = std::find(c.unsaved.begin(), c.unsaved.end(), line) != c.unsaved.end();
            said += unsaved ? std::string("(.|\n)*kestovan: ") + line + "\n" : "";
        }
        const auto tellsItOnce = [](const char* line) {
            return testing::Not(testing::ContainsRegex(std::string(line) + "(.|\n)*" + line));
        };
        EXPECT_EXIT(
            {
                ::alarm(unsigned((ProgramEnd::bound + ProgramEnd::lastSavesBound).count() / 1000 + 5));
                const auto tellUnsaved = [&c] {
                    for (const char* line : c.unsaved)
                        ProgramEnd::notSaved(line);
                };
                ProgramEnd::watch(c.guiThreadSaves ? std::function<void()>() : std::function<void()>(tellUnsaved));
                ProgramEnd::begin();
                if (!c.guiThreadSaves)
                    stuckForever();
                tellUnsaved();
                ProgramEnd::finish(c.givenStatus);
            },
            testing::ExitedWithCode(c.status),
            testing::AllOf(c.unsaved.empty() ? testing::Matcher<const std::string&>(testing::Not(testing::HasSubstr("could not be saved")))
                                             : testing::Matcher<const std::string&>(testing::ContainsRegex(said)),
                           tellsItOnce(note), tellsItOnce(preferences)));
    }
}

// A GUI thread at work for good (laying out a paste it never finishes) holds the end no longer
// than the working bound, saves without it included, even when those never finish.
TEST_F(ProgramEndBoundTest, AGuiThreadAtWorkForGoodHoldsTheEndNoLongerThanTheWorkingBound)
{
    const struct {
        const char* name;
        void (*lastWrite)();
        int status;
    } cases[] = {
        { "saves that finish", [] { std::fprintf(stderr, "last write\n"); }, 0 },
        { "saves that never finish", [] { stuckForever(); }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                ::alarm(unsigned(ProgramEnd::workingBound.count() / 1000 + 5));
                ProgramEnd::watch(c.lastWrite);
                OffThreadSave note([] { std::fprintf(stderr, "note saved\n"); });
                ProgramEnd::begin();
                volatile std::uint64_t sum = 0;
                for (;;)
                    sum = sum + 1;
            },
            testing::ExitedWithCode(c.status), testing::HasSubstr("note saved"));
    }
}

TEST(OffThreadSave, RunsTheSavesOfTheObjectsThatLiveInTheOrderTheyCame)
{
    QStringList ran;
    OffThreadSave first([&] { ran.append("first"); });
    {
        OffThreadSave gone([&] { ran.append("gone"); });
    }
    OffThreadSave second([&] { ran.append("second"); });
    std::thread([] { OffThreadSave::runAll(); }).join();
    EXPECT_EQ(ran, QStringList({ "first", "second" }));
}
