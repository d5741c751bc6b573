#include "core/GameView.h"

#include "battle/world/BaseGameWorld.h"
#include "core/GameManager.h"
#include "core/GameScene.h"

int GameView::screen() {
    const GameScene* scene = GameScene::running();
    return scene != nullptr ? scene->currentScreen : -1;
}

std::vector<Res::Page> GameView::pages() {
    const GameScene* scene = GameScene::running();
    return scene != nullptr ? scene->pages : std::vector<Res::Page>();
}

int GameView::gold() { return GameManager::sharedInstance()->getGolden(); }

std::optional<BattleState> GameView::battle() {
    const GameScene* scene = GameScene::running();
    if (scene == nullptr) return std::nullopt;
    if (BaseGameWorld* world = scene->battle()) {
        BattleState state;
        world->describe(state);
        return state;
    }
    return scene->endedBattle;
}
