#pragma once

#include "game/battle/content/TableConfigParser.h"
#include "game/battle/content/Weapon.h"

// Reads "misc/Weapon.xml": <Weapons><Weapon> with the fifteen firing and
// placement values, all required. A complete item replaces exactly those
// fifteen values of the record of its Type; frames, sound, texts, pictures,
// prices and the persistent flags stay.
class WeaponConfigParser : public TableConfigParser {
public:
    WeaponConfigParser();

private:
    void commitItem() override;

    int m_type = 0;
    Weapon::Tuning m_pending;
};
