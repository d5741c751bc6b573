// Every frame that the battle's animations play, counted as the tables and
// sprites count them, is listed in content/manifest.txt: a frame missing from
// the content would show as a gap in the animation, not as an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Weapon.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/ContentFixture.h"

namespace {

// Each manifest line is split at whitespace into three fields, and the third is kept when the
// first is "frame". A blank line leaves kind empty and is passed over. If the manifest can't be
// opened, the loop never runs and the set stays empty, so the tests report their frames as missing
// instead of passing.
std::set<std::string> manifestFrames() {
    std::set<std::string> frames;
    std::ifstream in(LASTWALL_SOURCE_DIR "/content/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, sheet, frame;
        fields >> kind >> sheet >> frame;
        if (kind == "frame") frames.insert(frame);
    }
    return frames;
}

// The pattern is a printf format with one integer conversion, and count is the number of frames,
// numbered from 0 to count - 1.
struct Series {
    std::string pattern;
    int count;
};

class AnimationFramesTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The content root has to point at the packaged files before the loaders below run,
        // because they fill the static tables that tableSeries() reads.
        eng::FileUtils::instance().setContentRoot(LASTWALL_SOURCE_DIR "/content");
        Weapon::initAllWeapons();
        Enemy::initAllEnemys();
        Bullet::initAllBullets();
    }

    // Needs the tables that SetUp() filled. A weapon or a bomb gives two series, an enemy one for
    // each animation but Blood, and each of the two boss types seven.
    static std::vector<Series> tableSeries() {
        std::vector<Series> series;
        for (const Weapon& weapon : Weapon::s_Weapons) {
            series.push_back({weapon.getGunFramePattern(), weapon.getGunFrameCount()});
            series.push_back({weapon.getFireFramePattern(), weapon.getFireFrameCount()});
        }
        for (const Enemy& enemy : Enemy::s_enemys) {
            for (int anim = 0; anim < Enemy::kAnimCount; ++anim) {
                // The blood bar's animation counts frames but plays none.
                if (anim == Enemy::Blood) continue;
                series.push_back({enemy.getAnimPattern(anim), enemy.getAnimFrameCount(anim)});
            }
        }
        for (int type = 0; type < Bomb::kCount; ++type) {
            const Bomb* bomb = Bomb::getBomb(type);
            series.push_back({bomb->getFallPattern(), bomb->getFallFrameCount()});
            series.push_back({bomb->getExplodePattern(), bomb->getExplodeFrameCount()});
        }
        // The bosses' records name their patterns; the sprites play them
        // with these frame counts.
        for (int type = 0; type < 2; ++type) {
            const Boss01* gunship = Boss01::get(type);
            series.push_back({gunship->getFirePattern(), 2});
            series.push_back({gunship->getLightAttackEffPattern(), 5});
            series.push_back({gunship->getLightFlashPattern(), 4});
            const Boss02* carrier = Boss02::get(type);
            series.push_back({carrier->getMainPattern(), 3});
            series.push_back({carrier->getMissilePattern(), 2});
            series.push_back({carrier->getMissileLaunchPattern(), 8});
            series.push_back({carrier->getBeamPattern(), 3});
        }
        return series;
    }
};

TEST_F(AnimationFramesTest, EveryFrameOfEveryAnimationIsInTheManifest) {
    std::vector<Series> series = tableSeries();
    const std::vector<Series> sprites = {
        {"change_gun_%d.png", 3},         {"bullet_explosion_%d.png", 2},  {"gurad_fire_enemy_%02d.png", 8},
        {"gurad_fire_%02d.png", 9},       {"smoke_boss_death_%02d.png", 5}, {"smoke_bullet_%02d.png", 6},
    };
    series.insert(series.end(), sprites.begin(), sprites.end());
    // Guards against tables that came out empty, which would leave little to check. The bosses
    // give 2 * 7 = 14 series and the literal list 6, so at least 61 of the 81 needed here must
    // come from weapons, enemies and bombs.
    ASSERT_GT(series.size(), 80u);

    const std::set<std::string> listed = manifestFrames();
    std::vector<std::string> missing;
    for (const Series& animation : series) {
        // A count of zero would skip the inner loop and pass unnoticed, so it is checked on its
        // own.
        EXPECT_GT(animation.count, 0) << animation.pattern;
        for (int frame = 0; frame < animation.count; ++frame) {
            char name[128];
            // Frame numbers start at 0: "change_gun_%d.png" with count 3 gives change_gun_0.png to
            // change_gun_2.png. With %02d the number is padded, so "gurad_fire_%02d.png" with
            // count 9 ends at gurad_fire_08.png.
            std::snprintf(name, sizeof name, animation.pattern.c_str(), frame);
            if (listed.count(name) == 0) missing.push_back(name);
        }
    }
    // Missing names are gathered first and reported in one failure, so a single run shows the
    // whole list.
    std::string names;
    for (const std::string& name : missing) names += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " animation frames missing from the manifest:" << names;
}

TEST_F(AnimationFramesTest, EveryBulletAndStillFrameIsInTheManifest) {
    const std::set<std::string> listed = manifestFrames();
    std::vector<std::string> stills;
    // These are complete frame names, not patterns, so they are looked up as they stand.
    for (const Bullet& bullet : Bullet::s_bullets) stills.push_back(bullet.getPicture());
    for (int type = 0; type < 2; ++type) {
        const Boss01* gunship = Boss01::get(type);
        stills.insert(stills.end(), {gunship->getBodyFrame(), gunship->getBulletFrame(), gunship->getDieFrame(), gunship->getGunFrame(),
                                     gunship->getLightAttackFrame(), gunship->getShadowFrame()});
        stills.push_back(Boss02::get(type)->getDieFrame());
    }
    // A set holds a name at most once, so the count is 1 for a listed frame and 0 for a missing
    // one.
    for (const std::string& still : stills) EXPECT_EQ(listed.count(still), 1u) << still;
}

}  // namespace
