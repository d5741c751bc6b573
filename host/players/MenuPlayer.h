#pragma once

#include <vector>

#include "game/core/GunView.h"
#include "host/players/PlayerRandom.h"
#include "host/players/TouchPlan.h"

// Walks the campaign's screens towards the battle of the next level, as a
// player who knows the menus: takes the day's award on the main menu,
// begins, picks the level's map and the level, sits through the comics,
// and on the weapons screen buys the guns for sale once the gold covers
// the price and a reserve to fire with (or, `buysAfterLoss`, only when it
// has just lost a battle and so felt the need), then begins the battle.
class MenuPlayer {
public:
    // Gold kept after a purchase, for the paid guns' clips.
    static constexpr int kGoldAfterBuying = 3000;
    // A purchase that did not go through is not tried again at this visit.
    static constexpr int kTriesPerGun = 2;

    MenuPlayer(PlayerRandom& random, bool buysAfterLoss) : m_random(random), m_buysAfterLoss(buysAfterLoss) {}

    // One decision on the screen in front (screen ids of GameScene), on the
    // way to the battle of `level`; the plan is empty.
    void play(int screen, int level, TouchPlan& plan);
    // How the last battle ended.
    void battleEnded(bool won) { m_lostLast = !won; }

private:
    void shop(TouchPlan& plan);
    void buy(const GunView& gun, const std::vector<GunView>& guns, TouchPlan& plan);
    void pause(TouchPlan& plan);

    PlayerRandom& m_random;
    bool m_buysAfterLoss;
    bool m_lostLast = false;
    bool m_awardTaken = false;
    int m_lastScreen = -1;
    std::vector<int> m_tries;  // purchases tried at this visit of the weapons screen, by gun
};
