#include "host/players/PlayerSkill.h"

// One row a skill. docs/balance.md says where each figure comes from:
// choice reaction times of 350-450 ms (Hick 1952; Welford 1980), touch
// errors of 2-3 mm on phones (Parhi et al. 2006; Holz & Baudisch 2010;
// Henze et al. 2011), Fitts's-law slides of the finger (Fitts 1954;
// MacKenzie 1992), three to four objects followed at once (Pylyshyn &
// Storm 1988; Green & Bavelier 2006).
const std::vector<PlayerSkill>& PlayerSkill::all() {
    using B = Bombs;
    using G = Guns;
    static const std::vector<PlayerSkill> skills = {
        // name    reaction aim mm Fitts a  b     tracked lifts  bombs          guns          buys after loss
        {"novice", 0.45,    3.0,   0.20,  0.20, 3,      1.0,   B::kWhenShown, G::kKeep,     true},
        {"casual", 0.35,    2.0,   0.15,  0.15, 4,      0.5,   B::kInDanger,  G::kWhenHurt, true},
        {"expert", 0.0,     0.0,   0.0,   0.0,  0,      0.0,   B::kWhenWorth, G::kByNeed,   false},
    };
    return skills;
}

const PlayerSkill& PlayerSkill::expert() { return all().back(); }

const PlayerSkill* PlayerSkill::named(const std::string& name) {
    for (const PlayerSkill& skill : all()) {
        if (name == skill.name) return &skill;
    }
    return nullptr;
}

std::string PlayerSkill::names() {
    std::string text;
    for (const PlayerSkill& skill : all()) text += (text.empty() ? "" : ", ") + std::string(skill.name);
    return text;
}
