#pragma once

#include "game/core/EventSender.h"

// The player's settings and counters shared by the screens and the battles:
// gold, the sound and music switches, the daily counters and task flags,
// one-time flags, and the start-up configuration. Every value lives in the
// settings store as well; each change is written through at once.
class GameManager : public EventSender {
public:
    // Per-install flags, never reset: value i is set once the gun drop of
    // level index i was triggered.
    enum ValInt { GunDropLevel0, GunDropLevel1, GunDropLevel2, ValIntCount };

    // Per-day values, reset at the first start of a new day. 5..10 are kept
    // and reset like the others but mean nothing yet.
    enum ValDayInt {
        KillTaskStage,    // 0 none, then 1, 2, 3 as the three kill tasks complete
        FatKillTaskDone,
        RocketTaskDone,
        NuclearTaskDone,
        DailyTaskTip,     // a task was completed and the task screen not seen since
        ValDayIntCount = 11
    };

    // The six daily tasks, plus the key of the check flag.
    enum DailyTask {
        TaskKill1,
        TaskKill100,
        TaskKill200,
        TaskKillFat200,
        TaskRocket30,
        TaskNuclear20,
        TaskCheck,
        DailyTaskCount
    };

    // Goals of the daily tasks.
    static constexpr int kKillGoal1 = 1;
    static constexpr int kKillGoal2 = 100;
    static constexpr int kKillGoal3 = 200;
    static constexpr int kFatKillGoal = 200;
    static constexpr int kRocketGoal = 30;
    static constexpr int kNuclearGoal = 20;

    // Events sent to the listener.
    static constexpr int kEventBackground = 0;
    static constexpr int kEventForeground = 1;

    static constexpr int kGoldenMax = 99999999;
    static constexpr int kGoldenAtFirstStart = 10000;

    static constexpr char s_name[] = "GameManager";
    // Configuration values; index 0 is the splash type (0: one splash
    // picture, 1: two).
    static int s_cfgInts[1];

    static GameManager* sharedInstance();
    static void initCfgByCfgFile();
    // Same day as the previous start? Moves the stored start time to now.
    static bool isSameDay();

    // Loads every value; on the first start of a new day resets the daily
    // ones first.
    void initGameData();

    void sendEvent(int id, void* data);

    void setSoundEnabled(bool enabled);
    bool isSoundEnabled() const { return soundEnabled; }
    unsigned int playSound(const char* file, bool loop);
    void stopSound(unsigned int id);
    void setMusicEnabled(bool enabled);
    bool isMusicEnabled() const { return musicEnabled; }
    void playMusic(const char* file, bool loop);
    void stopMusic(bool releaseData);
    // Nested: only the outermost pause and resume reach the audio engine.
    void pauseAudio();
    void resumeAudio();

    int getGolden() const { return golden; }
    // The balance stays within 0 .. kGoldenMax: a value past either end is
    // held at it, and so is a sum (an award on a full purse fills it).
    void setGolden(int value);
    void diffGolden(int delta);
    void saveGolden();

    int getEnemyKillNum() const { return enemyKillNum; }
    void setEnemyKillNum(int value) { enemyKillNum = value; }
    int diffEnemyKillNum(int delta) { return enemyKillNum = countPlus(enemyKillNum, delta); }
    void saveEnemyKillNum();
    int getEnemyFatKillNum() const { return enemyFatKillNum; }
    void setEnemyFatKillNum(int value) { enemyFatKillNum = value; }
    int diffEnemyFatKillNum(int delta) { return enemyFatKillNum = countPlus(enemyFatKillNum, delta); }
    void saveEnemyFatKillNum();
    int getRocketUseNum() const { return rocketUseNum; }
    void setRocketUseNum(int value) { rocketUseNum = value; }
    int diffRocketUseNum(int delta) { return rocketUseNum = countPlus(rocketUseNum, delta); }
    void saveRocketUseNum();
    int getNuclearUseNum() const { return nuclearUseNum; }
    void setNuclearUseNum(int value) { nuclearUseNum = value; }
    int diffNuclearUseNum(int delta) { return nuclearUseNum = countPlus(nuclearUseNum, delta); }
    void saveNuclearUseNum();

    // The free rocket and nuclear bomb of the tutorial: read from the store
    // each time, written with a flush.
    bool isBombGetted() const;
    void setBombGetted(bool getted);
    bool isNuclearGetted() const;
    void setNuclearGetted(bool getted);
    // Written without a flush; saveWeaponChangeTip has nothing left to do.
    bool isWeaponChangeTip() const;
    void setWeaponChangeTip(bool shown);
    void saveWeaponChangeTip() {}

    bool isDailyAwardGetted(DailyTask task) const;
    void dailyAwardGetted(DailyTask task);

    void saveValInt(ValInt which);
    void saveValDayInt(ValDayInt which);
    // Daily task completion, as the battles check it. A completed task is
    // recorded, raises the tip, and both values are saved. The kill stage
    // advances at most one step per check, so the kill tasks complete in
    // order; answers the task completed now, or -1.
    int checkKillTasks();
    // For the tasks with one flag (fat kills, rockets, nuclear bombs): true
    // when `count` reached `goal` now and the flag was not yet set today.
    bool checkDailyTask(ValDayInt flag, int count, int goal);

    bool hasDailyAwardTip() const { return valDayInts[DailyTaskTip] == 1; }
    // The player looked at the daily task screen.
    void updateDailyAwardTip();

    // A daily counter after an addition: never below 0, and held at the
    // largest int rather than wrapping.
    static int countPlus(int count, int delta);

    int getValInt(ValInt which) const { return valInts[which]; }
    // Saved by saveValInt.
    void setValInt(ValInt which, int value) { valInts[which] = value; }
    int getValDayInt(ValDayInt which) const { return valDayInts[which]; }
    // Saved by saveValDayInt.
    void setValDayInt(ValDayInt which, int value) { valDayInts[which] = value; }

    // What it holds, for its owner, the tests and the players to read.
    int getAudioPauseCount() const { return audioPauseCount; }
    void setAudioPauseCount(int value) { audioPauseCount = value; }

private:
    const char* dailyAwardKeys[DailyTaskCount];
    int valInts[ValIntCount] = {};
    int valDayInts[ValDayIntCount] = {};
    int golden = 0;
    int enemyKillNum = 0;
    int enemyFatKillNum = 0;
    int rocketUseNum = 0;
    int nuclearUseNum = 0;
    bool musicEnabled = true;
    bool soundEnabled = true;
    int audioPauseCount = 0;

    GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    void recordDailyTask(ValDayInt which, int value);
    void resetDailyValues();
    void loadDailyValues();

    static GameManager* sInstance;
};
