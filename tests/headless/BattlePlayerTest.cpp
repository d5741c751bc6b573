// The autoplay's fighter at each skill, on battles made up for the test:
// what it touches, where and when, read from the input it queues.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Director.h"
#include "host/players/BattlePlayer.h"
#include "host/players/Places.h"
#include "host/players/PlayerSkill.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Touch {
    int frame;
    eng::InputEvent event;
};

BattleState::Target zombie(float x, float y) {
    BattleState::Target target;
    target.position = {x, y};
    target.area = eng::Rect(x - 18.0f, y, 36.0f, 80.0f);
    target.hp = target.hpMax = 100;
    target.attackable = true;
    return target;
}

// One free gun in hand, and a paid one beside it when `paidGun`.
struct Field {
    BattleState state;
    std::vector<GunView> guns;
    int gold = 0;

    explicit Field(bool paidGun = false) {
        state.wallHp = state.wallHpMax = 1500;
        state.weapon = 0;
        state.weapons = {0};
        state.touchFollowed = true;
        state.muzzle = {400.0f, 60.0f};
        state.bombButtons[0].position = {42.0f, 61.0f};
        state.bombButtons[1].position = {122.0f, 61.0f};
        GunView free;
        free.owned = free.inHand = true;
        free.clipSeconds = 0.6f;
        free.damagePerSecond = 125.0f;
        guns.push_back(free);
        if (paidGun) {
            GunView paid;
            paid.type = 1;
            paid.owned = true;
            paid.clipCost = 10;
            paid.clipSeconds = 0.45f;
            paid.damagePerSecond = 1000.0f;
            guns.push_back(paid);
            state.weapons.push_back(1);
            gold = 5000;
        }
    }
};

class BattlePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        eng::Director::instance().setInputObserver(
            [this](const eng::InputEvent& event, uint64_t) { touches.push_back({frame, event}); });
    }
    void TearDown() override {
        eng::Director::instance().setInputObserver(nullptr);
        eng::Director::instance().reset();
    }

    void use(const char* skill) {
        random.emplace(3);
        player.emplace(*random, *PlayerSkill::named(skill), std::vector<int>{});
        player->begin();
    }

    // Frames of play as the autoplay runs them: the plan first, the player
    // when the plan is done.
    void play(const Field& field, int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            if (plan.step()) continue;
            player->fight(field.state, field.guns, field.gold, plan);
            plan.step();
        }
    }

    std::optional<Touch> first(eng::InputEvent::Kind kind, int from = 0) const {
        for (const Touch& touch : touches) {
            if (touch.frame >= from && touch.event.kind == kind) return touch;
        }
        return std::nullopt;
    }
    std::optional<Touch> last() const {
        return touches.empty() ? std::nullopt : std::optional<Touch>(touches.back());
    }
    bool tapped(const eng::Vec2& at) const {
        for (const Touch& touch : touches) {
            if (touch.event.kind == eng::InputEvent::Kind::TouchBegan && touch.event.location.distance(at) < 1.0f) {
                return true;
            }
        }
        return false;
    }

    std::optional<PlayerRandom> random;
    std::optional<BattlePlayer> player;
    TouchPlan plan;
    std::vector<Touch> touches;
    int frame = 0;
};

struct ReachCase {
    const char* skill;
    double earliest;  // seconds from the zombie's coming into sight to the press
    double latest;
    float error;  // how far from the body's middle the press may land
};

class FirstPressTest : public BattlePlayerTest, public ::testing::WithParamInterface<ReachCase> {};

