/*
 * Plays the endless battle headless for a stretch of virtual time, recording memory, nodes,
 * textures, bosses and wall blood, then leaves it through the pause dialog. Session owns the
 * temporary store and the in-process game; the rest steers that game by taps and frames through
 * its driver and reads it back through GameView. One run is a long battle, a retry, a short
 * battle, a second retry, another short battle and an exit. The start plan is set before the first
 * frames run, and the gun, gold and wall are set before the battle screen is awaited.
 */
#include "host/players/EndlessSoak.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/Wall.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefaults.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/InProcessGame.h"
#include "host/players/BossHunter.h"
#include "host/players/Places.h"

namespace fs = std::filesystem;

namespace {

// The strongest gun: piercing, ten bullets a clip, 42 gold a clip.
constexpr Weapon::Type kGun = 8;
// Gold for some hours of firing, and a wall no boss brings down in that time.
constexpr int kGold = 50000000;
constexpr int kWallHp = 100000000;
// How long the short battles between the quits are played.
constexpr double kShortBattleSeconds = 10.0;
// Limit for each wait, in virtual seconds. The waiting loops step by half a second, so 60 gives
// 120 turns, each two frames longer when it also taps.
constexpr double kMostWaitSeconds = 60.0;

const eng::Vec2 kScreenCentre{400.0f, 240.0f};
const eng::Vec2 kPauseButton{37.0f, 443.0f};
const eng::Vec2 kPauseRetry{400.0f, 207.0f};
const eng::Vec2 kPauseExit{400.0f, 118.0f};

// The game in this process, as the headless host runs it, on a store of its
// own that goes with it.
class Session {
public:
    bool start(const std::string& contentDir, std::string& error) {
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-soak-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so the pattern holds the real path only after
        // this call. m_folder is set only once it succeeds, which leaves the destructor nothing to
        // delete on failure.
        if (mkdtemp(pattern.data()) == nullptr) {
            error = "cannot make a temporary folder for the settings store";
            return false;
        }
        m_folder = pattern;
        eng::FileUtils::instance().setContentRoot(contentDir);
        if (!eng::UserDefaults::instance().open((m_folder / "settings.db").string())) {
            error = "cannot open a settings store in " + m_folder.string();
            return false;
        }
        eng::AudioEngine::instance().setBackend(std::make_unique<eng::NullAudioBackend>());
        m_game = std::make_unique<InProcessGame>();
        driver = &m_game->driver();
        GameLevel::get(GameScene::kEndlessUnlockLevel)->setLocked(false);
        GameLevel::get(GameScene::kEndlessUnlockLevel)->saveLocked();
        return true;
    }

    ~Session() {
        // The game goes before its folder, so the store's directory is still there while the game
        // shuts down. The error code overload reports a failed removal instead of throwing from a
        // destructor.
        m_game.reset();
        std::error_code ignored;
        if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
    }

    void tap(const eng::Vec2& at) {
        // Finger 9 is distinct from the hunter's finger 1. The frame between down and up lets the
        // game run once with the finger pressed.
        driver->touchDown(9, at);
        driver->runFrames(1);
        driver->touchUp(9, at);
        driver->runFrames(1);
    }

    // Taps the loading screens away until the screen is up.
    bool reach(int screen) {
        for (int i = 0; i < static_cast<int>(kMostWaitSeconds * 2); ++i) {
            if (GameView::screen() == screen) return true;
            if (GameView::screen() == GameScene::kScreenLoading) tap(kScreenCentre);
            driver->runSeconds(0.5);
        }
        // Catches a screen that came up during the last half second of the loop.
        return GameView::screen() == screen;
    }

