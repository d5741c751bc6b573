/*
 * Holds the player's gold, counters, daily task progress and sound settings in memory, backed by
 * the user defaults. initGameData() loads them and, by comparing calendar days, either restores
 * the daily values or zeroes them. Changes to gold and counters are made in memory and reach
 * storage through the matching save method. Sound and music calls go through here so that the two
 * settings can silence them. Events are passed to the single listener.
 */
#include "game/core/GameManager.h"

#include <climits>
#include <cstdlib>
#include <iterator>
#include <string>

#include "game/core/Bounded.h"
#include "game/core/CalendarDay.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/resources/PlistReader.h"
#include "engine/storage/UserDefaults.h"

namespace {

constexpr char kKeyGolden[] = "golden";
constexpr char kKeyMusicEnabled[] = "music_enabled";
constexpr char kKeySoundEnabled[] = "sound_enabled";
constexpr char kKeyEnemyKillNum[] = "enemyKillNum";
constexpr char kKeyEnemyFatKillNum[] = "enemyFatKillNum";
constexpr char kKeyRocketUseNum[] = "rocketUseNum";
constexpr char kKeyNuclearUseNum[] = "nuclearUseNum";
// Separate from the login award's "lastTime", which is written at other moments; sharing one key
// would let either check disturb the other.
constexpr char kKeyLastTime[] = "lastTime2";
constexpr char kKeyBombGetted[] = "bomb_getted";
constexpr char kKeyNuclearGetted[] = "nuclear_getted";
constexpr char kKeyWeaponChangeTip[] = "weaponChangeTip";
constexpr char kCfgSplashType[] = "cfgInt_splashType";

eng::UserDefaults& store() { return eng::UserDefaults::instance(); }
eng::AudioBackend& audio() { return eng::AudioEngine::instance().backend(); }

// The format is part of the saved data: under a changed name an old value would no longer be found
// and would load as 0.
std::string valIntKey(int which) { return StrUtils::formatNumbers("valInt_%02d", which, 0); }
std::string valDayIntKey(int which) { return StrUtils::formatNumbers("valDayInt_%02d", which, 0); }

// The flush commits everything set so far, including values that were set earlier without a flush
// of their own.
void saveInt(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}

void saveInt64(const std::string& key, std::int64_t value) {
    store().setInt64(key, value);
    store().flush();
}

void saveBool(const std::string& key, bool value) {
    store().setBool(key, value);
    store().flush();
}

bool isIndex(int value, int count) { return value >= 0 && value < count; }

// The configuration writes numbers as text; an integer element is taken as
// it is.
int cfgInt(const eng::PlistValue& value) {
    if (value.type() == eng::PlistValue::Type::Integer) return static_cast<int>(value.asInteger());
    // Text that does not start with a number gives 0.
    return std::atoi(value.asString().c_str());
}

}  // namespace

GameManager* GameManager::sInstance = nullptr;
int GameManager::s_cfgInts[1] = {0};

GameManager::GameManager()
    : dailyAwardKeys{"dailyAward_1", "dailyAward_2", "dailyAward_3", "dailyAward_4",
                     "dailyAward_5", "dailyAward_6", "dailyAward_check"} {}

GameManager* GameManager::sharedInstance() {
    if (sInstance == nullptr) sInstance = new GameManager();
    return sInstance;
}

void GameManager::initCfgByCfgFile() {
    const eng::PlistValue cfg = eng::PlistReader::readFile(Res::s_cfg);
    const int splashType = cfgInt(cfg[kCfgSplashType]);
    // Any other number is ignored and leaves the value already held.
    if (splashType == 0 || splashType == 1) s_cfgInts[0] = splashType;
}

// Answers and also moves the stored time, so it should run once per start: on a new day the first
// call returns false, but a second call right after it finds today's stamp and returns true.
bool GameManager::isSameDay() {
    // Time stamps are kept at full width: an int would wrap in 2038 and
    // make every later start look like the first.
    const std::int64_t lastTime = store().getInt64(kKeyLastTime, -1);
    const std::int64_t now = eng::Clock::now();
    if (lastTime < 0) {
        saveInt64(kKeyLastTime, now);
        return false;
    }
    // A clock set back counts as a new day and keeps the later reference.
    if (now < lastTime) return false;
    // Flushed with the next save.
    store().setInt64(kKeyLastTime, now);
    // Compares with the stamp read above, before it was overwritten.
    return CalendarDay::daysBetween(lastTime, now) == 0;
}

