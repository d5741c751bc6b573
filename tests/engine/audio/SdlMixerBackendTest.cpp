#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/SoftLimiter.h"
#include "engine/backends/sdl/SdlMixerBackend.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::SdlMixerBackend;

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Half a second of a 440 Hz tone: 16-bit mono PCM at 22050 Hz.
std::string toneWav() {
    constexpr std::uint32_t rate = 22050;
    std::string samples;
    for (std::uint32_t i = 0; i < rate / 2; ++i) {
        const double wave = std::sin(2.0 * M_PI * 440.0 * i / rate);
        putLittleEndian(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 12000)), 2);
    }
    std::string bytes = "RIFF";
    putLittleEndian(bytes, static_cast<std::uint32_t>(36 + samples.size()), 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);         // PCM
    putLittleEndian(bytes, 1, 2);         // mono
    putLittleEndian(bytes, rate, 4);
    putLittleEndian(bytes, rate * 2, 4);  // bytes per second
    putLittleEndian(bytes, 2, 2);         // block align
    putLittleEndian(bytes, 16, 2);        // bits per sample
    bytes += "data";
    putLittleEndian(bytes, static_cast<std::uint32_t>(samples.size()), 4);
    return bytes + samples;
}

// About a second of silence as MPEG-1 layer III frames (128 kbit/s, 44.1 kHz,
// mono): a frame header followed by zero side information and zero data,
// which every decoder reads as silent granules.
std::string silentMp3() {
    constexpr std::size_t frameBytes = 144 * 128000 / 44100;
    std::string frame(frameBytes, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    std::string bytes;
    for (int i = 0; i < 40; ++i) bytes += frame;
    return bytes;
}

class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
        previousRoot = eng::FileUtils::instance().contentRoot();
        eng::FileUtils::instance().setContentRoot(temp.path());
        temp.write("sound/tone.wav", toneWav());
        temp.write("sound/silence.mp3", silentMp3());
    }
    void TearDown() override {
        eng::FileUtils::instance().setContentRoot(previousRoot);
        eng::setLogSink(nullptr);
    }

    TempFolder temp;
    std::string previousRoot;
    std::vector<std::string> logged;
};

TEST_F(SdlMixerBackendTest, PlaysAndStopsEffectsFromWavAndMp3) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice()) << (logged.empty() ? "" : logged[0]);
    for (const char* name : {"sound/tone.wav", "sound/silence.mp3"}) {
        SCOPED_TRACE(name);
        backend.preloadEffect(name);
        EXPECT_TRUE(logged.empty()) << logged.front();
        const unsigned once = backend.playEffect(name, false);
        const unsigned looped = backend.playEffect(name, true);
        ASSERT_NE(once, 0u);
        ASSERT_NE(looped, 0u);
        EXPECT_NE(once, looped);
        EXPECT_EQ(Mix_Playing(-1), 2);
        backend.stopEffect(looped);
        EXPECT_EQ(Mix_Playing(-1), 1);
        backend.stopAllEffects();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

TEST_F(SdlMixerBackendTest, AnOldIdNeverStopsANewerEffectOnTheSameChannel) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    const unsigned old = backend.playEffect("sound/tone.wav", true);
    backend.stopAllEffects();
    const unsigned newer = backend.playEffect("sound/tone.wav", true);
    ASSERT_NE(newer, 0u);
    EXPECT_NE(old, newer);
    backend.stopEffect(old);
    EXPECT_EQ(Mix_Playing(-1), 1);
    backend.stopEffect(newer);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerBackendTest, MusicPlaysPausesResumesAndStops) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    struct Track {
        const char* name;
        Mix_MusicType type;
    };
    for (const Track& track : {Track{"sound/silence.mp3", MUS_MP3}, Track{"sound/tone.wav", MUS_WAV}}) {
        const char* name = track.name;
        SCOPED_TRACE(name);
        backend.preloadMusic(name);
        backend.playMusic(name, true);
        EXPECT_TRUE(logged.empty()) << logged.front();
        EXPECT_TRUE(backend.isMusicPlaying());
        EXPECT_EQ(Mix_GetMusicType(nullptr), track.type);
        backend.pauseMusic();
        EXPECT_FALSE(backend.isMusicPlaying());
        backend.resumeMusic();
        EXPECT_TRUE(backend.isMusicPlaying());
        backend.stopMusic(true);
        EXPECT_FALSE(backend.isMusicPlaying());
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

TEST_F(SdlMixerBackendTest, EffectsPauseAndResumeTogether) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    backend.playEffect("sound/tone.wav", true);
    backend.playEffect("sound/silence.mp3", true);
    backend.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    backend.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlMixerBackendTest, AnEffectOverItsVoiceLimitStopsItsOldestInstance) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    backend.setEffectVoices("sound/tone.wav", 2);
    const unsigned other = backend.playEffect("sound/silence.mp3", true);
    std::vector<unsigned> tones;
    for (int i = 0; i < 5; ++i) tones.push_back(backend.playEffect("sound/tone.wav", true));
    EXPECT_EQ(Mix_Playing(-1), 3);
    // The two newest are the ones left: stopping them leaves only the other effect.
    backend.stopEffect(tones[3]);
    backend.stopEffect(tones[4]);
    EXPECT_EQ(Mix_Playing(-1), 1);
    backend.stopEffect(other);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// With a pitch spread, the plays of an effect take its five speeds in turn
