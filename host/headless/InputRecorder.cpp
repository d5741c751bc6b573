/*
 * Records a run's input as a script that plays the same run again. prepare() settles the seed,
 * time and zone, open() keeps a copy of the settings store and writes the start lines, and from
 * then on the director's input observer adds a line for each event, with the frames run in
 * between. The first write failure is remembered in m_failure, and close() reports it at the end
 * instead of stopping the game.
 */
#include "host/headless/InputRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform/Director.h"
#include "engine/storage/UserDefaults.h"
#include "host/HostOptions.h"

namespace fs = std::filesystem;

namespace {

// Design points come from floats: nine significant digits read back the
// same float.
std::string point(const eng::Vec2& at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g %.9g", static_cast<double>(at.x), static_cast<double>(at.y));
    return text;
}

// The message for a write that failed just now, with the system's reason
// when it gave one.
std::string cannotWrite(const std::string& path) {
    // Taken before the message is built, since building strings may change errno. Callers clear
    // errno beforehand, so 0 means the system gave no reason.
    const int reason = errno;
    return "cannot write the recording '" + path + "'" + (reason != 0 ? std::string(": ") + std::strerror(reason) : "");
}

}  // namespace

// Covers a caller that returns early: the director's observer refers to this object and must not
// outlive it.
InputRecorder::~InputRecorder() {
    std::string ignored;
    close(ignored);
}

// Fills in only what was not given and writes it back into the options, so it must be called
// before the run reads them.
InputRecorder::Start InputRecorder::prepare(HostOptions& options) {
    if (!options.seed) options.seed = freshSeed();
    if (!options.startTime) options.startTime = static_cast<std::int64_t>(std::time(nullptr));
    if (options.timeZone.empty()) options.timeZone = localZone();
    Start start;
    start.seed = *options.seed;
    start.time = *options.startTime;
    start.zone = options.timeZone;
    start.startLevel = options.startLevel;
    start.startEndless = options.startEndless;
    start.unlockAll = options.unlockAll;
    start.storeFile = eng::UserDefaults::defaultPath(options.dataDir);
    return start;
}

bool InputRecorder::open(const std::string& path, const Start& start, std::string& error) {
    std::error_code ignored;
    const fs::path copy = storeCopyFolder(path);
    // An older copy is removed even when there is no store now, or it would pass for this run's.
    fs::remove_all(copy, ignored);
    const bool hasStore = !start.storeFile.empty() && fs::is_regular_file(start.storeFile, ignored);
    if (hasStore) {
        std::error_code failed;
        fs::create_directories(copy, failed);
        // Under this name the folder can serve as a data folder, which is how the replay lines
        // below use it.
        if (!failed) fs::copy_file(start.storeFile, copy / "settings.db", failed);
        if (failed) {
            error = "cannot keep a copy of the settings store in '" + copy.string() + "': " + failed.message();
            return false;
        }
    }
    m_path = path;
    m_failure.clear();
    errno = 0;
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out) {
        error = cannotWrite(path);
        return false;
    }
    m_out << "# A Last Wall run, recorded by lastwall --record. Replay it with\n";
    if (hasStore) {
        m_out << "#   cp -r " << copy.string() << " REPLAY_DIR\n"
              << "#   lastwall --headless --data-dir REPLAY_DIR --script " << path << "\n"
              << "# (the copy is the settings store the run started from).\n";
    } else {
        m_out << "#   lastwall --headless --data-dir EMPTY_DIR --script " << path << "\n"
              << "# (the run started without a settings store).\n";
    }
    m_out << "seed " << start.seed << "\n"
          << "time " << start.time << "\n"
          << "zone " << start.zone << "\n";
    if (start.startLevel) m_out << "start-level " << *start.startLevel << "\n";
    if (start.startEndless) m_out << "start-endless\n";
    if (start.unlockAll) m_out << "unlock-all\n";
    flushAndCheck();
    if (!m_failure.empty()) {
        error = m_failure;
        m_out.close();
        return false;
    }
    // Frames are counted from here, so those run before the recording do not appear in it.
    m_framesWritten = eng::Director::instance().frameCount();
    m_open = true;
    eng::Director::instance().setInputObserver(
        [this](const eng::InputEvent& event, std::uint64_t framesRun) { onInput(event, framesRun); });
    return true;
}

// After the first call, or when nothing was opened, it answers true and leaves the error text
// alone.
bool InputRecorder::close(std::string& error) {
    if (!m_open) return true;
    m_open = false;
    eng::Director::instance().setInputObserver(nullptr);
    // The frames after the last event are written too, so a replay runs as long as the recording
    // did.
    writeFramesUpTo(eng::Director::instance().frameCount());
    flushAndCheck();
    errno = 0;
    m_out.close();
    if (m_failure.empty() && !m_out) {
        m_failure = cannotWrite(m_path);
    }
    error = m_failure;
    return m_failure.empty();
}

// With 100 frames written and an event at 130, "frames 30" comes first, then the event. A second
// event at 130 adds no frames line, so a replay gives both to the same frame. Flushing each time
// keeps the lines so far if the process dies.
void InputRecorder::onInput(const eng::InputEvent& event, std::uint64_t framesRun) {
    writeFramesUpTo(framesRun);
    m_out << "queue " << lineOf(event) << "\n";
    flushAndCheck();
}

void InputRecorder::flushAndCheck() {
    if (!m_failure.empty()) return;
    errno = 0;
    m_out.flush();
    if (m_out) return;
    m_failure = cannotWrite(m_path);
}

void InputRecorder::writeFramesUpTo(std::uint64_t framesRun) {
    // Also guards the unsigned subtraction below, which would wrap for a lower count.
    if (framesRun <= m_framesWritten) return;
    m_out << "frames " << (framesRun - m_framesWritten) << "\n";
    m_framesWritten = framesRun;
}

std::string InputRecorder::lineOf(const eng::InputEvent& event) {
    using Kind = eng::InputEvent::Kind;
    const std::string id = std::to_string(event.touchId);
    switch (event.kind) {
        case Kind::TouchBegan: return "down " + id + " " + point(event.location);
        case Kind::TouchMoved: return "move " + id + " " + point(event.location);
        case Kind::TouchEnded: return "up " + id + " " + point(event.location);
        case Kind::TouchCancelled: return "cancel " + id;
        case Kind::BackKey: return "back";
        case Kind::EnterBackground: return "background";
        case Kind::EnterForeground: return "foreground";
    }
    // Reached only by a value outside the listed kinds.
    return "";
}

// Tries the TZ variable, the /etc/localtime link and /etc/timezone in turn, and falls back to UTC.
// An empty TZ counts as unset.
std::string InputRecorder::localZone() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') return tz;
    // /etc/localtime links into the zone database: its path names the zone.
    std::error_code ignored;
    // If this is not a link, the target is empty and the marker is not found.
    const std::string target = fs::read_symlink("/etc/localtime", ignored).string();
    const std::string marker = "zoneinfo/";
    // A target of /usr/share/zoneinfo/Europe/Paris gives Europe/Paris.
    if (const std::size_t at = target.find(marker); at != std::string::npos) return target.substr(at + marker.size());
    std::ifstream timezone("/etc/timezone");
    std::string name;
    if (std::getline(timezone, name) && !name.empty()) return name;
    return "UTC0";
}

long InputRecorder::freshSeed() {
    std::random_device device;
    // The mask keeps 31 bits, so the seed is never negative and fits a 32-bit long.
    return static_cast<long>(device() & 0x7fffffff);
}

std::string InputRecorder::storeCopyFolder(const std::string& recordingPath) { return recordingPath + ".store"; }
