#pragma once

#include "game/battle/sprites/BossSprite.h"

class Boss02;

// The missile carrier: its first attack flashes both launchers for 1.6 s and
// then launches a pair of missiles on one of three routes; its second fires
// one beam at the wall for 1.2 s.
class Boss02Sprite : public BossSprite {
public:
    static constexpr int kTagLeftLaunch = 2;
    static constexpr int kTagRightLaunch = 3;
    static constexpr int kTagBeam = 4;

    static Boss02Sprite* createWithBoss02(Boss02* boss);

    virtual bool initWithBoss02(Boss02* boss);

    // What it holds, for its owner, the tests and the players to read.
    Boss02* getBoss() const { return boss; }

protected:
    friend class eng::MakeAccess;
    Boss02Sprite();

    void startAttack1() override;
    void startAttack2() override;

    void tintHurtNodes(const eng::Color3B& color) override;
    void removeBeamChildren() override;
    void stopAttacks() override;

private:
    Boss02* boss = nullptr;

    void onLaunchEnd();
};
