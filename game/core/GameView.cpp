/*
 * Answers questions about the running game with values the caller can keep. The screen, the pages
 * and the battle come from the running GameScene, looked up anew on each call, with a fallback
 * when there is none. Gold and guns come from GameManager and Weapon and need no scene.
 */
#include "game/core/GameView.h"

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/world/BaseGameWorld.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"

int GameView::screen() {
    const GameScene* scene = GameScene::running();
    return scene != nullptr ? scene->getCurrentScreen() : -1;
}

std::vector<Res::Page> GameView::pages() {
    const GameScene* scene = GameScene::running();
    return scene != nullptr ? scene->getPages() : std::vector<Res::Page>();
}

int GameView::gold() { return GameManager::sharedInstance()->getGolden(); }

std::optional<BattleState> GameView::battle() {
    const GameScene* scene = GameScene::running();
    if (scene == nullptr) return std::nullopt;
    // A battle that still exists is described afresh, so the kept record of an ended one is used
    // only when there is none.
    if (const BaseGameWorld* world = scene->battle()) {
        BattleState state;
        world->describe(state);
        return state;
    }
    return scene->getEndedBattle();
}

std::vector<GunView> GameView::guns() {
    std::vector<GunView> guns;
    for (const Weapon* weapon : Weapon::copyAllWeapons()) {
        const Bullet* bullet = Bullet::getBullet(weapon->getBulletType());
        GunView gun;
        gun.type = weapon->getType();
        gun.owned = !weapon->isLocked();
        gun.inHand = weapon->isUsed();
        gun.price = weapon->getGoldPrice();
        gun.clipCost = weapon->getCost();
        gun.clipSeconds = weapon->getFireInterval();
        // Without a bullet or a positive interval the last three fields stay zero and false, and
        // nothing is divided by zero. Five bullets of harm 20 every 0.5 seconds give 200.
        if (bullet != nullptr && weapon->getFireInterval() > 0.0f) {
            gun.damagePerSecond = static_cast<float>(bullet->getHarm() * weapon->getBulletNumOnce()) / weapon->getFireInterval();
            gun.bulletSpeed = bullet->getSpeed();
            gun.pierces = bullet->isThrough();
        }
        guns.push_back(gun);
    }
    return guns;
}
