#pragma once

#include "game/battle/content/TableConfigParser.h"

// Reads "misc/Weapon.xml": <Weapons><Weapon> with the fifteen firing and
// placement values, all required. A complete item replaces exactly those
// fifteen values of the record of its Type; frames, sound, texts, pictures,
// prices and the persistent flags stay.
class WeaponConfigParser : public TableConfigParser {
public:
    WeaponConfigParser();

private:
    struct Pending {
        int type = 0;
        int bulletType = 0;
        int bulletNumOnce = 0;
        float fireInterval = 0.0f;
        float bulletInterval = 0.0f;
        int gunAnimLoops = 0;
        int gunFireAnimLoops = 0;
        int bulletNum = 0;
        int cost = 0;
        float animGun = 0.0f;
        float animGunFire = 0.0f;
        eng::Vec2 gunPos;
        eng::Vec2 gunFirePos;
        bool through = false;
        int critical = 0;
    };

    void commitItem() override;

    Pending m_pending;
};
