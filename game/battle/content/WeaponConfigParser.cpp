/*
 * Ties each tag of a weapon item to a pending value and, when the base class hands over an item,
 * copies the values into the record of that type.
 */
#include "game/battle/content/WeaponConfigParser.h"

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Weapon.h"

WeaponConfigParser::WeaponConfigParser() : TableConfigParser("Weapons", "Weapon") {
    // The table stores pointers to this object's members, so parsed values land in m_type and
    // m_pending and no record changes before commitItem.
    setFields({
        {"Type", &m_type, 0, Weapon::kCount - 1},
        {"BulletType", &m_pending.bulletType, 0, Bullet::kCount - 1},
        {"BulletNumOnce", &m_pending.bulletNumOnce},
        {"FireInterval", &m_pending.fireInterval},
        {"BulletInterval", &m_pending.bulletInterval},
        {"GunAnimLoops", &m_pending.gunAnimLoops},
        {"GunFireAnimLoops", &m_pending.gunFireAnimLoops},
        {"BulletNum", &m_pending.bulletNum},
        {"Cost", &m_pending.cost},
        {"AnimGun", &m_pending.animGun},
        {"AnimGunFire", &m_pending.animGunFire},
        {"GunPos", &m_pending.gunPos},
        {"GunFirePos", &m_pending.gunFirePos},
        {"Through", &m_pending.through},
        {"Critical", &m_pending.critical},
    });
}

void WeaponConfigParser::commitItem() {
    // The index is not checked here; it relies on the 0 to kCount - 1 range given for Type above.
    Weapon& record = Weapon::s_Weapons[m_type];
    record.type = m_type;
    record.setTuning(m_pending);
}
