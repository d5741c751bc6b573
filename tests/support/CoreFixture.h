#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/UserDefaults.h"

// A clean world for the core models: an in-memory settings store, a
// recording audio backend, a fixed clock in a set time zone, a temporary
// content folder, and the game manager's state back to its initial values.
class CoreFixture : public ::testing::Test {
protected:
    // 2026-06-15 00:00:00 UTC.
    static constexpr std::int64_t kDayStartUtc = 1781481600;

    void SetUp() override;
    void TearDown() override;

    // Zone as the TZ variable takes it, e.g. "EST5" for UTC-5; offsetHours
    // (east positive) must match it.
    void useZone(const char* zone, int offsetHours);
    // Sets the clock to the local time (hours from local midnight of the
    // base day, may exceed 24) in the zone set last.
    void setLocalHour(double hours);
    void advanceHours(double hours);

    // Closes the store and opens it on a file in the folder, the same file
    // each time: a restart of the game.
    void reopenStoreFile();

    void writeContentFile(const std::string& name, const std::string& text);
    // A plain PNG picture of the size.
    void writePicture(const std::string& name, int width, int height);
    static std::string plistDict(const std::string& body);

    eng::RecordingAudioBackend* audio = nullptr;
    std::filesystem::path folder;
    int zoneOffsetHours = 0;
};

// The settings store the game reads and writes.
inline eng::UserDefaults& store() { return eng::UserDefaults::instance(); }
