/*
 * Steps battle sprites on a virtual clock, so that a test can say exactly what happens after how
 * many frames. Set-up loads the sheets and the bullet and weapon tables, then starts a scene under
 * a headless driver. A staged sprite is held twice, by the scene and by a counted reference in
 * m_driven, and each frame runs the main loop before the sprites' own logic. Sounds are checked
 * through the audio call log, events through their recorded times.
 */
#include "tests/support/SpriteStage.h"

#include <algorithm>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BaseSprite.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"

std::vector<int> TimedEvents::ids() const {
    std::vector<int> result;
    for (const Entry& entry : entries) result.push_back(entry.event.id);
    return result;
}

std::vector<double> TimedEvents::timesOf(int id) const {
    std::vector<double> result;
    for (const Entry& entry : entries) {
        if (entry.event.id == id) result.push_back(entry.at);
    }
    return result;
}

int TimedEvents::countOf(int id) const { return static_cast<int>(timesOf(id).size()); }

void SpriteStage::SetUp() {
    CoreFixture::SetUp();
    eng::FileUtils::instance().setContentRoot(LASTWALL_CONTENT_DIR);
    GameManager::sharedInstance()->setSoundEnabled(true);
    // A failed assertion leaves SetUp at once; googletest then skips the test body but still runs
    // TearDown, where resetting a driver that was not made yet does nothing.
    for (const char* sheet : {Res::frames::s_hero_plist, Res::frames::s_guns_plist, Res::frames::s_bomb_01_plist,
                              Res::frames::s_bomb_02_plist, Res::frames::s_boss_01_plist, Res::frames::s_boss_02_plist,
                              Res::frames::s_boss_03_plist, Res::frames::s_boss_04_plist, Res::frames::s_smoke_plist}) {
        ASSERT_TRUE(Utils::loadPlistFrames(sheet)) << sheet;
    }
    Bullet::initAllBullets();
    Weapon::initAllWeapons();
    eng::Director::instance().reset();
    scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    driver = std::make_unique<HeadlessDriver>();
    // The recorder keeps a bare pointer to the driver as its clock, so the driver has to exist
    // first.
    events = std::make_unique<TimedEvents>(driver.get());
    // The first frame puts the scene on stage.
    driver->runFrames(1);
}

void SpriteStage::TearDown() {
    // These references go first, so that none of them outlives the scene and the animations
    // dropped below.
    m_driven.clear();
    driver.reset();
    eng::Director::instance().reset();
    PlayerSprite::releaseAllAnim();
    BombSprite::releaseAllAnim();
    CoreFixture::TearDown();
}

void SpriteStage::addToStage(BaseSprite* sprite) {
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    m_driven.emplace_back(sprite);
}

void SpriteStage::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A sprite that becomes removable during its update stays in the scene for one more main
        // loop step, since removal is only asked after that step.
        driver->runFrames(1);
        // As a battle does: first take out what may go, then drive the rest.
        std::erase_if(m_driven, [this](const eng::Ref<BaseSprite>& sprite) {
            if (!sprite->canRemove(&world)) return false;
            sprite->removeFromParent();
            return true;
        });
        // The loop walks a copy, so a sprite staged during an update cannot upset it and gets its
        // own first update on the next frame.
        for (const eng::Ref<BaseSprite>& sprite : std::vector<eng::Ref<BaseSprite>>(m_driven)) {
            sprite->updateFrame(static_cast<float>(kFrame), &world);
        }
    }
}

// Rounds to the nearest frame: 0.33 s is 19.8 frames, plus 0.5 makes 20.3, so 20 are run.
void SpriteStage::runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

int SpriteStage::effectPlays(const std::string& file) const {
    const std::string call = "playEffect(" + file + ", false)";
    const auto& calls = audio->calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}
