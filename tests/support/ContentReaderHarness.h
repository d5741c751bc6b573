/*
 * Parses a byte string with one of six content readers and returns a list of broken rules, empty
 * when all hold. feed() readies the static table or cache, runs the parser on memory, hands the
 * outcome to the matching check function and then cleans up. The checks read the static tables and
 * caches directly and collect every problem instead of stopping at the first. Bullets and enemies
 * are also compared with a copy taken before the parse. As all of this state is static, two calls
 * must not run at the same time.
 */
#pragma once

// Feeds arbitrary bytes to one content reader and lists every way the
// result breaks the readers' promises: tables keep their built-in records
// or hold accepted values, caches hold only complete items, and nothing
// points outside its table. Shared by the fuzz targets and the corpus test.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/BulletConfigParser.h"
#include "game/battle/content/CornerConfigParser.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/EnemyConfigParser.h"
#include "game/battle/content/Route.h"
#include "game/battle/content/RouteConfigParser.h"
#include "game/battle/content/Waves.h"
#include "game/battle/content/WavesConfigParser.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/content/WeaponConfigParser.h"
#include "engine/base/AutoreleasePool.h"

namespace ContentReaderHarness {

enum class Reader { Bullets, Weapons, Enemys, Corners, Routes, Waves };

// These names serve as cache keys: the parsers get their bytes from memory and store the result
// under the name.
inline constexpr char kCornersFile[] = "fuzz/corners.xml";
inline constexpr char kRoutesFile[] = "fuzz/routes.xml";
inline constexpr char kWavesFile[] = "fuzz/waves.xml";

// Corners the routes reader resolves against: those of the first
// battlefield's first two routes, less a few so that unknown ids occur.
inline const char kKnownCorners[] =
    "<Corners><Corner><Id>11</Id><Pos>200,490</Pos><Action>2</Action><CanBeAttack>0</CanBeAttack></Corner>"
    "<Corner><Id>12</Id><Pos>200,440</Pos><Action>2</Action><CanBeAttack>1</CanBeAttack></Corner>"
    "<Corner><Id>13</Id><Pos>200,100</Pos><Action>5</Action><CanBeAttack>1</CanBeAttack></Corner>"
    "<Corner><Id>21</Id><Pos>330,490</Pos><Action>2</Action><CanBeAttack>0</CanBeAttack></Corner>"
    "<Corner><Id>23</Id><Pos>330,300</Pos><Action>1</Action><CanBeAttack>1</CanBeAttack></Corner></Corners>";

using Problems = std::vector<std::string>;

// False for NaN as well as for both infinities, so one bad coordinate is enough to fail a point or
// a rectangle.
inline bool finite(const eng::Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool finite(const eng::Rect& r) {
    return finite(r.origin) && std::isfinite(r.size.width) && std::isfinite(r.size.height);
}

inline void expect(Problems& problems, bool holds, const std::string& what) {
    if (!holds) problems.push_back(what);
}

// `before` is the table as it was ahead of the parse and `committed` the parser's own count of
// accepted items. With a count of 0 each record must equal its copy, so a rejected item may not
// leave half its values behind.
inline void checkBullets(Problems& problems, const Bullet (&before)[Bullet::kCount], int committed) {
    for (int i = 0; i < Bullet::kCount; ++i) {
        const Bullet& b = Bullet::s_bullets[i];
        const std::string at = "bullet " + std::to_string(i) + ": ";
        expect(problems, b.getType() == i, at + "type is not its index");
        expect(problems, b.getPicture() == before[i].getPicture(), at + "picture changed");
        expect(problems, b.getCritical() >= 0 && b.getCritical() <= 100, at + "critical outside 0..100");
        expect(problems, std::isfinite(b.getSpeed()) && finite(b.getCollideArea()), at + "value not finite");
        if (committed == 0) expect(problems, b == before[i], at + "changed without a committed item");
    }
}

inline void checkEnemys(Problems& problems, const Enemy (&before)[Enemy::kCount], int committed) {
    for (int i = 0; i < Enemy::kCount; ++i) {
        const Enemy& e = Enemy::s_enemys[i];
        const std::string at = "enemy " + std::to_string(i) + ": ";
        expect(problems, e.getType() == i, at + "type is not its index");
        // Folds all animations into one flag, so an enemy with several changed patterns gives one
        // problem, not one for each.
        bool sameFrames = true;
        for (int anim = 0; anim < Enemy::kAnimCount; ++anim)
            sameFrames = sameFrames && e.getAnimPattern(anim) == before[i].getAnimPattern(anim);
        expect(problems, sameFrames, at + "frames changed");
        // These values have no place in the file format's reach: whatever the bytes say, they must
        // match the copy.
        expect(problems, e.getRedTime() == before[i].getRedTime() && e.getDeathAnchor() == before[i].getDeathAnchor(),
               at + "a built-in-only value changed");
        expect(problems, std::isfinite(e.getSpeedX()) && std::isfinite(e.getSpeedY()) && finite(e.getCollideArea()),
               at + "value not finite");
        if (committed == 0) expect(problems, e == before[i], at + "changed without a committed item");
    }
}

// Compares with no earlier copy; these rules must hold whatever accepted values the table already
// had.
inline void checkWeapons(Problems& problems) {
    for (int i = 0; i < Weapon::kCount; ++i) {
        const Weapon& w = Weapon::s_Weapons[i];
        const std::string at = "weapon " + std::to_string(i) + ": ";
        expect(problems, w.getType() == i, at + "type is not its index");
        // The bullet type is used as an index into the bullet table, so it must lie in 0..kCount -
        // 1.
        expect(problems, w.getBulletType() >= 0 && w.getBulletType() < Bullet::kCount, at + "bullet type outside the table");
        expect(problems, finite(w.getGunPos()) && finite(w.getGunFirePos()) && std::isfinite(w.getFireInterval()),
               at + "value not finite");
    }
}

inline void checkCorners(Problems& problems, const std::string& file) {
    const auto found = Route::s_fileCornersDict.find(file);
    // No entry is a valid outcome: input without a usable corner stores nothing.
    if (found == Route::s_fileCornersDict.end()) return;
    for (const auto& [id, corner] : found->second) {
        expect(problems, corner && corner->getId() == id, "corner stored under another id");
        // A null corner has been reported by the line above and cannot be read any further.
        if (!corner) continue;
        expect(problems, corner->getAction() >= Distance::WalkLeft && corner->getAction() <= Distance::AttackFront,
               "corner action outside 0..5");
        expect(problems, finite(corner->getPos()), "corner position not finite");
    }
}

inline void checkRoutes(Problems& problems) {
    const auto found = Route::s_fileRoutesDict.find(kRoutesFile);
    if (found == Route::s_fileRoutesDict.end()) return;
    // Input that yields no route must leave the key out altogether; an empty list under it counts
    // as broken.
    expect(problems, !found->second.empty(), "empty route list stored");
    for (const eng::Ref<Route>& route : found->second) {
        expect(problems, !route->getCorners().empty(), "route without corners stored");
        for (const eng::Ref<Corner>& corner : route->getCorners()) {
            // Compares pointers, not values: a route must share the very corner object in the
            // cache, and a copy with the same id would fail.
            expect(problems, Route::getCorner(kCornersFile, corner->getId()) == corner.get(),
                   "route corner not from the corners file");
        }
    }
}

inline void checkWaves(Problems& problems) {
    const auto found = Waves::s_fileWavesDict.find(kWavesFile);
    if (found == Waves::s_fileWavesDict.end()) return;
    const Waves& tree = *found->second;
    // Completeness is checked at each level: a stored tree needs a wave, each wave a sub, and each
    // sub an order. Input that cannot fill a level must not be stored that far.
    expect(problems, !tree.getWaves().empty(), "waves without a wave stored");
    for (const eng::Ref<Wave>& wave : tree.getWaves()) {
        expect(problems, !wave->getSubs().empty(), "wave without subs stored");
        for (const eng::Ref<WaveSub>& sub : wave->getSubs()) {
            expect(problems, !sub->getOrders().empty() && std::isfinite(sub->getTotalTime()), "incomplete sub stored");
            for (const eng::Ref<WaveOrder>& order : sub->getOrders()) {
                expect(problems, order->getEnemyType() >= 0 && order->getEnemyType() < Enemy::kCount,
                       "order enemy type outside 0..10");
                expect(problems, std::isfinite(order->getDelay()), "order delay not finite");
            }
        }
    }
}

// Reads `bytes` with the reader over its current table or an empty cache.
inline Problems feed(Reader reader, const std::string& bytes) {
    Problems problems;
    switch (reader) {
    case Reader::Bullets: {
        Bullet before[Bullet::kCount];
        // Copies the records before parsing; the copy serves both for the comparison and for
        // restoring the table at the end.
        std::copy(std::begin(Bullet::s_bullets), std::end(Bullet::s_bullets), before);
        BulletConfigParser parser;
        parser.parse(bytes.data(), bytes.size());
        checkBullets(problems, before, parser.committedCount());
        std::copy(std::begin(before), std::end(before), Bullet::s_bullets);
        break;
    }
    case Reader::Enemys: {
        Enemy before[Enemy::kCount];
        std::copy(std::begin(Enemy::s_enemys), std::end(Enemy::s_enemys), before);
        EnemyConfigParser parser;
        parser.parse(bytes.data(), bytes.size());
        checkEnemys(problems, before, parser.committedCount());
        std::copy(std::begin(before), std::end(before), Enemy::s_enemys);
        break;
    }
    case Reader::Weapons: {
        WeaponConfigParser parser;
        parser.parse(bytes.data(), bytes.size());
        checkWeapons(problems);
        break;
    }
    case Reader::Corners:
        // Erased before the parse so that the check cannot see an older entry, and after it so
        // that nothing stays cached.
        Route::s_fileCornersDict.erase(kCornersFile);
        CornerConfigParser(kCornersFile).parse(bytes.data(), bytes.size());
        checkCorners(problems, kCornersFile);
        Route::s_fileCornersDict.erase(kCornersFile);
        break;
    case Reader::Routes:
        Route::s_fileCornersDict.erase(kCornersFile);
        Route::s_fileRoutesDict.erase(kRoutesFile);
        // The size leaves out the string's closing zero byte, which is not part of the document.
        // Corners must be in the cache before the routes are read: a route naming corner 12 finds
        // it, while one naming 22 does not.
        CornerConfigParser(kCornersFile).parse(kKnownCorners, sizeof kKnownCorners - 1);
        RouteConfigParser(kRoutesFile, kCornersFile).parse(bytes.data(), bytes.size());
        checkRoutes(problems);
        // Routes go before the corners they refer to.
        Route::s_fileRoutesDict.erase(kRoutesFile);
        Route::s_fileCornersDict.erase(kCornersFile);
        break;
    case Reader::Waves:
        Waves::s_fileWavesDict.erase(kWavesFile);
        WavesConfigParser(kWavesFile).parse(bytes.data(), bytes.size());
        checkWaves(problems);
        Waves::s_fileWavesDict.erase(kWavesFile);
        break;
    }
    // No frame loop runs between calls here, so objects left to the pool would pile up over many
    // inputs unless it is drained each time.
    eng::AutoreleasePool::instance().drain();
    return problems;
}

}  // namespace ContentReaderHarness
