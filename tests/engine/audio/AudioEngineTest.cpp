/*
 * Checks that the audio engine passes calls on to whichever backend it holds, and that the
 * recording backend used for this keeps a believable model of music and effects. The engine tests
 * share one singleton, so the fixture installs a new recorder before each test and takes it away
 * afterwards. The other tests drive a recorder directly, following its music state, the ids of
 * active effects and the voice limit of each effect.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {

using eng::AudioEngine;
using eng::RecordingAudioBackend;
using MusicState = RecordingAudioBackend::MusicState;

// The engine takes ownership of the recorder, while the raw pointer only lets tests look into it.
// Do not use that pointer after a test has replaced the backend.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The pointer must be taken before the move, which leaves the local unique_ptr empty.
        recording = backend.get();
        engine.setBackend(std::move(backend));
    }
    // The singleton outlives the test, so it must not carry this recorder into the next one.
    void TearDown() override { engine.setBackend(nullptr); }

    AudioEngine& engine = AudioEngine::instance();
    RecordingAudioBackend* recording = nullptr;
};

TEST_F(AudioEngineTest, EveryCallIsForwardedInOrderWithItsArguments) {
    engine.preloadMusic("music/bg.mp3");
    engine.playMusic("music/bg.mp3", true);
    engine.pauseMusic();
    engine.resumeMusic();
    engine.stopMusic(true);
    engine.preloadEffect("sound/shot.mp3");
    const unsigned first = engine.playEffect("sound/shot.mp3", false);
    // Goes to the backend directly instead of through the engine, yet must land in the same log
    // and take the next id.
    const unsigned second = engine.backend().playEffect("sound/boom.mp3", true);
    engine.stopEffect(first);
    engine.pauseAllEffects();
    engine.resumeAllEffects();
    engine.stopAllEffects();

    const std::vector<std::string> expected = {
        "preloadMusic(music/bg.mp3)",      "playMusic(music/bg.mp3, true)", "pauseMusic()",
        "resumeMusic()",                   "stopMusic(true)",               "preloadEffect(sound/shot.mp3)",
        "playEffect(sound/shot.mp3, false)", "playEffect(sound/boom.mp3, true)", "stopEffect(1)",
        "pauseAllEffects()",               "resumeAllEffects()",            "stopAllEffects()",
    };
    EXPECT_EQ(recording->calls(), expected);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(recording->count("playEffect"), 2u);
    // Counting goes by the whole call name: "play" matches neither playMusic nor playEffect.
    EXPECT_EQ(recording->count("play"), 0u);
}

TEST_F(AudioEngineTest, MusicStateAnswersThroughTheEngine) {
    EXPECT_FALSE(engine.isMusicPlaying());
    engine.playMusic("music/bg.mp3", false);
    EXPECT_TRUE(engine.isMusicPlaying());
    engine.pauseMusic();
    EXPECT_FALSE(engine.isMusicPlaying());
}

TEST_F(AudioEngineTest, WithoutABackendTheEngineIsSilent) {
    engine.setBackend(nullptr);
    engine.playMusic("music/bg.mp3", true);
    EXPECT_FALSE(engine.isMusicPlaying());
    // Zero is the id for an effect that did not start; real ids begin at 1.
    EXPECT_EQ(engine.playEffect("sound/shot.mp3", false), 0u);
    engine.stopEffect(1);
    engine.stopAllEffects();
}

// One row of the table below: the calls to make on a new recorder, then the state and track name
// expected. Plain function pointers are enough for the steps because the lambdas capture nothing.
struct MusicCase {
    const char* name;
    std::vector<void (*)(RecordingAudioBackend&)> steps;
    MusicState state;
    const char* music;
};

TEST(RecordingAudioBackend, MusicStateFollowsTheCalls) {
    auto play = [](RecordingAudioBackend& r) { r.playMusic("a.mp3", true); };
    auto playOther = [](RecordingAudioBackend& r) { r.playMusic("b.mp3", false); };
    auto pause = [](RecordingAudioBackend& r) { r.pauseMusic(); };
    auto resume = [](RecordingAudioBackend& r) { r.resumeMusic(); };
    auto stop = [](RecordingAudioBackend& r) { r.stopMusic(false); };
    auto release = [](RecordingAudioBackend& r) { r.stopMusic(true); };
    // Pauses do not nest, so one resume undoes two of them. Pause and resume leave stopped music
    // stopped. A plain stop keeps the track name, while a stop with release clears it.
    const std::vector<MusicCase> cases = {
        {"nothing", {}, MusicState::Stopped, ""},
        {"play", {play}, MusicState::Playing, "a.mp3"},
        {"play pause", {play, pause}, MusicState::Paused, "a.mp3"},
        {"pause twice resume once", {play, pause, pause, resume}, MusicState::Playing, "a.mp3"},
        {"pause while stopped", {pause}, MusicState::Stopped, ""},
        {"resume while stopped", {play, stop, resume}, MusicState::Stopped, "a.mp3"},
        {"replace while paused", {play, pause, playOther}, MusicState::Playing, "b.mp3"},
        {"stop and release", {play, release}, MusicState::Stopped, ""},
    };
    for (const auto& c : cases) {
        RecordingAudioBackend recording;
        for (auto step : c.steps) step(recording);
        EXPECT_EQ(recording.musicState(), c.state) << c.name;
        EXPECT_EQ(recording.music(), c.music) << c.name;
        EXPECT_EQ(recording.isMusicPlaying(), c.state == MusicState::Playing) << c.name;
        // Calls that change nothing are logged too: pausing while stopped still leaves one entry.
        EXPECT_EQ(recording.calls().size(), c.steps.size()) << c.name;
    }
}

TEST(RecordingAudioBackend, EffectsAreTrackedByIdAndPausedTogether) {
    RecordingAudioBackend recording;
    const unsigned a = recording.playEffect("a.mp3", false);
    const unsigned b = recording.playEffect("b.mp3", true);
    const unsigned c = recording.playEffect("a.mp3", false);
    EXPECT_EQ(recording.activeEffects(), (std::set<unsigned>{a, b, c}));
    recording.stopEffect(b);
    // An id that was never handed out is ignored and leaves the active set as it was.
    recording.stopEffect(99);
    EXPECT_EQ(recording.activeEffects(), (std::set<unsigned>{a, c}));
    recording.pauseAllEffects();
    EXPECT_TRUE(recording.areEffectsPaused());
    recording.resumeAllEffects();
    EXPECT_FALSE(recording.areEffectsPaused());
    // Stopping everything while paused must also lift the pause, or effects played later would
    // count as paused.
    recording.pauseAllEffects();
    recording.stopAllEffects();
    EXPECT_TRUE(recording.activeEffects().empty());
    EXPECT_FALSE(recording.areEffectsPaused());
    // Ids keep rising after everything has stopped, so an old id cannot come to mean a newer
    // effect.
    EXPECT_GT(recording.playEffect("a.mp3", false), c);
    recording.clearCalls();
    EXPECT_TRUE(recording.calls().empty());
}

// A held trigger starts the shot again and again: under a limit of two, each
// new shot makes room by ending the oldest, and other effects are not touched.
TEST(RecordingAudioBackend, AnEffectOverItsVoiceLimitEndsItsOldestInstances) {
    struct Case {
        int voices;
        int plays;
        std::set<unsigned> left;  // the ids still sounding, with "other" = id 1
    };
    // The other effect takes id 1, so the shots are numbered from 2. With two voices and five
    // plays they get 2 to 6, and ending the oldest each time leaves 5 and 6. With three voices and
    // two plays the limit is not reached and both stay.
    const Case cases[] = {
        {2, 5, {1, 5, 6}},
        {1, 3, {1, 4}},
        {3, 2, {1, 2, 3}},
        {0, 4, {1, 2, 3, 4, 5}},  // no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voices);
        RecordingAudioBackend recording;
        recording.setEffectVoices("shot.mp3", c.voices);
        recording.playEffect("other.mp3", true);
        for (int i = 0; i < c.plays; ++i) recording.playEffect("shot.mp3", false);
        EXPECT_EQ(recording.activeEffects(), c.left);
        // One less than the whole set, because the other effect is active too but counts under its
        // own name.
        EXPECT_EQ(recording.activeCount("shot.mp3"), c.left.size() - 1);
    }
}

TEST(RecordingAudioBackend, AnInstanceThatEndedLeavesItsVoiceFree) {
    RecordingAudioBackend recording;
    recording.setEffectVoices("shot.mp3", 2);
    const unsigned first = recording.playEffect("shot.mp3", false);
    const unsigned second = recording.playEffect("shot.mp3", false);
    // An effect that ends by itself gives its voice back. The third play then fits within the
    // limit of two, and the second must survive it; if the ended one still counted, the limit
    // would be exceeded.
    recording.finishEffect(first);
    const unsigned third = recording.playEffect("shot.mp3", false);
    EXPECT_EQ(recording.activeEffects(), (std::set<unsigned>{second, third}));
    // Lifting the limit lets them pile up again.
    recording.setEffectVoices("shot.mp3", 0);
    // With the limit of two still in force, this play would have ended the second instance.
    const unsigned fourth = recording.playEffect("shot.mp3", false);
    EXPECT_EQ(recording.activeEffects(), (std::set<unsigned>{second, third, fourth}));
}

}  // namespace