void GameManager::initGameData() {
    musicEnabled = store().getBool(kKeyMusicEnabled, true);
    soundEnabled = store().getBool(kKeySoundEnabled, true);
    // Goes through the setter so that a stored balance out of range is clamped.
    setGolden(store().getInt(kKeyGolden, kGoldenAtFirstStart));
    for (int i = 0; i < ValIntCount; ++i) valInts[i] = store().getInt(valIntKey(i), 0);
    if (isSameDay()) {
        loadDailyValues();
    } else {
        resetDailyValues();
    }
}

void GameManager::loadDailyValues() {
    for (int j = 0; j < ValDayIntCount; ++j) valDayInts[j] = store().getInt(valDayIntKey(j), 0);
    // Adding 0 only applies the bounds: a stored -5 becomes 0.
    enemyKillNum = countPlus(store().getInt(kKeyEnemyKillNum, 0), 0);
    enemyFatKillNum = countPlus(store().getInt(kKeyEnemyFatKillNum, 0), 0);
    rocketUseNum = countPlus(store().getInt(kKeyRocketUseNum, 0), 0);
    nuclearUseNum = countPlus(store().getInt(kKeyNuclearUseNum, 0), 0);
}

void GameManager::resetDailyValues() {
    for (int j = 0; j < ValDayIntCount; ++j) {
        valDayInts[j] = 0;
        store().setInt(valDayIntKey(j), 0);
    }
    enemyKillNum = enemyFatKillNum = rocketUseNum = nuclearUseNum = 0;
    for (const char* key : {kKeyEnemyKillNum, kKeyEnemyFatKillNum, kKeyRocketUseNum, kKeyNuclearUseNum}) {
        store().setInt(key, 0);
    }
    // One flush for all the zeros; it also commits the time stamp that isSameDay() left unflushed.
    store().flush();
}

void GameManager::sendEvent(int id, void* data) {
    // The event lives on the stack and the handler runs before this returns, so a listener must
    // copy whatever it wants to keep.
    IEventListener::Event event;
    event.sender = this;
    event.name = s_name;
    event.id = id;
    event.data = data;
    notifyListener(event);
}

void GameManager::setSoundEnabled(bool enabled) {
    // An unchanged setting costs no write. Effects already playing are not stopped by the switch.
    if (enabled == soundEnabled) return;
    soundEnabled = enabled;
    saveBool(kKeySoundEnabled, enabled);
}

unsigned int GameManager::playSound(const char* file, bool loop) {
    // With sound off nothing starts and the id returned is 0.
    if (!soundEnabled) return 0;
    return audio().playEffect(file, loop);
}

void GameManager::stopSound(unsigned int id) { audio().stopEffect(id); }

void GameManager::setMusicEnabled(bool enabled) {
    if (enabled == musicEnabled) return;
    musicEnabled = enabled;
    saveBool(kKeyMusicEnabled, enabled);
}

void GameManager::playMusic(const char* file, bool loop) {
    if (musicEnabled) audio().playMusic(file, loop);
}

void GameManager::stopMusic(bool releaseData) { audio().stopMusic(releaseData); }

void GameManager::pauseAudio() {
    // Pauses nest: after two pauses and two resumes the count has gone 1, 2, 1, 0, and only the
    // first and the last call reach the audio backend.
    if (++audioPauseCount > 1) return;
    if (musicEnabled) audio().pauseMusic();
    if (soundEnabled) audio().pauseAllEffects();
}

void GameManager::resumeAudio() {
    // Each resume must answer an earlier pause, or the count no longer tells how many are open.
    if (--audioPauseCount > 0) return;
    if (musicEnabled) audio().resumeMusic();
    if (soundEnabled) audio().resumeAllEffects();
}

void GameManager::setGolden(int value) { golden = within(value, 0, kGoldenMax); }

