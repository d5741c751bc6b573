/*
 * Feeds XML text to the bullet and enemy table readers and checks what ends up in the static
 * record tables. The fixture puts the built-in tables back before a test runs, so a record equal
 * to its built-in form means the reader left it alone. Bullet tests go through readBullets(),
 * which reports how many items were committed, and then look at Bullet::s_bullets. An item counts
 * as a whole: one bad or absent field drops it. The last test reads no XML and pins the built-in
 * enemy table itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/BulletConfigParser.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/EnemyConfigParser.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/content/WeaponConfigParser.h"
#include "tests/support/ContentFixture.h"

namespace {

// Bullet fields by element; a test replaces or drops one of them.
struct BulletItem {
    // Type 3 is the reason the tests below look at Bullet::s_bullets[3] unless they set another
    // type.
    std::string type = "3";
    std::string speed = "640.5";
    std::string harm = "33";
    std::string area = "-6,-6,12,12";
    std::string through = "true";
    std::string critical = "25";

    // The fields go in as raw text, neither checked nor escaped, so a test can put a malformed
    // value into one element and keep the rest well-formed.
    std::string xml() const {
        return "<Bullet><Type>" + type + "</Type><Speed>" + speed + "</Speed><Harm>" + harm +
               "</Harm><CollideArea>" + area + "</CollideArea><Through>" + through + "</Through><Critical>" +
               critical + "</Critical></Bullet>";
    }
};

// The reader takes items from inside this list element, so a test that wants a commit wraps its
// items here.
std::string bullets(const std::string& items) { return "<Bullets>" + items + "</Bullets>"; }

// The tables are static and outlive a test, so SetUp() rebuilds them; otherwise a record changed
// by one test would show up in the next.
class TableReadersTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Bullet::initAllBullets();  // no file: the built-in table
        Enemy::initAllEnemys();
        Weapon::initAllWeapons();
    }

    // Reads the text as "misc/Bullet.xml" over the built-in table.
    static int readBullets(const std::string& text) {
        BulletConfigParser parser;
        parser.parse(text.data(), text.size());
        return parser.committedCount();
    }

    // Expected record for an untouched type: default tuning values plus the picture the table
    // holds now. Since the picture is copied from the table, comparing with this checks the
    // tuning; the picture is checked by its file name in the first test.
    static Bullet builtInBullet(int type) {
        return Bullet(type, Bullet::Tuning(), Bullet::s_bullets[type].getPicture());
    }
};

TEST_F(TableReadersTest, ACompleteItemReplacesItsRecordButNotThePicture) {
    ASSERT_EQ(readBullets(bullets(BulletItem().xml())), 1);
    const Bullet& b = Bullet::s_bullets[3];
    EXPECT_FLOAT_EQ(b.getSpeed(), 640.5f);
    EXPECT_EQ(b.getHarm(), 33);
    EXPECT_EQ(b.getCollideArea(), eng::Rect(-6, -6, 12, 12));
    EXPECT_TRUE(b.isThrough());
    EXPECT_EQ(b.getCritical(), 25);
    // The item has no picture element, so the name must still be the built-in one.
    EXPECT_EQ(b.getPicture(), "bullet_95m.png");
    for (int other : {0, 2, 4, 9}) EXPECT_EQ(Bullet::s_bullets[other], builtInBullet(other)) << other;
}

struct DropCase {
    const char* what;
    BulletItem item;
};

// The pointer to member picks the one field to replace. The other fields keep values known to
// commit, so a dropped item can be blamed on that field alone.
BulletItem with(std::string BulletItem::*field, std::string text) {
    BulletItem item;
    item.*field = std::move(text);
    return item;
}

TEST_F(TableReadersTest, AnItemWithAFieldThatDoesNotParseIsDroppedAndTheBuiltInStays) {
    // 101, -1 and 10 are the nearest values outside their limits; a critical of exactly 100 is
    // committed in a later test. The boolean is stricter than the numbers: a leading blank spoils
    // it, while " 300" is accepted as a speed.
    const std::vector<DropCase> cases = {
        {"critical above 100", with(&BulletItem::critical, "101")},
        {"type below the table", with(&BulletItem::type, "-1")},
        {"type past the table", with(&BulletItem::type, "10")},
        {"bool with a leading blank", with(&BulletItem::through, " true")},
        {"bool word", with(&BulletItem::through, "yes")},
        {"three-number rectangle", with(&BulletItem::area, "1,2,3")},
        {"speed not a number", with(&BulletItem::speed, "fast")},
        {"empty harm", with(&BulletItem::harm, "")},
    };
    for (const DropCase& c : cases) {
        // Starts each case from the built-in table, so an item wrongly committed by one case
        // cannot make the next one fail too.
        Bullet::initAllBullets();
        EXPECT_EQ(readBullets(bullets(c.item.xml())), 0) << c.what;
        EXPECT_EQ(Bullet::s_bullets[3], builtInBullet(3)) << c.what;
    }
}

TEST_F(TableReadersTest, MissingOrMisspeltFieldsDropTheItem) {
    std::string item = BulletItem().xml();
    const std::string misspelt = [&] {
        std::string text = item;
        // The lengths 6 and 7 cover the whole tags. Opening and closing tag are both renamed, so
        // the XML stays well-formed and the lower-case name is the one thing wrong.
        text.replace(text.find("<Harm>"), 6, "<harm>");
        text.replace(text.find("</Harm>"), 7, "</harm>");
        return text;
    }();
    const std::string missing = [&] {
        std::string text = item;
        const auto start = text.find("<Critical>");
        // Erases from the start of Critical up to, but not including, the closing Bullet tag,
        // which leaves a well-formed item with one field fewer.
        text.erase(start, text.find("</Bullet>") - start);
        return text;
    }();
    for (const std::string& text : {misspelt, missing}) {
        EXPECT_EQ(readBullets(bullets(text)), 0) << text;
        EXPECT_EQ(Bullet::s_bullets[3], builtInBullet(3)) << text;
    }
}

TEST_F(TableReadersTest, TheLastCompleteItemOfATypeWinsWhole) {
    BulletItem second;
    second.speed = "10";
    second.harm = "1";
    second.through = "0";
    // A copy of the second item whose critical of 200 is out of range. It must be dropped whole:
    // the count is 2, and critical stays at the 25 of the second item.
    BulletItem incomplete = second;
    incomplete.critical = "200";
    EXPECT_EQ(readBullets(bullets(BulletItem().xml() + second.xml() + incomplete.xml())), 2);
    const Bullet& b = Bullet::s_bullets[3];
    EXPECT_FLOAT_EQ(b.getSpeed(), 10.0f);
    EXPECT_EQ(b.getHarm(), 1);
    EXPECT_FALSE(b.isThrough());
    EXPECT_EQ(b.getCritical(), 25);
}

TEST_F(TableReadersTest, FieldsInAnyOrderWithBlanksCommentsAndStrangersBetweenThemCommit) {
    // Shows what the reader tolerates: blanks around numbers, blanks after commas, "TRUE" in
    // capitals, and trailing letters after digits, so "12abc" reads as 12.
    const std::string text = bullets(
        "\n  <!-- first --> <Other>9</Other>\n  <Bullet>\n"
        "    <Critical>\n100\n</Critical> <!-- all critical -->\n"
        "    <Through>TRUE</Through><Unknown><Type>5</Type></Unknown>\n"
        "    <CollideArea>1, 2, 3, 4</CollideArea><Harm>12abc</Harm>\n"
        "    <Speed> 300</Speed>\n  </Bullet>\n");
    ASSERT_EQ(readBullets(text), 1);
    // The 5 comes from the Type nested in Unknown: a strange element is passed over, but its
    // children still count for the item around it.
    const Bullet& b = Bullet::s_bullets[5];
    EXPECT_EQ(b.getCritical(), 100);
    EXPECT_TRUE(b.isThrough());
    EXPECT_EQ(b.getCollideArea(), eng::Rect(1, 2, 3, 4));
    EXPECT_EQ(b.getHarm(), 12);
    EXPECT_FLOAT_EQ(b.getSpeed(), 300.0f);
}

TEST_F(TableReadersTest, ItemsOutsideTheListOrUnderOtherListsAreIgnored) {
    // An element of another name between list and item is ignored, so the
    // item still counts.
    EXPECT_EQ(readBullets(bullets("<Group>" + BulletItem().xml() + "</Group>")), 1);
    // The grouped item above was committed to record 3, so the table has to be rebuilt before the
    // checks that it stays built-in.
    Bullet::initAllBullets();
    const std::string item = BulletItem().xml();
    // The item stands directly under the root, in another table's list, and in a list whose name
    // differs by case; none of these opens the bullet list.
    for (const std::string& text : {item, "<Weapons>" + item + "</Weapons>", "<bullets>" + item + "</bullets>"}) {
        EXPECT_EQ(readBullets("<Root>" + text + "</Root>"), 0) << text;
        EXPECT_EQ(Bullet::s_bullets[3], builtInBullet(3)) << text;
    }
}

TEST_F(TableReadersTest, MalformedXmlKeepsTheItemsCommittedBeforeTheFault) {
    BulletItem later;
    later.type = "4";
    // The closing tag "Typ" does not match "Type", and reading stops there. The complete type 4
    // item behind it is never reached, so record 4 stays built-in while record 3 keeps its new
    // values.
    const std::string text = bullets(BulletItem().xml() + "<Bullet><Type>4</Typ>" + later.xml());
    EXPECT_EQ(readBullets(text), 1);
    EXPECT_EQ(Bullet::s_bullets[3].getHarm(), 33);
    EXPECT_EQ(Bullet::s_bullets[4], builtInBullet(4));
}

TEST_F(TableReadersTest, TheEnemyReaderTakesItsFourteenFieldsOnly) {
    const std::string item =
        "<Enemys><Enemy><Type>10</Type><SpeedX>11</SpeedX><SpeedY>12</SpeedY><Hp>900</Hp>"
        "<CollideArea>-30,-5,60,80</CollideArea><AttackInterval>1.5</AttackInterval><Hurt>40</Hurt>"
        "<Golden>50</Golden><AnimAttackFront>0.1</AnimAttackFront><AnimAttackSide>0.2</AnimAttackSide>"
        "<AnimWalkFront>0.3</AnimWalkFront><AnimWalkSide>0.4</AnimWalkSide><AnimBlood>0.5</AnimBlood>"
        "<AnimDead>0.6</AnimDead></Enemy></Enemys>";
    EnemyConfigParser parser;
    parser.parse(item.data(), item.size());
    ASSERT_EQ(parser.committedCount(), 1);
    const Enemy& fat = Enemy::s_enemys[Enemy::kFatType];
    EXPECT_FLOAT_EQ(fat.getSpeedX(), 11.0f);
    EXPECT_FLOAT_EQ(fat.getSpeedY(), 12.0f);
    EXPECT_EQ(fat.getHp(), 900);
    EXPECT_EQ(fat.getCollideArea(), eng::Rect(-30, -5, 60, 80));
    EXPECT_FLOAT_EQ(fat.getAttackInterval(), 1.5f);
    EXPECT_EQ(fat.getHurt(), 40);
    EXPECT_EQ(fat.getGolden(), 50);
    const float delays[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    // The six delays stand in animation index order, which is also the order of the Anim elements
    // in the text: attack front and side, walk front and side, blood, dead.
    for (int anim = 0; anim < Enemy::kAnimCount; ++anim) EXPECT_FLOAT_EQ(fat.getAnimDelay(anim), delays[anim]);
    // Red time, frame patterns and frame counts are not among the fourteen fields, so they must
    // still hold the built-in values.
    EXPECT_FLOAT_EQ(fat.getRedTime(), 0.04f);
    EXPECT_EQ(fat.getAnimPattern(Enemy::Dead), "enemy_04_dead_%02d.png");
    EXPECT_EQ(fat.getAnimFrameCount(Enemy::WalkSide), 9);

    // Searching for "10</Type>" ties the change to the Type element. It becomes 11, one above the
    // highest type the reader accepts.
    const std::string outOfRange = std::string(item).replace(item.find("10</Type>"), 2, "11");
    EnemyConfigParser second;
    second.parse(outOfRange.data(), outOfRange.size());
    EXPECT_EQ(second.committedCount(), 0);
}

TEST_F(TableReadersTest, BuiltInEnemiesFollowTheirStemsAndFrameCounts) {
    struct Row {
        int type;
        const char* walkSide0;
        int counts[Enemy::kAnimCount];
        eng::Vec2 anchor;
        float bloodBarOffset;
    };
    // The number in the file stem is not the type: type 0 uses enemy_05 and type 10 uses enemy_04.
    // Types 3 and 10 have death anchors of their own, and type 3 has no blood bar offset.
    const Row rows[] = {
        {0, "enemy_05_walk_side_00.png", {3, 3, 7, 7, 3, 8}, {0.65f, 0.12f}, 5},
        {3, "enemy_10_walk_side_00.png", {3, 3, 7, 7, 3, 8}, {0.5f, 16.0f / 91.0f}, 0},
        {7, "enemy_06_walk_side_00.png", {3, 3, 7, 7, 3, 8}, {0.65f, 0.12f}, 5},
        {9, "enemy_11_walk_side_00.png", {2, 2, 2, 4, 3, 8}, {0.65f, 0.12f}, 5},
        {10, "enemy_04_walk_side_00.png", {3, 3, 9, 9, 3, 8}, {0.54f, 1.0f / 7.0f}, 5},
    };
    for (const Row& row : rows) {
        const Enemy& e = *Enemy::getEnemy(row.type);
        EXPECT_EQ(e.getType(), row.type);
        EXPECT_EQ(e.getAnimFrame0(Enemy::WalkSide), row.walkSide0);
        for (int anim = 0; anim < Enemy::kAnimCount; ++anim) EXPECT_EQ(e.getAnimFrameCount(anim), row.counts[anim]);
        EXPECT_FLOAT_EQ(e.getDeathAnchor().x, row.anchor.x);
        EXPECT_FLOAT_EQ(e.getDeathAnchor().y, row.anchor.y);
        EXPECT_FLOAT_EQ(e.getBloodBarOffset(), row.bloodBarOffset);
        // The blood animation has a frame count of 3 in these rows but no frame pattern, so code
        // that builds frame names must expect an empty string.
        EXPECT_EQ(e.getAnimPattern(Enemy::Blood), "");
        EXPECT_EQ(e.getHp(), 100);
    }
    // Type 0 does not take its death frames from its walk stem enemy_05, unlike type 10, whose
    // pattern is enemy_04_dead_%02d.png.
    EXPECT_EQ(Enemy::getEnemy(0)->getAnimFrame0(Enemy::Dead), "enemy_dead_01_00.png");
    // A type outside 0 to kCount - 1 gives null, so a caller with an unchecked type has to test
    // the pointer.
    EXPECT_EQ(Enemy::getEnemy(-1), nullptr);
    EXPECT_EQ(Enemy::getEnemy(Enemy::kCount), nullptr);
}

}  // namespace
