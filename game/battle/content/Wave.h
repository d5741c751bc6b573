#pragma once

#include <vector>

#include "game/battle/content/WaveSub.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

// The subs of one wave, in file order.
class Wave : public eng::Object {
public:
    static Wave* create(const std::vector<eng::Ref<WaveSub>>& subs);

    Wave() = default;
    explicit Wave(const std::vector<eng::Ref<WaveSub>>& waveSubs) : subs(waveSubs) {}

    // Spawn orders in all its subs.
    int getTotalEnemyNum() const;

    const std::vector<eng::Ref<WaveSub>>& getSubs() const { return subs; }

private:
    std::vector<eng::Ref<WaveSub>> subs;
};
