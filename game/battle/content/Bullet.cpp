/*
 * Resets the ten records to default tuning with fixed pictures, then has the parser apply the
 * content file; getBullet() does not trigger this, so initAllBullets() must come first.
 */
#include "game/battle/content/Bullet.h"

#include "game/battle/content/BulletConfigParser.h"
#include "game/core/Res.h"

namespace {

// Indexed by bullet type, so the order must not change.
constexpr const char* kBulletPictures[Bullet::kCount] = {
    "bullet_ump.png", "bullet_uzi.png", "bullet_mp5.png",  "bullet_95m.png",     "bullet_de.png",
    "bullet_ak.png",  "bullet_m4.png",  "bullet_m249.png", "bullet_gatling.png", "bullet_golden_ak.png",
};

}  // namespace

Bullet Bullet::s_bullets[Bullet::kCount];

void Bullet::initAllBullets() {
    for (int i = 0; i < kCount; ++i) {
        s_bullets[i] = Bullet(i, Bullet::Tuning(), kBulletPictures[i]);
    }
    BulletConfigParser().parseFile(Res::misc::s_Bullet);
}

Bullet* Bullet::getBullet(Type type) { return type >= 0 && type < kCount ? &s_bullets[type] : nullptr; }
