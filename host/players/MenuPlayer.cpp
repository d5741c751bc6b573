#include "host/players/MenuPlayer.h"

#include <algorithm>

#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "host/players/Places.h"

namespace {

// The main menu's intro flies its buttons in and the award board grows
// over it in some 1.6 s.
constexpr double kMainMenuReady = 2.2;

}  // namespace

void MenuPlayer::pause(TouchPlan& plan) { plan.waitSeconds(m_random.between(0.5, 1.0)); }

void MenuPlayer::play(int screen, int level, TouchPlan& plan) {
    const bool arrived = screen != m_lastScreen;
    m_lastScreen = screen;
    switch (screen) {
        case GameScene::kScreenMain:
            if (!m_awardTaken) {
                m_awardTaken = true;
                plan.waitSeconds(kMainMenuReady);
                plan.tap(places::kAwardTake);
                pause(plan);
                return;
            }
            plan.tap(places::kBegin);
            break;
        case GameScene::kScreenMaps:
            plan.tap(places::kMapTiles[std::clamp(level / 10, 0, 9)]);
            break;
        case GameScene::kScreenLevels: plan.tap(places::kCentredLevel); break;
        case GameScene::kScreenComics:
            // The first showing runs to its end; a later one a tap skips.
            plan.waitSeconds(1.0);
            plan.tap(places::kMiddle);
            break;
        case GameScene::kScreenWeapons:
            if (arrived) m_tries.assign(10, 0);
            shop(plan);
            return;
        case GameScene::kScreenHelp: plan.tap(places::kBack); break;
        default: plan.waitSeconds(0.2); return;
    }
    pause(plan);
}

void MenuPlayer::shop(TouchPlan& plan) {
    const std::vector<GunView> guns = GameView::guns();
    std::vector<const GunView*> forSale;
    for (const GunView& gun : guns) {
        if (!gun.owned && gun.price > 0 && m_tries[static_cast<std::size_t>(gun.type)] < kTriesPerGun) {
            forSale.push_back(&gun);
        }
    }
    std::sort(forSale.begin(), forSale.end(), [](const GunView* a, const GunView* b) { return a->price < b->price; });
    const bool wanted = !m_buysAfterLoss || m_lostLast;
    if (wanted && !forSale.empty() && GameView::gold() >= forSale.front()->price + kGoldAfterBuying) {
        buy(*forSale.front(), guns, plan);
        return;
    }
    plan.tap(places::kBeginBattle);
    pause(plan);
}

// The gun's row, then unlock and the confirmation's positive button. The
// list shows guns 0-5 only while one of them is in hand; otherwise it is
// dragged down to its top first.
void MenuPlayer::buy(const GunView& gun, const std::vector<GunView>& guns, TouchPlan& plan) {
    ++m_tries[static_cast<std::size_t>(gun.type)];
    const bool upperRowsShown = std::any_of(guns.begin(), guns.end(), [](const GunView& g) {
        return g.inHand && g.type < places::kRowsShown;
    });
    if (!upperRowsShown) {
        plan.drag(places::kListTop, places::kListBottom, 20);
        plan.waitSeconds(0.8);
    }
    plan.tap({places::kListX, places::kFirstRowY - places::kRowHeight * static_cast<float>(gun.type)});
    plan.waitSeconds(0.3);
    plan.tap(places::kUnlock);
    plan.waitSeconds(0.6);
    plan.tap(places::kAlertPositive);
    plan.waitSeconds(0.6);
}
