/*
 * Plays the game without a window, from the parsed options to a process exit code. A script, a
 * default wait or a random storm is turned into a source of commands; play() sets up clock, seed,
 * recorder and session, then pulls one command at a time and hands it to execute(), which queues
 * input and runs frames. The clean-up after that loop has a fixed order, because the report needs
 * the running game and the commit log needs the stopped one. The steps share m_exitCode: in the
 * clean-up the first failure keeps its code and later ones do not replace it.
 */
#include "host/headless/HeadlessHost.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/GameView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Director.h"
#include "engine/storage/UserDefaults.h"
#include "game/entry/NativeEntry.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"
#include "host/headless/ScriptParser.h"
#include "host/players/AutoPlayer.h"
#include "host/players/Monkey.h"

namespace {

// A folder opens as a stream that reads nothing, so it is refused by name.
bool readText(const std::string& path, std::string& text) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets the fail bit on the buffer, not on the input, so it still reads as an
    // empty text rather than as an error.
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

int currentScreen() { return GameView::screen(); }

}  // namespace

// A storm takes precedence over a script and over autoplay. A script and autoplay can be given
// together: the script is read here, and play() lets the autoplay finish before it pulls the
// script's first command.
int HeadlessHost::run(const HostOptions& options) {
    if (options.monkey) return storm(options);
    std::vector<ScriptCommand> commands;
    if (!options.scriptFile.empty()) {
        std::string text;
        if (!readText(options.scriptFile, text)) {
            std::fprintf(stderr, "lastwall: cannot read the script '%s' (not a readable file)\n",
                         options.scriptFile.c_str());
            return kExitBadInput;
        }
        ScriptParser::Result parsed = ScriptParser::parse(text);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "lastwall: %s: %s\n", options.scriptFile.c_str(), parsed.error.c_str());
            return kExitBadInput;
        }
        commands = std::move(parsed.commands);
    } else if (!options.autoplay) {
        // With neither script nor autoplay, a single wait is the whole run. With autoplay alone
        // the list stays empty, so the command loop ends at its first pull.
        ScriptCommand wait;
        wait.kind = ScriptCommand::Kind::Wait;
        wait.seconds = options.seconds.value_or(HostOptions::kDefaultSeconds);
        commands.push_back(wait);
    }
    // The start lines and the recorder both fill in settings, so they work on a copy and the
    // caller's options stay as given.
    HostOptions effective = options;
    std::string error;
    if (!takeStartLines(commands, effective, error)) {
        // Only a script can get here: the wait made above is not a start line, so the file name is
        // set.
        std::fprintf(stderr, "lastwall: %s: %s\n", options.scriptFile.c_str(), error.c_str());
        return kExitBadInput;
    }
    // A recorded run plays with the seed, clock and zone it records.
    const InputRecorder::Start recording =
        effective.recordFile.empty() ? InputRecorder::Start{} : InputRecorder::prepare(effective);
    // The host keeps a reference to these options, not a copy, so they must be complete by now and
    // outlive the host.
    HeadlessHost host(effective);
    std::size_t at = 0;
    return host.play(
        [&commands, &at](int, ScriptCommand& command) {
            // The screen is ignored, since a script's order is fixed. The index lives outside the
            // lambda, so it keeps its place between pulls.
            if (at == commands.size()) return false;
            command = commands[at++];
            return true;
        },
        recording);
}

