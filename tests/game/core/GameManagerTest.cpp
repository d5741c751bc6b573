/*
 * Tests the shared GameManager against a controlled store, clock and audio backend from
 * CoreFixture. Most tests call initGameData to load the state, change it through the manager, and
 * then look at the manager, the stored keys or the recorded audio calls. Because the manager is a
 * singleton, calling initGameData again plays the part of a new start, on which the daily values
 * are kept or cleared by local date. The last group covers the daily tasks, whose progress lives
 * in those same daily values.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/core/GameManager.h"
#include "engine/platform/Clock.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/CoreFixture.h"

namespace {

GameManager& gameManager() { return *GameManager::sharedInstance(); }

class GameManagerTest : public CoreFixture {};

TEST_F(GameManagerTest, FirstStartHasDefaultsAndWritesZeroDailyValues) {
    gameManager().initGameData();
    EXPECT_EQ(gameManager().getGolden(), 10000);
    EXPECT_TRUE(gameManager().isMusicEnabled());
    EXPECT_TRUE(gameManager().isSoundEnabled());
    EXPECT_EQ(store().getInt("lastTime2", -1), static_cast<int>(eng::Clock::now()));
    // Reading the raw entries shows that the zeros were really written; getInt with a default
    // could not tell a missing key from a stored one.
    const auto values = store().allValues();
    for (const char* key : {"enemyKillNum", "enemyFatKillNum", "rocketUseNum", "nuclearUseNum", "valDayInt_00",
                            "valDayInt_04", "valDayInt_10"}) {
        ASSERT_EQ(values.count(key), 1u) << key;
        EXPECT_EQ(values.at(key), "0") << key;
    }
    EXPECT_FALSE(gameManager().hasDailyAwardTip());
    EXPECT_FALSE(gameManager().isBombGetted());
    EXPECT_FALSE(gameManager().isDailyAwardGetted(GameManager::TaskCheck));
}

// Two starts: the first at a local hour, the second some hours later. The
// daily values survive exactly when both starts fall on one local date.
struct DayCase {
    // A POSIX zone string, whose sign runs opposite to offsetHours: "CST-8" lies eight hours east
    // of UTC and goes with 8, "EST5" five hours west and goes with -5.
    const char* zone;
    int offsetHours;
    double firstLocalHour;
    double hoursLater;
    bool sameDay;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter
// of a failing case, so it has to stay in the namespace of DayCase.
void PrintTo(const DayCase& c, std::ostream* out) {
    *out << c.zone << " from " << c.firstLocalHour << "h +" << c.hoursLater << "h";
}

class DayTestTest : public CoreFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayTestTest, DailyValuesSurviveOnlyWithinOneLocalDate) {
    const DayCase& c = GetParam();
    useZone(c.zone, c.offsetHours);
    setLocalHour(c.firstLocalHour);
    gameManager().initGameData();
    gameManager().diffEnemyKillNum(7);
    gameManager().saveEnemyKillNum();
    gameManager().setValDayInt(GameManager::DailyTaskTip, 1);
    gameManager().saveValDayInt(GameManager::DailyTaskTip);

    advanceHours(c.hoursLater);
    gameManager().initGameData();
    // The value 7 was saved before the second start, so 0 here means that the start cleared it.
    // The store is checked as well, because a reset must also overwrite the saved 7.
    EXPECT_EQ(gameManager().getEnemyKillNum(), c.sameDay ? 7 : 0);
    EXPECT_EQ(gameManager().hasDailyAwardTip(), c.sameDay);
    EXPECT_EQ(store().getInt("enemyKillNum", -1), c.sameDay ? 7 : 0);
    EXPECT_EQ(store().getInt("lastTime2", -1), static_cast<int>(eng::Clock::now()));
}

// Elapsed time does not decide: 0.1h plus 23.8h stays on one date, while 23.9h plus 0.2h crosses
// midnight after twelve minutes. The zoned rows tell local from UTC dates: 20h plus 5h in CST-8
// runs from 12:00 to 17:00 UTC, one UTC date, yet passes local midnight and so must reset.
INSTANTIATE_TEST_SUITE_P(Zones, DayTestTest,
                         ::testing::Values(DayCase{"UTC0", 0, 12, 10.0 / 60, true},
                                           DayCase{"UTC0", 0, 12, 30, false},
                                           DayCase{"UTC0", 0, 23.9, 0.2, false},
                                           DayCase{"UTC0", 0, 0.1, 23.8, true},
                                           DayCase{"CST-8", 8, 12, 10.0 / 60, true},
                                           DayCase{"CST-8", 8, 8, 15, true},
                                           DayCase{"CST-8", 8, 20, 5, false},
                                           DayCase{"CST-8", 8, 12, 30, false},
                                           DayCase{"EST5", -5, 12, 10.0 / 60, true},
                                           DayCase{"EST5", -5, 21, 2, true},
                                           DayCase{"EST5", -5, 22, 3, false}));

TEST_F(GameManagerTest, StartsCloserThanADayStillResetOnEachNewDate) {
    gameManager().initGameData();
    gameManager().diffRocketUseNum(3);
    gameManager().saveRocketUseNum();
    for (int start = 1; start <= 3; ++start) {
        // Twenty hours is less than a day, so a rule that waited for 24 elapsed hours would keep
        // the 3 saved in the previous round.
        advanceHours(20);
        gameManager().initGameData();
        EXPECT_EQ(gameManager().getRocketUseNum(), 0) << "start " << start;
        gameManager().diffRocketUseNum(3);
        gameManager().saveRocketUseNum();
    }
}

TEST_F(GameManagerTest, ClockSetBackCountsAsNewDayAndKeepsTheReference) {
    gameManager().initGameData();
    const int reference = store().getInt("lastTime2", -1);
    gameManager().diffNuclearUseNum(2);
    gameManager().saveNuclearUseNum();
    // One hour back puts the clock before the stored lastTime2. The count is cleared, but the
    // later time stays in the store instead of being replaced by the earlier one.
    advanceHours(-1);
    gameManager().initGameData();
    EXPECT_EQ(gameManager().getNuclearUseNum(), 0);
    EXPECT_EQ(store().getInt("lastTime2", -1), reference);
}

// The balance saturates: what is set past either end, and a sum that would
// pass it, is held at 0 or at the ceiling of 99,999,999.
TEST_F(GameManagerTest, GoldenIsHeldBetweenZeroAndTheCeiling) {
    gameManager().initGameData();
    struct Case {
        int value;
        int expected;
    };
    // The values sit on both limits, just past them and at the ends of int. The lowest int is
    // spelled as a subtraction because 2147483648 does not fit an int literal.
    for (const Case& c : {Case{99999999, 99999999}, Case{100000000, 99999999}, Case{0, 0}, Case{-30, 0},
                          Case{2147483647, 99999999}, Case{-2147483647 - 1, 0}}) {
        gameManager().setGolden(c.value);
        EXPECT_EQ(gameManager().getGolden(), c.expected) << c.value;
    }
    gameManager().setGolden(99999990);
    gameManager().diffGolden(10);
    EXPECT_EQ(gameManager().getGolden(), 99999999);
    // The plain sum, 99999999 + 2147483647, does not fit in an int. If it wrapped it would turn
    // negative and end at 0 instead of the ceiling, so the limit has to be applied without
    // overflow.
    gameManager().diffGolden(2147483647);
    EXPECT_EQ(gameManager().getGolden(), 99999999);
    gameManager().saveGolden();
    EXPECT_EQ(store().getInt("golden", 0), 99999999);
    gameManager().setGolden(40);
    gameManager().diffGolden(-2147483647 - 1);
    EXPECT_EQ(gameManager().getGolden(), 0);
}

TEST_F(GameManagerTest, CountersAddAndReturnTheNewValueAndSaveUnderTheirKeys) {
    gameManager().initGameData();
    using Diff = int (GameManager::*)(int);
    using Save = void (GameManager::*)();
    struct Case {
        Diff diff;
        Save save;
        const char* key;
    };
    // Each row ties a counter to its own save method and key, so a save that wrote another
    // counter's key would be caught.
    const Case cases[] = {{&GameManager::diffEnemyKillNum, &GameManager::saveEnemyKillNum, "enemyKillNum"},
                          {&GameManager::diffEnemyFatKillNum, &GameManager::saveEnemyFatKillNum, "enemyFatKillNum"},
                          {&GameManager::diffRocketUseNum, &GameManager::saveRocketUseNum, "rocketUseNum"},
                          {&GameManager::diffNuclearUseNum, &GameManager::saveNuclearUseNum, "nuclearUseNum"}};
    for (const Case& c : cases) {
        EXPECT_EQ((gameManager().*c.diff)(1), 1) << c.key;
        EXPECT_EQ((gameManager().*c.diff)(4), 5) << c.key;
        // The stored 0 comes from the first start in initGameData. A diff that also saved would
        // show 5 here.
        EXPECT_EQ(store().getInt(c.key, -1), 0) << c.key << " is written only by its save";
        (gameManager().*c.save)();
        EXPECT_EQ(store().getInt(c.key, -1), 5) << c.key;
    }
}

TEST_F(GameManagerTest, SwitchesWriteOnlyOnChangeAndPersistAcrossRestarts) {
    reopenStoreFile();
    gameManager().initGameData();
    const auto writes = store().writeCount();
    gameManager().setSoundEnabled(false);
    gameManager().setSoundEnabled(false);
    // The repeated false adds no write, so two calls count as one. The music switch then changes
    // three times, which brings the total to 4.
    EXPECT_EQ(store().writeCount(), writes + 1);
    gameManager().setMusicEnabled(false);
    gameManager().setMusicEnabled(true);
    gameManager().setMusicEnabled(false);
    EXPECT_EQ(store().writeCount(), writes + 4);

    // Reopening the store and loading again stands for a restart, so both switches have to come
    // back from what was saved.
    reopenStoreFile();
    gameManager().initGameData();
    EXPECT_FALSE(gameManager().isSoundEnabled());
    EXPECT_FALSE(gameManager().isMusicEnabled());
}

TEST_F(GameManagerTest, SwitchesGateWhatStartsButNotWhatStops) {
    gameManager().initGameData();
    // The returned number identifies the playing sound and is used for stopSound below. With the
    // sound switched off, playSound starts nothing and returns 0.
    EXPECT_EQ(gameManager().playSound("sound/click.mp3", false), 1u);
    gameManager().playMusic("music/music_menu.mp3", true);
    EXPECT_EQ(audio->music(), "music/music_menu.mp3");

    gameManager().setSoundEnabled(false);
    gameManager().setMusicEnabled(false);
    // Drops the calls recorded so far, including those that the switches themselves caused, so the
    // empty list below speaks only for the two play requests.
    audio->clearCalls();
    EXPECT_EQ(gameManager().playSound("sound/golden.mp3", false), 0u);
    gameManager().playMusic("music/music_gaming.mp3", true);
    EXPECT_TRUE(audio->calls().empty());
    // Stops must pass even with the switches off, otherwise something started earlier could no
    // longer be silenced.
    gameManager().stopSound(1);
    gameManager().stopMusic(false);
    EXPECT_EQ(audio->count("stopEffect"), 1u);
    EXPECT_EQ(audio->count("stopMusic"), 1u);
}

TEST_F(GameManagerTest, OnlyTheOutermostPauseAndResumeReachTheAudio) {
    gameManager().initGameData();
    gameManager().playMusic("music/music_menu.mp3", true);
    gameManager().pauseAudio();
    // The calls nest: the second pause only deepens the count, the first resume takes back one
    // level and leaves the audio paused, and the second resume lets it play again.
    gameManager().pauseAudio();
    EXPECT_EQ(audio->count("pauseMusic"), 1u);
    EXPECT_EQ(audio->count("pauseAllEffects"), 1u);
    gameManager().resumeAudio();
    EXPECT_EQ(audio->musicState(), eng::RecordingAudioBackend::MusicState::Paused);
    EXPECT_TRUE(audio->areEffectsPaused());
    gameManager().resumeAudio();
    EXPECT_EQ(audio->musicState(), eng::RecordingAudioBackend::MusicState::Playing);
    EXPECT_FALSE(audio->areEffectsPaused());
}

TEST_F(GameManagerTest, AResumeWithoutPauseLetsTheNextPauseAct) {
    gameManager().initGameData();
    gameManager().resumeAudio();
    // The count is allowed to go below zero. The next pause then starts from -1 and must still
    // reach the audio, so the code cannot act only when the count goes from 0 to 1.
    EXPECT_EQ(gameManager().getAudioPauseCount(), -1);
    gameManager().pauseAudio();
    EXPECT_EQ(audio->count("pauseMusic"), 1u);
}

TEST_F(GameManagerTest, PauseLeavesSwitchedOffAudioAlone) {
    gameManager().initGameData();
    gameManager().setMusicEnabled(false);
    gameManager().pauseAudio();
    gameManager().resumeAudio();
    // With the music off, neither the pause nor the resume touches it. The effects follow their
    // own switch, which is still on, and get one call of each kind.
    EXPECT_EQ(audio->count("pauseMusic") + audio->count("resumeMusic"), 0u);
    EXPECT_EQ(audio->count("pauseAllEffects"), 1u);
    EXPECT_EQ(audio->count("resumeAllEffects"), 1u);
}

TEST_F(GameManagerTest, SplashTypeAcceptsOnlyZeroAndOne) {
    struct Case {
        const char* body;
        int expected;
    };
    // The value may be stored as a string or as an integer. A missing key, an empty string and the
    // out-of-range 5 all end as 0.
    for (const Case& c : {Case{"", 0}, Case{"<key>cfgInt_splashType</key><string>1</string>", 1},
                          Case{"<key>cfgInt_splashType</key><string>5</string>", 0},
                          Case{"<key>cfgInt_splashType</key><string></string>", 0},
                          Case{"<key>cfgInt_splashType</key><integer>1</integer>", 1}}) {
        // s_cfgInts is static and survives from row to row, so the 1 left by an earlier row has to
        // be cleared to keep the rows independent.
        GameManager::s_cfgInts[0] = 0;
        writeContentFile("cfg.plist", plistDict(c.body));
        GameManager::initCfgByCfgFile();
        EXPECT_EQ(GameManager::s_cfgInts[0], c.expected) << c.body;
    }
}

TEST_F(GameManagerTest, MissingConfigurationSelectsOneSplashPicture) {
    // Starting from 1 proves that loading without a file really sets 0 and does not merely leave
    // the old value.
    GameManager::s_cfgInts[0] = 1;
    GameManager::initCfgByCfgFile();
    EXPECT_EQ(GameManager::s_cfgInts[0], 0);
}

TEST_F(GameManagerTest, FlagsAndDailyAwardKeysPersist) {
    reopenStoreFile();
    gameManager().initGameData();
    gameManager().setBombGetted(true);
    gameManager().setNuclearGetted(true);
    gameManager().dailyAwardGetted(GameManager::TaskRocket30);
    gameManager().setValInt(GameManager::GunDropLevel1, 1);
    gameManager().saveValInt(GameManager::GunDropLevel1);
    gameManager().setValDayInt(GameManager::RocketTaskDone, 1);
    gameManager().saveValDayInt(GameManager::RocketTaskDone);

    reopenStoreFile();
    // The manager object outlives the reopened store, so its value is spoiled on purpose; the 1
    // seen after initGameData can then only have come from the store.
    gameManager().setValInt(GameManager::GunDropLevel1, 0);
    gameManager().initGameData();
    EXPECT_TRUE(gameManager().isBombGetted());
    EXPECT_TRUE(gameManager().isNuclearGetted());
    EXPECT_TRUE(gameManager().isDailyAwardGetted(GameManager::TaskRocket30));
    EXPECT_FALSE(gameManager().isDailyAwardGetted(GameManager::TaskNuclear20));
    // These keys carry the number of the enumerator, as TaskRocket30 does in dailyAward_5.
    // Renumbering an enumerator would make existing saves load under another meaning.
    EXPECT_TRUE(store().getBool("dailyAward_5", false));
    EXPECT_EQ(gameManager().getValInt(GameManager::GunDropLevel1), 1);
    EXPECT_EQ(store().getInt("valInt_01", 0), 1);
    EXPECT_EQ(gameManager().getValDayInt(GameManager::RocketTaskDone), 1);
    EXPECT_EQ(store().getInt("valDayInt_02", 0), 1);
}

TEST_F(GameManagerTest, WeaponChangeTipIsWrittenWithoutFlushing) {
    reopenStoreFile();
    gameManager().initGameData();
    gameManager().setWeaponChangeTip(true);
    EXPECT_TRUE(gameManager().isWeaponChangeTip());
    // setWeaponChangeTip does not flush by itself, so without this save the tip could be lost when
    // the store is reopened.
    gameManager().saveGolden();  // any later flush persists it
    reopenStoreFile();
    EXPECT_TRUE(gameManager().isWeaponChangeTip());
}

TEST_F(GameManagerTest, DailyTaskTipClearsWhenTheTaskScreenIsSeen) {
    gameManager().initGameData();
    gameManager().setValDayInt(GameManager::DailyTaskTip, 1);
    EXPECT_TRUE(gameManager().hasDailyAwardTip());
    // Clears the tip in memory and also writes the 0 to the store, so it does not return at the
    // next start.
    gameManager().updateDailyAwardTip();
    EXPECT_FALSE(gameManager().hasDailyAwardTip());
    EXPECT_EQ(store().getInt("valDayInt_04", -1), 0);
}

TEST_F(GameManagerTest, OutOfRangeEnumerationsAreIgnored) {
    gameManager().initGameData();
    // The casts below make values outside the enumerations, on both sides. The unchanged count
    // shows that nothing was stored under a made-up key, and the query simply answers false.
    const auto writes = store().writeCount();
    gameManager().dailyAwardGetted(static_cast<GameManager::DailyTask>(9));
    gameManager().saveValInt(static_cast<GameManager::ValInt>(-1));
    gameManager().saveValDayInt(static_cast<GameManager::ValDayInt>(11));
    EXPECT_FALSE(gameManager().isDailyAwardGetted(static_cast<GameManager::DailyTask>(7)));
    EXPECT_EQ(store().writeCount(), writes);
}

class Recorder : public IEventListener {
public:
    // Stores a copy, so the record can be checked after the send; its data pointer still refers to
    // the sender's payload, which must be alive at that point.
    void onManagerEvent(const Event& event) { events.push_back(event); }
    std::vector<Event> events;
};

TEST_F(GameManagerTest, SendsItsRecordOnlyWhileSomeoneListens) {
    Recorder recorder;
    gameManager().sendEvent(GameManager::kEventBackground, nullptr);
    gameManager().setListener(&recorder, IEventListener::handlerOf(&Recorder::onManagerEvent));
    int payload = 0;
    gameManager().sendEvent(GameManager::kEventForeground, &payload);
    // Keeping the old handler while the listener is null shows that the missing listener alone
    // silences the sender. Of the three sends only the middle one is recorded.
    gameManager().setListener(nullptr, gameManager().getHandler());
    gameManager().sendEvent(GameManager::kEventBackground, nullptr);

    ASSERT_EQ(recorder.events.size(), 1u);
    const IEventListener::Event& event = recorder.events[0];
    EXPECT_EQ(event.sender, &gameManager());
    EXPECT_EQ(event.tag, 0);
    EXPECT_STREQ(event.name, "GameManager");
    EXPECT_EQ(event.id, 1);
    EXPECT_EQ(event.data, &payload);
    EXPECT_EQ(event.value, 0);
    EXPECT_EQ(event.value2, 0);
}

}  // namespace

namespace {

class DailyTaskTest : public CoreFixture {
protected:
    // The base set-up runs first because initGameData works on the store and clock. The tests then
    // begin with kill stage 0 and no task done.
    void SetUp() override {
        CoreFixture::SetUp();
        gameManager().initGameData();
    }
};

TEST_F(DailyTaskTest, KillTasksCompleteInOrderOneStepPerCheck) {
    struct Step {
        int kills;
        int task;
        int stage;
    };
    // 250 kills already pass the goals of 1, 100 and 200, yet one check completes only one task,
    // so three checks are needed to reach stage 3. After that even 400 kills return -1, the sign
    // that nothing was completed.
    const Step steps[] = {{0, -1, 0},   {250, GameManager::TaskKill1, 1}, {250, GameManager::TaskKill100, 2},
                          {250, GameManager::TaskKill200, 3}, {400, -1, 3}};
    for (const Step& step : steps) {
        gameManager().setEnemyKillNum(step.kills);
        EXPECT_EQ(gameManager().checkKillTasks(), step.task) << step.kills;
        EXPECT_EQ(gameManager().getValDayInt(GameManager::KillTaskStage), step.stage);
        // The stage is in the store right after the check, without a separate save, so a finished
        // task is not reported again after a restart on the same day.
        EXPECT_EQ(eng::UserDefaults::instance().getInt("valDayInt_00", -1), step.stage);
    }
    EXPECT_TRUE(gameManager().hasDailyAwardTip());
    EXPECT_EQ(eng::UserDefaults::instance().getInt("valDayInt_04", 0), 1);
}

TEST_F(DailyTaskTest, KillTasksWaitForTheirGoal) {
    // 99 kills complete the first task but fall one short of the second, so the next check returns
    // -1. The hundredth kill is enough, as a goal counts as met when it is equalled.
    gameManager().setEnemyKillNum(99);
    EXPECT_EQ(gameManager().checkKillTasks(), GameManager::TaskKill1);
    EXPECT_EQ(gameManager().checkKillTasks(), -1);
    EXPECT_EQ(gameManager().diffEnemyKillNum(1), 100);
    EXPECT_EQ(gameManager().checkKillTasks(), GameManager::TaskKill100);
}

TEST_F(DailyTaskTest, OneFlagTasksCompleteOncePerDay) {
    struct Case {
        GameManager::ValDayInt flag;
        int goal;
        const char* key;
    };
    const Case cases[] = {{GameManager::FatKillTaskDone, GameManager::kFatKillGoal, "valDayInt_01"},
                          {GameManager::RocketTaskDone, GameManager::kRocketGoal, "valDayInt_02"},
                          {GameManager::NuclearTaskDone, GameManager::kNuclearGoal, "valDayInt_03"}};
    for (const Case& c : cases) {
        // Clears the tip set by the previous row; otherwise the check that a missed goal leaves no
        // tip would fail from the second row on.
        gameManager().updateDailyAwardTip();
        EXPECT_FALSE(gameManager().checkDailyTask(c.flag, c.goal - 1, c.goal)) << c.key;
        EXPECT_FALSE(gameManager().hasDailyAwardTip()) << c.key;
        EXPECT_TRUE(gameManager().checkDailyTask(c.flag, c.goal, c.goal)) << c.key;
        // The count is above the goal here, but the flag set by the line before blocks a second
        // completion.
        EXPECT_FALSE(gameManager().checkDailyTask(c.flag, c.goal + 5, c.goal)) << c.key;
        EXPECT_TRUE(gameManager().hasDailyAwardTip()) << c.key;
        EXPECT_EQ(eng::UserDefaults::instance().getInt(c.key, 0), 1) << c.key;
    }
    // 50 against a goal of 1 would complete any real task, so false shows that the index itself is
    // refused.
    EXPECT_FALSE(gameManager().checkDailyTask(static_cast<GameManager::ValDayInt>(12), 50, 1));
}

}  // namespace
