#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/UserDefaults.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/InputRecorder.h"
#include "host/headless/RunReport.h"
#include "host/headless/ScriptCommand.h"

struct HostOptions;
class Monkey;

// `lastwall --headless`: the game on the driver's virtual clock, played by
// a script (or left running for some seconds), ending with a report.
class HeadlessHost {
public:
    enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitBadInput = 2, kExitUntilTimedOut = 3 };

    // Messages go to stderr; answers the process exit code.
    static int run(const HostOptions& options);

private:
    // The next command of the run (given the screen in front), or false at
    // the end: a script's lines, or a storm's events.
    using CommandSource = std::function<bool(int screen, ScriptCommand& command)>;

    explicit HeadlessHost(const HostOptions& options) : m_options(options) {}

    // The script's first lines (seed, time, zone, start-level, unlock-all) go into the options; a
    // setting given on the command line as well is refused.
    static bool takeStartLines(std::vector<ScriptCommand>& commands, HostOptions& options, std::string& error);

    static int storm(const HostOptions& options);
    int play(const CommandSource& next, const InputRecorder::Start& recording);
    // Lets the AutoPlayer play until it has finished or the time is up.
    void autoplay();
    // Answers false when the run must stop with `m_exitCode`.
    bool execute(const ScriptCommand& command);
    // Runs frames one at a time so that the wall clock follows them.
    void step(std::uint64_t frames);
    // One, or none for a queued event.
    static std::uint64_t framesAfterEvent(const ScriptCommand& command);
    bool stepUntilScreen(int screen, std::uint64_t maxFrames);
    bool gameEnded() const;
    void followClock();
    // Each commit of the store as two lines: "begin N {every key's value}"
    // before it and "done N" once it succeeded. Written straight to the
    // file, so what was written survives a kill of the process.
    bool openCommitLog();
    void logCommit(eng::UserDefaults::CommitPhase phase);
    // A line of the commit log was not written: the run ends with exit
    // code 1, since the log is what the kill harness checks the store by.
    void commitLogFailed();
    RunReport report() const;
    bool writeReport() const;

    const HostOptions& m_options;
    HeadlessDriver m_driver;
    std::vector<std::array<int, 3>> m_usageReports;
    std::vector<std::string> m_toasts;
    int m_exitCode = kExitOk;
    // The storm being played, which starts the game again when it quits.
    const Monkey* m_monkey = nullptr;
    std::uint64_t m_restarts = 0;
    int m_commitLog = -1;
    bool m_commitLogFailed = false;
    std::uint64_t m_commits = 0;
};
