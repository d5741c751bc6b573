#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"

struct HostOptions;

// A bug report a player can send: what they did, written as a headless
// script that plays the same game again frame for frame. The script starts
// with the run's seed, wall clock, time zone and start options, then every input
// event at the frame it was queued in (`queue` lines, `frames` between
// them). Each line is written out at once, so a run that crashes leaves
// everything up to its last event.
class InputRecorder {
public:
    struct Start {
        long seed = 0;
        std::int64_t time = 0;
        std::string zone;
        // How the run was started (--start-level, --unlock-all).
        std::optional<int> startLevel;
        bool startEndless = false;
        bool unlockAll = false;
        // The settings store the run starts from: when it exists, a copy is
        // kept beside the recording (FILE.store/settings.db), since the
        // same inputs on other progress make another game.
        std::string storeFile;
    };

    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    // Before the game starts: copies the store, writes the start and
    // watches the director's input until close(); false, with the reason,
    // when the file or the copy cannot be written.
    bool open(const std::string& path, const Start& start, std::string& error);
    // Writes the frames run since the last event and stops watching; false,
    // with the reason, when any of the recording could not be written (a
    // full disk, a file that takes no writes): the recording is then not a
    // replay of the run.
    bool close(std::string& error);

    // What a recorded run starts from: the options' seed, wall clock and
    // zone, each made up when missing (a fresh seed, now, the local zone)
    // and written back, so that the host plays the run it records.
    static Start prepare(HostOptions& options);

    // The zone the run's calendar follows: TZ, else the system's zone name,
    // else UTC.
    static std::string localZone();
    // A seed for a run that was given none.
    static long freshSeed();
    // The folder beside the recording that holds the store's copy.
    static std::string storeCopyFolder(const std::string& recordingPath);

    // The script line of an event, without the frames before it.
    static std::string lineOf(const eng::InputEvent& event);

private:
    void onInput(const eng::InputEvent& event, std::uint64_t framesRun);
    void writeFramesUpTo(std::uint64_t framesRun);
    // Flushes, and notes the first write that failed with the system's
    // reason.
    void flushAndCheck();

    std::ofstream m_out;
    std::string m_path;
    std::string m_failure;
    std::uint64_t m_framesWritten = 0;
    bool m_open = false;
};
