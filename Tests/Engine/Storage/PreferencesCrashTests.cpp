/*
 * Checks that the store survives the sudden death of the process writing it. A forked child stores
 * a rising counter and reports each finished write through a pipe, and the parent kills it after a
 * random number of reports. The parent then reopens the directory and compares the stored counter
 * with the last report. Since the child stores first and reports second, the file may be one step
 * ahead of the reports but never behind them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Preferences;

// Child: sets "counter" to 1, 2, 3 ... and reports each completed write through the pipe.
[[noreturn]] void WriteForever(const std::filesystem::path& directory, int reportFd) {
    try {
        Preferences prefs(directory);
        for (int i = 1; i < 1000000; ++i) {
            if (!prefs.SetString("counter", std::to_string(i)) ||
                ::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                // _exit leaves at once, without running the exit handlers and static destructors
                // that the child inherited from the test program.
                _exit(2);
            }
        }
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

// Reads one report; false at end of stream.
bool ReadReport(int fd, int& value) {
    // An int is far smaller than the size up to which pipe writes are atomic, so a report arrives
    // whole or not at all.
    return ::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

struct KilledRun {
    int lastReported = 0;
    // Turns false only if the stream ends before the wanted number of reports came in.
    bool childAlive = true;
};

KilledRun KillWriterAfter(const std::filesystem::path& directory, int reports) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        WriteForever(directory, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    KilledRun run;
    int value = 0;
    // With 0 reports wanted the loop does not read at all, and the child is killed right after the
    // fork, perhaps before it has opened the store.
    while (run.lastReported < reports && (run.childAlive = ReadReport(pipeFds[0], value))) {
        run.lastReported = value;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reports sent between the last read and the kill are still in the pipe and must be counted,
    // or the store would seem too far ahead. The loop ends because the parent closed its own write
    // end and the child's closed with its death.
    while (ReadReport(pipeFds[0], value)) {
        run.lastReported = value;
    }
    ::close(pipeFds[0]);
    return run;
}

TEST(PreferencesCrash, AKilledWriterLeavesTheLastCompletedOrInFlightWrite) {
#ifdef QB_TESTS_EMULATED
    // A forked child of an emulated process can spin forever inside the emulator.
    GTEST_SKIP() << "fork and kill under the CPU emulator test the emulator, not the store";
#endif
    TempDirectory temp;
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 40);
    for (int run = 0; run < 50; ++run) {
        const std::filesystem::path directory = temp.Path() / std::to_string(run);
        const KilledRun killed = KillWriterAfter(directory, reportsBeforeKill(random));
        ASSERT_TRUE(killed.childAlive) << "the writer stopped on its own in run " << run;

        Engine::LogCapture log;
        const Preferences reopened(directory);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(log.Lines().empty()) << "run " << run << ": " << log.Messages().front();
        const std::string last = std::to_string(killed.lastReported);
        const std::string inFlight = std::to_string(killed.lastReported + 1);
        const std::optional<std::string> stored = reopened.GetString("counter");
        // The child died before it reported anything, so an absent counter is as valid as a stored
        // 1.
        if (killed.lastReported == 0 && !stored) {
            continue;
        }
        ASSERT_TRUE(stored) << "run " << run;
        EXPECT_TRUE(*stored == last || *stored == inFlight)
            << "run " << run << ": stored " << *stored << ", last reported " << last;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