// Saturates instead of failing: with 100 gold a delta of -300 leaves 0, so a price has to be
// compared with the balance beforehand. Only memory changes until saveGolden().
void GameManager::diffGolden(int delta) { golden = saturatingAdd(golden, delta, 0, kGoldenMax); }

// Keeps a count from going negative or wrapping past INT_MAX.
int GameManager::countPlus(int count, int delta) { return saturatingAdd(count, delta, 0, INT_MAX); }

void GameManager::saveGolden() { saveInt(kKeyGolden, golden); }
void GameManager::saveEnemyKillNum() { saveInt(kKeyEnemyKillNum, enemyKillNum); }
void GameManager::saveEnemyFatKillNum() { saveInt(kKeyEnemyFatKillNum, enemyFatKillNum); }
void GameManager::saveRocketUseNum() { saveInt(kKeyRocketUseNum, rocketUseNum); }
void GameManager::saveNuclearUseNum() { saveInt(kKeyNuclearUseNum, nuclearUseNum); }

bool GameManager::isBombGetted() const { return store().getBool(kKeyBombGetted, false); }
void GameManager::setBombGetted(bool getted) { saveBool(kKeyBombGetted, getted); }
bool GameManager::isNuclearGetted() const { return store().getBool(kKeyNuclearGetted, false); }
void GameManager::setNuclearGetted(bool getted) { saveBool(kKeyNuclearGetted, getted); }
bool GameManager::isWeaponChangeTip() const { return store().getBool(kKeyWeaponChangeTip, false); }
// Set without a flush; the next save commits it.
void GameManager::setWeaponChangeTip(bool shown) { store().setBool(kKeyWeaponChangeTip, shown); }

// Values outside an enumeration's range name no key and are ignored.
bool GameManager::isDailyAwardGetted(DailyTask task) const {
    // The range check comes first, since the task indexes the key array.
    return isIndex(task, DailyTaskCount) && store().getBool(dailyAwardKeys[task], false);
}

void GameManager::dailyAwardGetted(DailyTask task) {
    if (isIndex(task, DailyTaskCount)) saveBool(dailyAwardKeys[task], true);
}

void GameManager::saveValInt(ValInt which) {
    if (isIndex(which, ValIntCount)) saveInt(valIntKey(which), valInts[which]);
}

void GameManager::saveValDayInt(ValDayInt which) {
    if (isIndex(which, ValDayIntCount)) saveInt(valDayIntKey(which), valDayInts[which]);
}

// Records at most one stage per call and returns its task, or -1 when none is reached. The stored
// stage is the number of goals already met, so if the kills pass two goals at once, the first call
// returns TaskKill1 and the next one TaskKill100. After the third stage it stays at -1 until the
// daily reset.
int GameManager::checkKillTasks() {
    struct Stage {
        int goal;
        DailyTask task;
    };
    static constexpr Stage kStages[] = {{kKillGoal1, TaskKill1}, {kKillGoal2, TaskKill100}, {kKillGoal3, TaskKill200}};
    // A copy, because recordDailyTask() overwrites the stored stage before the task is looked up
    // for the return.
    const int stage = valDayInts[KillTaskStage];
    if (stage < 0 || stage >= static_cast<int>(std::size(kStages)) || enemyKillNum < kStages[stage].goal) return -1;
    recordDailyTask(KillTaskStage, stage + 1);
    return kStages[stage].task;
}

bool GameManager::checkDailyTask(ValDayInt flag, int count, int goal) {
    // A flag other than 0 means already recorded, so a task reports true once until the daily
    // reset.
    if (!isIndex(flag, ValDayIntCount) || valDayInts[flag] != 0 || count < goal) return false;
    recordDailyTask(flag, 1);
    return true;
}

void GameManager::recordDailyTask(ValDayInt which, int value) {
    valDayInts[which] = value;
    saveValDayInt(which);
    // Each recorded task also raises the tip, which stays up across starts on the same day until
    // updateDailyAwardTip() clears it.
    valDayInts[DailyTaskTip] = 1;
    saveValDayInt(DailyTaskTip);
}

void GameManager::updateDailyAwardTip() {
    // Clears the tip alone; the recorded tasks keep their values.
    valDayInts[DailyTaskTip] = 0;
    saveValDayInt(DailyTaskTip);
}