// (each its own length: a faster play is shorter), and still count as one
// effect for its voices.
TEST_F(SdlMixerBackendTest, AnEffectWithAPitchSpreadPlaysAtItsSpeedsAndKeepsItsVoices) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    backend.setEffectPitchSpread("sound/tone.wav", 0.08);
    for (int i = 0; i < 5; ++i) backend.playEffect("sound/tone.wav", true);
    std::vector<double> lengths;
    for (int channel = 0; channel < SdlMixerBackend::kChannels; ++channel) {
        if (Mix_Playing(channel)) lengths.push_back(Mix_GetChunk(channel)->alen);
    }
    ASSERT_EQ(lengths.size(), 5u);
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(std::adjacent_find(lengths.begin(), lengths.end()), lengths.end());
    // From 8 % faster to 8 % slower.
    EXPECT_NEAR(lengths.back() / lengths.front(), 1.08 / 0.92, 0.01);
    backend.stopAllEffects();

    backend.setEffectVoices("sound/tone.wav", 2);
    for (int i = 0; i < 5; ++i) backend.playEffect("sound/tone.wav", true);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

// The device the mixer opened: SDL numbers the devices a program opens from 2
// (1 is the old single-device interface), and the mixer opens one.
SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 2; id < 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    }
    return 0;
}

// Five loud tones at once add up to well over full scale; what reaches the
// device (SDL's disk driver, which writes the mixer's float samples) stays
// under -1 dBFS and is not cut flat.
TEST_F(SdlMixerBackendTest, TheMasterOutputIsLimitedUnderTheCeiling) {
    const std::string file = temp.pathOf("mix.raw");
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        SdlMixerBackend backend;
        ASSERT_TRUE(backend.hasDevice());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(rate, 44100);
        EXPECT_EQ(format, AUDIO_F32SYS);
        // The five start on the same sample, so that they add up in phase:
        // the disk driver mixes as fast as it can, and between separate
        // calls it would shift them against each other by whole buffers.
        const SDL_AudioDeviceID device = mixerDevice();
        ASSERT_NE(device, 0u);
        SDL_LockAudioDevice(device);
        for (int i = 0; i < 5; ++i) backend.playEffect("sound/tone.wav", true);
        SDL_UnlockAudioDevice(device);
        // Waits for the mixer to have mixed a fifth of a second of them,
        // however busy the machine is (the device runs as fast as it can).
        std::atomic<int> mixedBytes{0};
        const auto count = [](int, void*, int length, void* total) {
            static_cast<std::atomic<int>*>(total)->fetch_add(length);
        };
        ASSERT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, count, nullptr, &mixedBytes), 0) << Mix_GetError();
        const Uint32 started = SDL_GetTicks();
        while (mixedBytes.load() < 44100 / 5 * 2 * static_cast<int>(sizeof(float)) && SDL_GetTicks() - started < 60000) {
            SDL_Delay(2);
        }
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 44100u * 2 * sizeof(float) / 10);
    float peak = 0;
    std::size_t nearCeiling = 0;
    for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float sample;
        std::memcpy(&sample, bytes.data() + i, sizeof sample);
        peak = std::max(peak, std::fabs(sample));
        if (std::fabs(sample) > 0.88f) ++nearCeiling;
    }
    // Five tones of 0.37 each: 1.8 unlimited.
    EXPECT_LE(peak, eng::SoftLimiter::kCeiling);
    EXPECT_GT(peak, 0.8f);
    // Cut flat, two thirds of the wave would sit at its ceiling; limited,
    // a sine is that near its top a tenth of the time.
    EXPECT_LT(nearCeiling, bytes.size() / sizeof(float) / 4);
}

TEST_F(SdlMixerBackendTest, AFileThatCannotLoadIsLoggedOnceAndPlaysNothing) {
    temp.write("sound/broken.mp3", "not a sound at all");
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    for (const char* name : {"sound/missing.mp3", "sound/broken.mp3"}) {
        logged.clear();
        EXPECT_EQ(backend.playEffect(name, false), 0u);
        EXPECT_EQ(backend.playEffect(name, true), 0u);
        backend.playMusic(name, true);
        EXPECT_FALSE(backend.isMusicPlaying());
        ASSERT_EQ(logged.size(), 1u) << name;
        EXPECT_NE(logged[0].find(name), std::string::npos) << logged[0];
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerBackendTest, WithoutADeviceEveryCallIsSilentAndLoggedOnce) {
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlMixerBackend backend;
        EXPECT_FALSE(backend.hasDevice());
        backend.preloadEffect("sound/tone.wav");
        EXPECT_EQ(backend.playEffect("sound/tone.wav", false), 0u);
        backend.stopEffect(1);
        backend.playMusic("sound/silence.mp3", true);
        EXPECT_FALSE(backend.isMusicPlaying());
        backend.pauseMusic();
        backend.resumeMusic();
        backend.stopMusic(true);
        backend.pauseAllEffects();
        backend.resumeAllEffects();
        backend.stopAllEffects();
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("silently"), std::string::npos) << logged[0];
}

}  // namespace