// Runs the monkey as the command source in place of a script. Setting m_monkey is what makes
// play() start the game again after it has quit, and what adds the storm's counts to the report.
int HeadlessHost::storm(const HostOptions& options) {
    HostOptions stormOptions = options;
    std::string freshFolder;
    if (options.dataDir.empty()) {
        // A store of its own, so the player's progress is left alone.
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-monkey-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
        // writable buffer; afterwards the pattern holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "lastwall: cannot make a data folder for the storm in %s\n",
                         std::filesystem::temp_directory_path().c_str());
            return kExitFailed;
        }
        freshFolder = stormOptions.dataDir = pattern;
    }
    const std::uint64_t seed = static_cast<std::uint64_t>(options.seed.value_or(0));
    Monkey monkey(*options.monkey, seed);
    HeadlessHost host(stormOptions);
    host.m_monkey = &monkey;
    // The recording is prepared while the arguments are evaluated, before play() starts. It writes
    // the missing seed, time and zone into stormOptions, which the host refers to, so play()
    // already sees them.
    const int exitCode = host.play(
        [&monkey](int screen, ScriptCommand& command) { return monkey.next(screen, command); },
        stormOptions.recordFile.empty() ? InputRecorder::Start{} : InputRecorder::prepare(stormOptions));
    // The name is set only for a folder made above, so a data folder given by the caller is never
    // removed.
    if (!freshFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(freshFolder, ignored);
    }
    std::string screens;
    for (const auto& [name, count] : monkey.counts()) {
        // The prefix is seven characters long, so a key "screen 4" with a count of 12 adds " 4:12"
        // to the line; other keys are left to the report.
        if (name.rfind("screen ", 0) == 0) screens += " " + name.substr(7) + ":" + std::to_string(count);
    }
    std::printf("lastwall: storm of %llu events (seed %llu): %llu frames, %llu restarts; events by screen%s\n",
                static_cast<unsigned long long>(monkey.eventsSent()), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(host.m_driver.frame()),
                static_cast<unsigned long long>(host.m_restarts), screens.c_str());
    return exitCode;
}

// Moves the leading start lines into the options and stops at the first command of another kind.
// The options double as the record of what is already set, so a second seed line is refused just
// like a seed given on the command line. A start level and an endless start exclude each other,
// whichever comes first. After a refusal the options may be partly changed, so the caller must
// give up the run.
bool HeadlessHost::takeStartLines(std::vector<ScriptCommand>& commands, HostOptions& options, std::string& error) {
    using Kind = ScriptCommand::Kind;
    std::size_t taken = 0;
    for (; taken < commands.size(); ++taken) {
        const ScriptCommand& command = commands[taken];
        const char* given = nullptr;
        if (command.kind == Kind::Seed) {
            if (options.seed) given = "--seed";
            options.seed = static_cast<long>(command.number);
        } else if (command.kind == Kind::Time) {
            if (options.startTime) given = "--time";
            options.startTime = command.number;
        } else if (command.kind == Kind::Zone) {
            if (!options.timeZone.empty()) given = "--tz";
            options.timeZone = command.name;
        } else if (command.kind == Kind::StartLevel) {
            if (options.startLevel) given = "--start-level";
            if (options.startEndless) given = "--start-endless";
            options.startLevel = static_cast<int>(command.number);
        } else if (command.kind == Kind::StartEndless) {
            if (options.startEndless) given = "--start-endless";
            if (options.startLevel) given = "--start-level";
            options.startEndless = true;
        } else if (command.kind == Kind::UnlockAll) {
            if (options.unlockAll) given = "--unlock-all";
            options.unlockAll = true;
        } else {
            break;
        }
        if (given != nullptr) {
            error = "line " + std::to_string(command.line) + ": the script sets what " + given +
                    " sets too; give only one of them";
            return false;
        }
    }
    // For seed, time, wait the count is 2, and the wait becomes the first command.
    commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(taken));
    return true;
}

