#pragma once

#include "game/battle/sprites/BossSprite.h"

class Boss01;

// The gunship: its first attack lowers two guns that fire volleys of
// bullets for 1.1 s while the ship shakes; its second charges and fires two
// light beams at the wall for 1.2 s.
class Boss01Sprite : public BossSprite {
public:
    static constexpr int kTagShadow = 2;
    static constexpr int kTagGunFire = 1;
    static constexpr int kTagLeftCharge = 3;
    static constexpr int kTagRightCharge = 4;
    static constexpr int kTagLeftFlash = 3;
    static constexpr int kTagRightFlash = 4;
    static constexpr int kTagLeftBeam = 5;
    static constexpr int kTagRightBeam = 6;
    static constexpr float kVolleySeconds = 0.22f;
    static constexpr float kFireSeconds = 1.1f;

    static Boss01Sprite* createWithBoss01(Boss01* boss);

    virtual bool initWithBoss01(Boss01* boss);

    // What it holds, for its owner, the tests and the players to read.
    Boss01* getBoss() const { return boss; }
    eng::Sprite* getLeftGun() const { return leftGun; }
    eng::Sprite* getRightGun() const { return rightGun; }

protected:
    friend class eng::MakeAccess;
    Boss01Sprite();

    void startAttack1() override;
    void startAttack2() override;

    void tintHurtNodes(const eng::Color3B& color) override;
    void tintAimNodes(const eng::Color3B& color) override;
    void stopAttacks() override;
    void removeBeamChildren() override;
    void clearWreck() override;

private:
    Boss01* boss = nullptr;
    eng::Sprite* leftGun = nullptr;
    eng::Sprite* rightGun = nullptr;

    void onGunsDown();
    void addGunFire(eng::Sprite* gun);
    void shake();
    void onVolley(float dt);
    void onFireEnd(float dt);
    void onChargeEnd();
    void stopGuns();
};