// A zombie 210 points above the resting finger (2.3-3.1 bits for a
// 36-point body, by where the touch error puts the press): a person
// presses after a reaction of 0.75-1.25 times the skill's and the Fitts
// time of the reach; the expert at once.
TEST_P(FirstPressTest, ComesAfterAReactionAndAReach) {
    const ReachCase& c = GetParam();
    use(c.skill);
    Field field;
    field.state.zombies = {zombie(400.0f, 300.0f)};
    play(field, 120);
    const std::optional<Touch> press = first(eng::InputEvent::Kind::TouchBegan);
    ASSERT_TRUE(press.has_value());
    const double seconds = (press->frame - 1) * kFrame;
    EXPECT_GE(seconds, c.earliest - kFrame);
    EXPECT_LE(seconds, c.latest + kFrame);
    EXPECT_LT(press->event.location.distance({400.0f, 340.0f}), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, FirstPressTest,
    ::testing::Values(
        // 0.45 x 0.75 + 0.20 + 0.20 x 2.3 ... 0.45 x 1.25 + 0.20 + 0.20 x 3.1, within 4 of 3 mm
        ReachCase{"novice", 0.99, 1.39, 4 * 3.0f * 8.5f},
        // 0.35 x 0.75 + 0.15 + 0.15 x 2.3 ... 0.35 x 1.25 + 0.15 + 0.15 x 3.1, within 4 of 2 mm
        ReachCase{"casual", 0.75, 1.06, 4 * 2.0f * 8.5f},
        // on the first frame, inside the body's middle 60 x 50 %
        ReachCase{"expert", 0.0, 0.0, 24.0f}),
    [](const auto& info) { return std::string(info.param.skill); });

// Four zombies come into sight one after another, then a fifth that will
// reach the wall before all but the first; the first dies. A novice follows
// three zombies at once: the first three, and when one dies the fourth,
// which came before the fifth. A casual player follows four, so the death
// frees its eye for the fifth, and it takes that one.
TEST_F(BattlePlayerTest, ANoviceFollowsThreeZombiesACasualPlayerFour) {
    for (const char* skill : {"novice", "casual"}) {
        SCOPED_TRACE(skill);
        use(skill);
        touches.clear();
        Field field;
        for (const eng::Vec2& at : {eng::Vec2(200.0f, 250.0f), eng::Vec2(300.0f, 380.0f), eng::Vec2(450.0f, 380.0f),
                                    eng::Vec2(600.0f, 380.0f), eng::Vec2(750.0f, 300.0f)}) {
            field.state.zombies.push_back(zombie(at.x, at.y));
            play(field, 30);
        }
        play(field, 60);
        field.state.zombies.erase(field.state.zombies.begin());
        play(field, 240);
        ASSERT_TRUE(last().has_value());
        const eng::Vec2 finger = last()->event.location;
        const bool onTheFifth = finger.distance({750.0f, 340.0f}) < 80.0f;
        EXPECT_EQ(onTheFifth, std::string(skill) == "casual") << finger.x << "," << finger.y;
    }
}

// The wall in danger with a nuclear bomb in hand: the casual player presses
// it; the novice only once a guide has shown it the bomb.
TEST_F(BattlePlayerTest, ANoviceUsesABombOnlyAfterItsGuide) {
    Field field;
    field.state.wallHp = 400;
    field.state.bombButtons[1].count = 1;
    field.state.bombButtons[1].ready = true;
    field.state.zombies = {zombie(300.0f, 200.0f), zombie(500.0f, 200.0f), zombie(400.0f, 300.0f),
                           zombie(350.0f, 250.0f), zombie(450.0f, 250.0f), zombie(400.0f, 150.0f),
                           zombie(300.0f, 300.0f), zombie(500.0f, 300.0f), zombie(600.0f, 300.0f)};
    const eng::Vec2 nuclear = field.state.bombButtons[1].position;
    use("casual");
    play(field, 60);
    EXPECT_TRUE(tapped(nuclear));

    use("novice");
    touches.clear();
    play(field, 120);
    EXPECT_FALSE(tapped(nuclear)) << "forgotten";
    player->bombShown(1);
    play(field, 60);
    EXPECT_TRUE(tapped(nuclear)) << "right after the guide";
}

// A casual player keeps the free gun while the wall holds and takes up the
// paid one once it is hurt; a novice never changes guns.
TEST_F(BattlePlayerTest, GunsChangeByTheSkillsHabit) {
    Field field(true);
    field.state.zombies = {zombie(400.0f, 300.0f)};
    use("casual");
    play(field, 240);
    EXPECT_FALSE(tapped(places::kNextWeapon)) << "the wall holds";
    field.state.wallHp = 1000;
    play(field, 120);
    EXPECT_TRUE(tapped(places::kNextWeapon) || tapped(places::kPreviousWeapon)) << "the wall is hurt";

    use("novice");
    touches.clear();
    play(field, 360);
    EXPECT_FALSE(tapped(places::kNextWeapon) || tapped(places::kPreviousWeapon));
}

}  // namespace