int HeadlessHost::play(const CommandSource& next, const InputRecorder::Start& recording) {
    // Zone, clock and random seed are set before the session starts, so that whatever the game
    // reads while starting is already the run's own.
    if (!m_options.timeZone.empty()) eng::Clock::setTimeZone(m_options.timeZone);
    if (m_options.startTime) eng::Clock::setFixedTime(*m_options.startTime);
    if (m_options.seed) srand48(*m_options.seed);
    eng::AudioEngine::instance().setBackend(nullptr);

    // The observer is in place before the session starts, so commits made during the start can be
    // logged too.
    if (!m_options.commitLog.empty() && !openCommitLog()) return kExitFailed;
    GameSession session;
    GameSession::Bridge bridge;
    // Both callbacks append to members that report() copies later; they capture the host, which
    // outlives the session.
    bridge.doLog = [this](int a, int b, int c) { m_usageReports.push_back({a, b, c}); };
    bridge.toast = [this](const std::string& text, bool) { m_toasts.push_back(text); };
    std::string error;
    InputRecorder recorder;
    // Opening the recorder copies the settings store, so it must come before the session can write
    // to that store. Its input observer is then also in place from the first frame.
    if (!m_options.recordFile.empty() && !recorder.open(m_options.recordFile, recording, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return kExitFailed;
    }
    if (!session.start(m_options, bridge, 800, 480, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return kExitFailed;
    }
    // Start options that are refused count as bad input (2), while a session that does not start
    // is a failure (1).
    if (!GameSession::applyStartOptions(m_options, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return kExitBadInput;
    }
    if (m_options.autoplay) autoplay();
    for (ScriptCommand command; next(currentScreen(), command);) {
        // The check comes after the pull, so when a storm restarts the game, the command already
        // taken is played on the new game and not lost. A script simply ends here, with its
        // remaining lines unplayed and the exit code unchanged.
        if (gameEnded()) {
            if (m_monkey == nullptr) break;
            // A player starts the game again after it quit.
            session.stop();
            ++m_restarts;
            if (!session.start(m_options, bridge, 800, 480, error)) {
                std::fprintf(stderr, "lastwall: %s\n", error.c_str());
                return kExitFailed;
            }
        }
        if (command.kind == ScriptCommand::Kind::Quit) break;
        if (!execute(command)) break;
    }
    // The close stands first in the condition so that it runs whatever the exit code is. After an
    // earlier failure, such as a time-out with code 3, neither the message nor the code of this
    // one is given.
    if (!recorder.close(error) && m_exitCode == kExitOk) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        m_exitCode = kExitFailed;
    }
    // What the game wrote is committed before the report reads the store.
    eng::UserDefaults::instance().flush();
    if (!m_driver.finishScreenshots() && m_exitCode == kExitOk) {
        std::fprintf(stderr, "lastwall: a screenshot could not be written\n");
        m_exitCode = kExitFailed;
    }
    // The report is written even after a failed run, and before the session stops, because it is
    // taken from the running game.
    if (!m_options.reportFile.empty() && !writeReport() && m_exitCode == kExitOk) m_exitCode = kExitFailed;
    session.stop();
    // Only after the session has stopped, so commits made while stopping can still be logged. The
    // observer goes before the descriptor is closed, or a later commit would write to a closed
    // one.
    if (m_commitLog >= 0) {
        eng::UserDefaults::instance().setCommitObserver(nullptr);
        if (::close(m_commitLog) != 0) commitLogFailed();
        if (m_commitLogFailed && m_exitCode == kExitOk) m_exitCode = kExitFailed;
    }
    // Asked last, so that losses during the stop are counted. The message is printed even when the
    // run has already failed; only the code gives way to the earlier one.
    if (const std::size_t lost = eng::UserDefaults::instance().lostWrites(); lost > 0) {
        const std::string why = eng::UserDefaults::instance().lossReason();
        std::fprintf(stderr, "lastwall: %zu settings write(s) were not kept%s%s\n", lost, why.empty() ? "" : ": ",
                     why.c_str());
        if (m_exitCode == kExitOk) m_exitCode = kExitFailed;
    }
    return m_exitCode;
}

void HeadlessHost::autoplay() {
    AutoPlayer::Settings settings;
    settings.seed = static_cast<std::uint64_t>(m_options.seed.value_or(0));
    settings.campaign = m_options.campaign;
    settings.guns = m_options.autoplayGuns;
    settings.skill = &m_options.skill();
    AutoPlayer player(settings);
    const double most = m_options.seconds.value_or(HostOptions::kMostSeconds);
    const std::uint64_t frames = HeadlessDriver::framesOf(most);
    std::size_t told = 0;
    // The limit is counted in frames: 10 seconds give 600 turns, each one player step followed by
    // one frame. A finished player or an ended game stops it sooner.
    for (std::uint64_t i = 0; i < frames && !player.finished() && !gameEnded(); ++i) {
        player.step();
        step(1);
        // One frame can bring no outcome or several; the index remembers how many were printed, so
        // each is told once, in order.
        for (; told < player.outcomes().size(); ++told) {
            std::printf("autoplay: %s\n", AutoPlayer::describe(player.outcomes()[told]).c_str());
            std::fflush(stdout);
        }
    }
    // A game that ended by itself is not a time-out. After a time-out the script's commands are
    // still played, but code 3 stays.
    if (!player.finished() && !gameEnded()) {
        std::fprintf(stderr, "lastwall: the autoplay did not finish within %g s\n", most);
        m_exitCode = kExitUntilTimedOut;
    }
}

bool HeadlessHost::gameEnded() const { return eng::Director::instance().hasEnded(); }

// With a fixed start time, the wall clock moves on one second for every 60 frames. The division
// drops the remainder: at frame 119 one second has passed, at frame 120 two. The driver's frame
// count runs on through a storm's restarts, so the clock does not jump back.
void HeadlessHost::followClock() {
    if (!m_options.startTime) return;
    const auto elapsed = static_cast<std::int64_t>(m_driver.frame() / HeadlessDriver::kFramesPerSecond);
    eng::Clock::setFixedTime(*m_options.startTime + elapsed);
}

void HeadlessHost::step(std::uint64_t frames) {
    // The driver answers 0 once the director has ended, which ends the loop early however many
    // frames are left.
    for (std::uint64_t i = 0; i < frames && m_driver.runFrames(1) == 1; ++i) followClock();
}

bool HeadlessHost::stepUntilScreen(int screen, std::uint64_t maxFrames) {
    // The screen is checked before each frame, so one already in front costs no frame; the check
    // after the loop covers the last frame run.
    for (std::uint64_t i = 0; i < maxFrames; ++i) {
        if (currentScreen() == screen) return true;
        if (m_driver.runFrames(1) == 0) return false;
        followClock();
    }
    return currentScreen() == screen;
}

// Queued events run no frame, so several in a row all reach the game at the start of the same next
// frame, as they did when recorded.
std::uint64_t HeadlessHost::framesAfterEvent(const ScriptCommand& command) { return command.queued ? 0 : 1; }

// A false answer means either a quit, which leaves the exit code alone, or a failure that has set
// it.
bool HeadlessHost::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Wait: step(HeadlessDriver::framesOf(command.seconds)); break;
        case Kind::Tap:
            m_driver.touchDown(0, command.at);
            // The frame between the two events makes the game see the press and the release in
            // different frames.
            step(1);
            m_driver.touchUp(0, command.at);
            step(1);
            break;
        case Kind::Down: m_driver.touchDown(command.touchId, command.at); step(framesAfterEvent(command)); break;
        case Kind::Move: m_driver.touchMove(command.touchId, command.at); step(framesAfterEvent(command)); break;
        case Kind::Up: m_driver.touchUp(command.touchId, command.at); step(framesAfterEvent(command)); break;
        case Kind::Cancel: m_driver.touchCancel(command.touchId); step(framesAfterEvent(command)); break;
        case Kind::Drag: {
            // At least one move is made even for a duration of 0. Half a second gives 30 moves,
            // with t going from 1/30 to 1, so the last lands on the target; press and release add
            // a frame each, 32 in all.
            const std::uint64_t frames = std::max<std::uint64_t>(1, HeadlessDriver::framesOf(command.seconds));
            m_driver.touchDown(0, command.at);
            step(1);
            for (std::uint64_t i = 1; i <= frames; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(frames);
                m_driver.touchMove(0, command.at + (command.to - command.at) * t);
                step(1);
            }
            m_driver.touchUp(0, command.to);
            step(1);
            break;
        }
        case Kind::Back: NativeEntry::onBackKey(); step(framesAfterEvent(command)); break;
        case Kind::Background: NativeEntry::onPause(); step(framesAfterEvent(command)); break;
        case Kind::Foreground: NativeEntry::onResume(); step(framesAfterEvent(command)); break;
        case Kind::Frames: step(command.frames); break;
        // Taken into the options before the game started.
        case Kind::Seed:
        case Kind::Time:
        case Kind::Zone:
        case Kind::StartLevel:
        case Kind::StartEndless:
        case Kind::UnlockAll: break;
        case Kind::Screenshot: {
            const std::string path = (std::filesystem::path(m_options.screenshotDir) / (command.name + ".png")).string();
            std::error_code ignored;
            // An error here is not reported by itself: if the folder is missing, opening the
            // picture below fails and is reported. A failure while the picture is being written
            // shows up only in finishScreenshots().
            std::filesystem::create_directories(m_options.screenshotDir, ignored);
            if (!m_driver.screenshot(path)) {
                std::fprintf(stderr, "lastwall: line %d: cannot write the screenshot '%s'\n", command.line, path.c_str());
                m_exitCode = kExitFailed;
                return false;
            }
            break;
        }
        case Kind::UntilScreen:
            // If the game ends during the wait, this is no time-out; the command counts as done
            // and play() notices the end at its next pull.
            if (!stepUntilScreen(command.screen, HeadlessDriver::framesOf(command.seconds)) && !gameEnded()) {
                std::fprintf(stderr, "lastwall: line %d: screen %d not reached within %g s (the screen is %d)\n",
                             command.line, command.screen, command.seconds, currentScreen());
                m_exitCode = kExitUntilTimedOut;
                return false;
            }
            break;
        case Kind::Quit: return false;
    }
    return true;
}

