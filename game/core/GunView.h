#pragma once

// One gun as the weapons screen and the HUD show it to a player: whether it
// is owned, what it costs to buy and to fire, and how hard it hits.
struct GunView {
    int type = 0;
    bool owned = false;
    bool inHand = false;  // equipped: the weapons screen marks it, a battle starts with it
    int price = 0;  // gold on the weapons screen; 0 when it cannot be bought
    int clipCost = 0;  // gold per clip
    float clipSeconds = 0.0f;  // a clip every so long while the trigger is held
    float damagePerSecond = 0.0f;  // while every bullet lands
    float bulletSpeed = 0.0f;  // points per second
    bool pierces = false;
};
