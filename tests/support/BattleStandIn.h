#pragma once

#include "engine/scene/Layer.h"
#include "engine/base/Object.h"

// Stands for the battle under its dialogs: a touch layer at the screens'
// priority that counts the touches reaching it.
class BattleStandIn : public eng::Layer {
public:
    static BattleStandIn* create() { return eng::make<BattleStandIn>(); }

    bool init() override {
        if (!eng::Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(const eng::Touch& /*touch*/) override {
        ++touches;
        return true;
    }

    int touches = 0;

private:
    friend class eng::MakeAccess;
    BattleStandIn() = default;
};