bool HeadlessHost::openCommitLog() {
    m_commitLog = ::open(m_options.commitLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (m_commitLog < 0) {
        std::fprintf(stderr, "lastwall: cannot write the commit log '%s'\n", m_options.commitLog.c_str());
        return false;
    }
    eng::UserDefaults::instance().setCommitObserver([this](eng::UserDefaults::CommitPhase phase) { logCommit(phase); });
    return true;
}

// The number goes up only at the beginning of a commit, so "begin 7" is followed by "done 7". A
// begin without its done marks a commit that did not complete.
void HeadlessHost::logCommit(eng::UserDefaults::CommitPhase phase) {
    std::string line;
    if (phase == eng::UserDefaults::CommitPhase::Committing) {
        ++m_commits;
        line = "begin " + std::to_string(m_commits) + " " +
               nlohmann::json(eng::UserDefaults::instance().allValues()).dump() + "\n";
    } else {
        line = "done " + std::to_string(m_commits) + "\n";
    }
    // One write for the line: a kill leaves whole lines or a cut last one.
    if (::write(m_commitLog, line.data(), line.size()) != static_cast<ssize_t>(line.size())) commitLogFailed();
}

// Must be called straight after the failed call, while errno still holds its reason. It sets only
// a flag; play() turns that into an exit code once the log is closed, so an earlier failure keeps
// its own.
void HeadlessHost::commitLogFailed() {
    // Said once: a full disk fails every line after the first.
    if (!m_commitLogFailed) {
        std::fprintf(stderr, "lastwall: cannot write the commit log '%s': %s\n", m_options.commitLog.c_str(),
                     std::strerror(errno));
    }
    m_commitLogFailed = true;
}

RunReport HeadlessHost::report() const {
    RunReport report = RunReport::ofGame(m_driver.frame(), m_driver.seconds());
    report.usageReports = m_usageReports;
    report.toasts = m_toasts;
    if (m_monkey != nullptr) {
        report.storm = m_monkey->counts();
        report.storm["events"] = m_monkey->eventsSent();
        report.storm["restarts"] = m_restarts;
    }
    return report;
}

bool HeadlessHost::writeReport() const {
    std::ofstream out(m_options.reportFile, std::ios::binary | std::ios::trunc);
    out << report().toJson();
    // Closing first pushes out the buffered text, so the check below catches a failed open, a
    // failed write and a full disk alike.
    out.close();
    if (!out) {
        std::fprintf(stderr, "lastwall: cannot write the report '%s'\n", m_options.reportFile.c_str());
        return false;
    }
    return true;
}