    // Points into m_game: null until start succeeds, and not to be used after the session ends.
    HeadlessDriver* driver = nullptr;

private:
    fs::path m_folder;
    std::unique_ptr<InProcessGame> m_game;
};

EndlessSoak::Sample sampleNow(const HeadlessDriver& driver) {
    EndlessSoak::Sample sample;
    sample.seconds = driver.seconds();
    sample.residentBytes = EndlessSoak::residentBytes();
    sample.nodes = eng::Node::liveCount();
    sample.textures = eng::Texture2D::liveCount();
    // With no battle in front, the boss count and wall blood stay 0, so a zero there need not mean
    // a fallen wall.
    if (const auto state = GameView::battle()) {
        sample.bossesDestroyed = state->killNum;
        sample.wallHp = state->wallHp;
    }
    return sample;
}

// Pause, then one of the pause dialog's buttons once it has grown.
void pauseAndChoose(Session& session, const eng::Vec2& button) {
    session.tap(kPauseButton);
    session.driver->runSeconds(0.5);
    session.tap(button);
    session.driver->runSeconds(1.0);
}

bool beginFromTheWeaponsScreen(Session& session) {
    // Anything but the weapons screen means the retry did not take; false comes back without a tap
    // and ends the loop in run.
    if (GameView::screen() != GameScene::kScreenWeapons) return false;
    session.tap(places::kBeginBattle);
    return session.reach(GameScene::kScreenEndlessBattle);
}

void play(Session& session, BossHunter& hunter, double seconds, double sampleSeconds,
          std::vector<EndlessSoak::Sample>* samples) {
    const uint64_t frames = HeadlessDriver::framesOf(seconds);
    // The floor of 1 keeps the modulo below from dividing by zero when the interval comes to no
    // frames; every frame is then sampled.
    const uint64_t sampleEvery = std::max<uint64_t>(1, HeadlessDriver::framesOf(sampleSeconds));
    // Counting from 1 puts the first sample after a full interval. With 1500 frames and a sample
    // every 600, samples fall at 600 and 1200, and the last 300 frames go unsampled.
    for (uint64_t frame = 1; frame <= frames; ++frame) {
        hunter.play(GameView::battle());
        session.driver->runFrames(1);
        if (samples != nullptr && frame % sampleEvery == 0) samples->push_back(sampleNow(*session.driver));
    }
    // The finger is taken off before the caller taps the pause button, and the extra frame lets
    // the game run with it lifted.
    hunter.lift();
    session.driver->runFrames(1);
}

}  // namespace

std::size_t EndlessSoak::residentBytes() {
    // The first two fields are total and resident size, counted in pages; 5000 resident pages of
    // 4096 bytes give 20480000.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool EndlessSoak::run(const std::string& contentDir, double seconds, double sampleSeconds, Result& result,
                      std::string& error) {
    const auto began = std::chrono::steady_clock::now();
    // The wall's table entry outlives the session, so its blood is remembered here and put back at
    // the end. The early return below comes before it is changed.
    const int wallHp = Wall::getWall(0)->getHp();
    bool played = false;
    {
        Session session;
        if (!session.start(contentDir, error)) return false;
        GameScene::s_startPlan = {GameScene::StartPlan::kEndless, 0};
        // The start-up reads the guns and the gold; they are handed over
        // while the battle is still loading.
        for (int i = 0; i < static_cast<int>(kMostWaitSeconds * 2) && GameView::pages().size() < 2; ++i) {
            if (GameView::screen() == GameScene::kScreenLoading) session.tap(kScreenCentre);
            session.driver->runSeconds(0.5);
        }
        // The gun and the gold go into one commit, as a purchase does.
        Weapon* gun = Weapon::getWeapon(kGun);
        gun->setLocked(false);
        Weapon::writeUsedWeapon(gun);
        GameManager::sharedInstance()->setGolden(kGold);
        GameManager::sharedInstance()->saveGolden();
        Wall::getWall(0)->setHp(kWallHp);
        BossHunter hunter(*session.driver);
        if (!session.reach(GameScene::kScreenEndlessBattle)) {
            error = "the endless battle did not start";
        } else {
            // Samples go straight into the result, so those taken stay there even if a later retry
            // fails and the run answers false.
            play(session, hunter, seconds, sampleSeconds, &result.samples);
            result.bossesDestroyed = GameView::battle() ? GameView::battle()->killNum : 0;
            // Retry twice, each time measured on the weapons screen, then quit.
            std::size_t* nodes[] = {&result.nodesAfterFirstQuit, &result.nodesAfterSecondQuit};
            std::size_t* textures[] = {&result.texturesAfterFirstQuit, &result.texturesAfterSecondQuit};
            played = true;
            for (int quit = 0; quit < 2 && played; ++quit) {
                pauseAndChoose(session, kPauseRetry);
                *nodes[quit] = eng::Node::liveCount();
                *textures[quit] = eng::Texture2D::liveCount();
                // A failed retry also stops the loop, leaving the second quit's counts untouched
                // if it was the first that failed.
                played = beginFromTheWeaponsScreen(session);
                if (played) play(session, hunter, kShortBattleSeconds, sampleSeconds, nullptr);
            }
            if (played) {
                pauseAndChoose(session, kPauseExit);
                played = GameView::screen() == GameScene::kScreenMain;
            }
            if (!played) error = "the battle could not be retried and quit through the pause dialog";
        }
        GameScene::s_startPlan = GameScene::StartPlan();
    }
    Wall::getWall(0)->setHp(wallHp);
    // The session's block has closed by now, so the real time includes shutting the game down and
    // deleting its folder.
    result.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return played;
}
