/*
 * Tests the bombs from their stored counts to the blast on the screen. A Bomb record holds the
 * fixed values and the saved count, a BombButton cools down and drops a salvo on attack(), and a
 * BombSprite falls, lands, harms and finishes. In the salvo tests the button's events lead to the
 * fixture's listener, which puts the created bombs on the stage and passes their events on to the
 * log. Time moves only through runSeconds() and runFrames(), so checks on timing allow for a frame
 * or two. Bomb records are static and shared, so tests that change a count have to allow for that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "game/battle/content/Bomb.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/core/Res.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/storage/UserDefaults.h"
#include "engine/backends/sdl/SoftwareRenderer.h"
#include "tests/support/ScreenInk.h"
#include "tests/support/SpriteStage.h"

namespace {

// Plays the part of the battle world: without someone to take the created bombs from the button's
// events, they would not get onto the stage.
class BombTest : public SpriteStage {
protected:
    // A button whose bomb sprites go on the stage like the world puts them
    // on the field.
    BombButton* wiredButton(Bomb::Type type) {
        BombButton* button = stage(BombButton::create(Bomb::getBomb(type)));
        m_buttons.listenTo(button);
        return button;
    }

    // Waits out the 2.0 s cooldown with 0.1 s to spare. The ready event is recorded on the way, so
    // a test that compares event ids has to clear the lists afterwards.
    BombButton* readyButton(Bomb::Type type) {
        BombButton* button = wiredButton(type);
        runSeconds(2.1);
        // A gtest ASSERT macro needs a function that returns void, so this one can only use
        // EXPECT.
        EXPECT_TRUE(button->isReady());
        return button;
    }

    // Keeps the button's events and stages each bomb it creates.
    class ButtonListener : public IEventListener {
    public:
        explicit ButtonListener(BombTest* owner) : m_owner(owner) {}
        template <class Sender>
        void listenTo(Sender* sender) {
            sender->setListener(this, handlerOf(&ButtonListener::onEvent));
        }
        // Records the event first and then handles it. The data pointer is a BombSprite only for
        // the created event, so the id has to be checked before the cast. The bomb is wired before
        // it is staged, so that its later events reach the log.
        void onEvent(const Event& event) {
            ids.push_back(event.id);
            times.push_back(m_owner->now());
            if (event.id != BombButton::kEventBombCreated) return;
            auto* bomb = static_cast<BombSprite*>(event.data);
            bombs.push_back(bomb);
            m_owner->events->listenTo(bomb);
            m_owner->stage(bomb);
        }
        // Parallel lists: times[i] is the stage time at which ids[i] arrived, so they have to be
        // cleared together when a test compares them.
        std::vector<int> ids;
        std::vector<double> times;
        // Held, so that they can be looked at after the stage let them go.
        std::vector<eng::Ref<BombSprite>> bombs;

    private:
        BombTest* m_owner;
    };

    // The fixture is still under construction here. That is fine because the constructor merely
    // stores the pointer, which is used once events arrive.
    ButtonListener m_buttons{this};
};

// The fall angle is measured from the vertical, so the cosine gives the downward part of the
// speed: all of it for the nuclear bomb at 0 degrees, about 0.906 of it for the rocket at 25.
double verticalSpeed(const Bomb& bomb) {
    return bomb.getFallSpeed() * std::cos(static_cast<double>(bomb.getFallAngle()) * 3.1415925 / 180.0);
}

}  // namespace

TEST_F(BombTest, RecordsHoldTheRocketAndTheNuclearBomb) {
    const Bomb& rocket = *Bomb::getBomb(Bomb::kRocket);
    const Bomb& nuclear = *Bomb::getBomb(Bomb::kNuclear);
    EXPECT_EQ(Bomb::getBomb(2), nullptr);
    EXPECT_EQ(Bomb::getBomb(-1), nullptr);
    EXPECT_EQ(rocket.getHarmArea(), eng::Rect(-90, 0, 180, 120));
    EXPECT_EQ(nuclear.getHarmArea(), eng::Rect(-80, -50, 160, 130));
    EXPECT_EQ(rocket.getSpreadOffset(0), eng::Vec2(-90, 60));
    EXPECT_EQ(rocket.getSpreadOffset(1), eng::Vec2(-90, -60));
    EXPECT_EQ(rocket.getSpreadOffset(2), eng::Vec2(90, -60));
    EXPECT_EQ(nuclear.getSpreadOffset(0), eng::Vec2(0, 0));
    EXPECT_EQ(std::make_pair(rocket.getHarm(), nuclear.getHarm()), std::make_pair(400, 2000));
    EXPECT_EQ(std::make_pair(rocket.getDropCount(), nuclear.getDropCount()), std::make_pair(3, 1));
    EXPECT_FLOAT_EQ(rocket.getDropInterval(), 0.3f);
    EXPECT_FLOAT_EQ(nuclear.getDropInterval(), 0.2f);
    EXPECT_FLOAT_EQ(rocket.getCooldown(), 2.0f);
    EXPECT_FLOAT_EQ(nuclear.getCooldown(), 2.0f);
    EXPECT_EQ(std::make_pair(rocket.getFallAngle(), nuclear.getFallAngle()), std::make_pair(25, 0));
    EXPECT_EQ(rocket.getLaunchSound(), Res::sound::s_sound_hells_messager_skill_1);
    EXPECT_EQ(nuclear.getExplodeSound(), Res::sound::s_sound_terminator_skill_2);
    EXPECT_EQ(rocket.getExplodeFrameCount(), 8);
    EXPECT_EQ(nuclear.getExplodeFrameCount(), 10);
    EXPECT_EQ(nuclear.getFallFrameCount(), 1);
    std::vector<Bomb*> all;
    Bomb::copyAll(all);
    // The list holds pointers into the static table, in type order, and not copies.
    EXPECT_EQ(all, (std::vector<Bomb*>{&Bomb::s_all[0], &Bomb::s_all[1]}));
}

TEST_F(BombTest, CountsArePersistentPerType) {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    EXPECT_EQ(Bomb::countKey(0), "bomb_0_num");
    EXPECT_EQ(Bomb::countKey(1), "bomb_1_num");
    Bomb& nuclear = *Bomb::getBomb(Bomb::kNuclear);
    nuclear.read();
    // With no stored key, reading gives a count of 0.
    EXPECT_EQ(nuclear.getCount(), 0);
    nuclear.setCount(7);
    nuclear.save();
    EXPECT_EQ(store.getInt("bomb_1_num", -1), 7);
    // The default of -1 comes back, which shows that saving the nuclear count wrote no rocket key.
    EXPECT_EQ(store.getInt("bomb_0_num", -1), -1);
    // Changes the store behind the record's back; the record sees the 12 only after read().
    store.setInt("bomb_1_num", 12);
    nuclear.read();
    EXPECT_EQ(nuclear.getCount(), 12);
}

TEST_F(BombTest, ButtonCoolsDownForTwoSecondsThenIsReadyOnce) {
    BombButton* button = wiredButton(Bomb::kRocket);
    EXPECT_STREQ(button->getName(), "BombButton");
    EXPECT_EQ(button->contentSize(), eng::Size(77, 64));
    EXPECT_FALSE(button->isReady());
    runSeconds(1.0);
    EXPECT_FALSE(button->isReady());
    // One of the two seconds has passed, so the dial stands at half.
    EXPECT_NEAR(button->getCooldownDial()->percentage(), 50.0f, 1.0f);
    // Brings the time to 1.95 s, just short of the cooldown; the next 0.1 s crosses it.
    runSeconds(0.95);
    EXPECT_FALSE(button->isReady());
    runSeconds(0.1);
    EXPECT_TRUE(button->isReady());
    EXPECT_FLOAT_EQ(button->getCooldownDial()->percentage(), 100.0f);
    // The elapsed time stops at the cooldown instead of running on to the 2.05 s that have passed.
    EXPECT_FLOAT_EQ(button->getCooldownElapsed(), 2.0f);
    // A further second would reveal a ready event or sound that repeats while the button waits.
    runSeconds(1.0);
    EXPECT_EQ(m_buttons.ids, (std::vector<int>{BombButton::kEventReady}));
    EXPECT_EQ(effectPlays(Res::sound::s_guard_full), 1);
}

TEST_F(BombTest, CountBadgeIsCapped) {
    struct Case {
        int count;
        const char* shown;
    };
    // 999999999 is the largest number shown; one more still shows the same text.
    const Case cases[] = {{0, "0"}, {42, "42"}, {999999999, "999999999"}, {1000000000, "999999999"}};
    BombButton* button = wiredButton(Bomb::kRocket);
    for (const Case& c : cases) {
        button->getBomb()->setCount(c.count);
        button->refreshBombNum();
        EXPECT_EQ(button->getCountLabel()->string(), c.shown) << c.count;
    }
    // The record is static, so the count is put back to 0 for the tests that follow.
    button->getBomb()->setCount(0);
}

// A count read from an edited store is held within 0 .. kMostCount, and a
// gain on a full count (the lottery's, the tutorial's free bomb) stops there.
TEST_F(BombTest, StoredCountsAreHeldInRangeAndGainsSaturate) {
    struct Case {
        int stored;
        int read;
        int afterGainOfThree;
        int afterUse;
    };
    // For a stored INT_MIN, read() gives 0, the gain of 3 makes 3 and one use leaves 2. For
    // INT_MAX, read() gives the maximum, the gain changes nothing and one use leaves one less.
    const Case cases[] = {
        {5, 5, 8, 7},
        {INT_MAX, Bomb::kMostCount, Bomb::kMostCount, Bomb::kMostCount - 1},
        {Bomb::kMostCount - 1, Bomb::kMostCount - 1, Bomb::kMostCount, Bomb::kMostCount - 1},
        {-4, 0, 3, 2},
        {INT_MIN, 0, 3, 2},
    };
    for (Bomb::Type type : {Bomb::kRocket, Bomb::kNuclear}) {
        Bomb* bomb = Bomb::getBomb(type);
        for (const Case& c : cases) {
            eng::UserDefaults::instance().setInt(Bomb::countKey(type), c.stored);
            bomb->read();
            EXPECT_EQ(bomb->getCount(), c.read) << c.stored;
            bomb->add(3);
            EXPECT_EQ(bomb->getCount(), c.afterGainOfThree) << c.stored;
            // Using a bomb is a gain of -1, applied to the count left by the gain above.
            bomb->add(-1);
            EXPECT_EQ(bomb->getCount(), c.afterUse) << c.stored;
        }
        bomb->setCount(0);
    }
    EXPECT_EQ(Bomb::countKey(Bomb::kRocket), "bomb_0_num");
}

TEST_F(BombTest, RocketSalvoDropsThreeBombsAndCoolsDownAgain) {
    BombButton* button = readyButton(Bomb::kRocket);
    // Removes the ready event left by readyButton(), so that the lists hold the salvo alone.
    m_buttons.ids.clear();
    m_buttons.times.clear();
    const double start = now();
    button->attack({300, 200});
    EXPECT_FALSE(button->isReady());
    EXPECT_FLOAT_EQ(button->getCooldownElapsed(), 0.0f);
    runSeconds(1.0);
    // One event at the start, three created bombs, and one that closes the salvo.
    EXPECT_EQ(m_buttons.ids, (std::vector<int>{2, 3, 3, 3, 4}));
    // Bombs drop 0.3 s apart, at 0, 0.3 and 0.6. The opening event shares its time with the first
    // drop and the closing one with the last.
    const double expected[] = {0.0, 0.0, 0.3, 0.6, 0.6};
    for (std::size_t i = 0; i < m_buttons.times.size(); ++i) {
        EXPECT_NEAR(m_buttons.times[i] - start, expected[i], kFrame + 1e-6) << i;
    }
    EXPECT_FALSE(button->isReady());
    // Makes 2.1 s since attack(). The cooldown runs from the attack and not from the last drop,
    // which would not allow readiness before 2.6 s.
    runSeconds(1.1);
    EXPECT_TRUE(button->isReady());
}

TEST_F(BombTest, SalvoLandsFirstOnTheReleasePointThenOnTwoDistinctOffsets) {
    const Bomb& rocket = *Bomb::getBomb(Bomb::kRocket);
    // Pairs are used because std::set needs an ordering. The offsets are drawn at random, so a
    // test can ask whether an offset belongs to the spread but not which one comes next.
    const std::set<std::pair<float, float>> offsets = {
        {rocket.getSpreadOffset(0).x, rocket.getSpreadOffset(0).y},
        {rocket.getSpreadOffset(1).x, rocket.getSpreadOffset(1).y},
        {rocket.getSpreadOffset(2).x, rocket.getSpreadOffset(2).y}};
    BombButton* button = readyButton(Bomb::kRocket);
    for (long seed : {1L, 7L, 12345L, 99991L}) {
        SCOPED_TRACE(seed);
        // A fixed seed makes the draw repeatable, and the loop tries several.
        srand48(seed);
        m_buttons.bombs.clear();
        const eng::Vec2 target{350, 220};
        button->attack(target);
        // Long enough for the last drop at 0.6 s but shorter than the cooldown, so the next round
        // attacks with a button that is not ready: attack() itself does not check readiness.
        runSeconds(0.7);
        ASSERT_EQ(m_buttons.bombs.size(), 3u);
        EXPECT_EQ(m_buttons.bombs[0]->getDestination(), target);
        std::set<std::pair<float, float>> used;
        for (std::size_t i = 1; i < 3; ++i) {
            const eng::Vec2 offset = m_buttons.bombs[i]->getDestination() - target;
            EXPECT_TRUE(offsets.count({offset.x, offset.y})) << offset.x << "," << offset.y;
            used.insert({offset.x, offset.y});
        }
        // Equal offsets would merge in the set, so a size of 2 proves that the second and third
        // bomb went to different places.
        EXPECT_EQ(used.size(), 2u);
    }
}

TEST_F(BombTest, OffsetsRunOutAfterTheSpread) {
    BombButton* button = wiredButton(Bomb::kRocket);
    // The first call gives no offset, which is why a salvo's first bomb lands on the release
    // point. The next three hand out the spread without repeats, and after that the answer is zero
    // again.
    EXPECT_EQ(button->getBombDstPos(), eng::Vec2(0, 0));
    std::set<std::pair<float, float>> drawn;
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 offset = button->getBombDstPos();
        drawn.insert({offset.x, offset.y});
    }
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(button->getBombDstPos(), eng::Vec2(0, 0));
}

TEST_F(BombTest, RocketsComeDiagonallyFromTheTopEdge) {
    struct Case {
        eng::Vec2 target;
    };
    // The first target lies at the starting height of 500, so there is nothing left to fall and
    // the start is the target itself.
    const Case cases[] = {{{400, 500}}, {{200, 100}}, {{640, 300}}};
    const float tilt = std::tan(25.0f * 3.1415925f / 180.0f);
    for (const Case& c : cases) {
        BombButton* button = readyButton(Bomb::kRocket);
        m_buttons.bombs.clear();
        button->attack(c.target);
        runFrames(1);
        ASSERT_FALSE(m_buttons.bombs.empty());
        BombSprite* first = m_buttons.bombs[0].get();
        EXPECT_FLOAT_EQ(first->getDestination().x, c.target.x);
        // The angle is 90 - 25: the flight direction is given from the horizontal, the tilt from
        // the vertical.
        EXPECT_EQ(first->getAngle(), 65);
        // Where it started: undo one frame of flight along the tilt.
        const float startX = c.target.x + (500.0f - c.target.y) * tilt;
        const float flown = 500.0f - first->position().y;
        // For the target (200, 100) the rocket falls 400 and starts about 186.5 to the right, near
        // x = 386.5. After one frame it must lie on the line from there to the target, wherever on
        // it that is.
        EXPECT_NEAR(first->position().x, startX - flown * tilt, 0.01f) << c.target.x << "," << c.target.y;
    }
}

TEST_F(BombTest, NuclearFallsOnTheCentreWhereverReleased) {
    // Two release points near opposite corners must give the same landing point.
    for (const eng::Vec2 target : {eng::Vec2{10, 10}, eng::Vec2{790, 470}}) {
        BombButton* button = readyButton(Bomb::kNuclear);
        m_buttons.bombs.clear();
        button->attack(target);
        runFrames(1);
        ASSERT_EQ(m_buttons.bombs.size(), 1u);
        EXPECT_EQ(m_buttons.bombs[0]->getDestination(), eng::Vec2(400, 240));
        EXPECT_FLOAT_EQ(m_buttons.bombs[0]->position().x, 400.0f);
        // A nuclear salvo has one bomb, so the closing event comes in the same frame as the drop.
        EXPECT_EQ(m_buttons.ids.back(), BombButton::kEventSalvoDropped);
    }
}

TEST_F(BombTest, FallLandingHarmAndEndFollowEachBombsTimings) {
    struct Case {
        Bomb::Type type;
        eng::Vec2 target;
        double harmAfterLanding;
        double endAfterLanding;
    };
    // The rocket harms as it lands and ends after its eight frames and the
    // linger; the nuclear harms when its wave starts, 0.3 s in, and ends
    // when the wave has grown.
    const Case cases[] = {{Bomb::kRocket, {400, 140}, 0.0, 0.9}, {Bomb::kNuclear, {100, 100}, 0.3, 0.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        events->entries.clear();
        BombButton* button = readyButton(c.type);
        m_buttons.bombs.clear();
        const double start = now();
        button->attack(c.target);
        // Covers the whole life of the last rocket too, which is dropped 0.6 s after the first.
        runSeconds(3.0);
        ASSERT_FALSE(m_buttons.bombs.empty());
        const Bomb& bomb = *Bomb::getBomb(c.type);
        // The rocket falls from 500 to its target at 140, which is 360. The nuclear bomb falls 240
        // to the centre at y = 240, whatever the target in the table says.
        const double fall = c.type == Bomb::kRocket ? 360.0 : 240.0;
        const double landing = fall / verticalSpeed(bomb);
        // The first bomb's events come first.
        const std::vector<double> landed = events->timesOf(BombSprite::kEventLanded);
        const std::vector<double> harmed = events->timesOf(BombSprite::kEventHarm);
        const std::vector<double> ended = events->timesOf(BombSprite::kEventFinished);
        ASSERT_FALSE(landed.empty());
        ASSERT_FALSE(harmed.empty());
        ASSERT_FALSE(ended.empty());
        // Index 0 is the first bomb dropped, at the moment of the attack, so no drop interval
        // enters the sum.
        EXPECT_NEAR(landed[0] - start, landing, 2 * kFrame);
        EXPECT_NEAR(harmed[0] - landed[0], c.harmAfterLanding, kFrame + 1e-6);
        EXPECT_NEAR(ended[0] - landed[0], c.endAfterLanding, 2 * kFrame);
        // The generator starts the fall before the world can listen, so
        // only the launch sounds tell of it.
        EXPECT_EQ(events->countOf(BombSprite::kEventFalling), 0);
        // Each bomb harms once, so the count equals the number of bombs dropped.
        EXPECT_EQ(events->countOf(BombSprite::kEventHarm), bomb.getDropCount());
        for (const auto& entry : events->entries) {
            if (entry.event.id == BombSprite::kEventHarm) {
                // The harm event hands over the bomb's record, from which the receiver can read
                // harm and area.
                EXPECT_EQ(entry.event.data, &bomb);
            }
        }
        // Finished bombs have been taken off the stage.
        for (const eng::Ref<BombSprite>& dropped : m_buttons.bombs) {
            EXPECT_EQ(dropped->getState(), BombSprite::kStateFinished);
            EXPECT_EQ(dropped->parent(), nullptr);
        }
        // The two types have different sounds, so the plays from the rocket case do not disturb
        // the nuclear counts.
        EXPECT_EQ(effectPlays(bomb.getLaunchSound()), bomb.getDropCount());
        EXPECT_EQ(effectPlays(bomb.getExplodeSound()), bomb.getDropCount());
    }
}

TEST_F(BombTest, UnwiredButtonDropsNoBombs) {
    BombButton* button = stage(BombButton::create(Bomb::getBomb(Bomb::kRocket)));
    runSeconds(2.1);
    ASSERT_TRUE(button->isReady());
    button->attack({400, 200});
    runSeconds(1.0);
    // The salvo still counts its three drops without a listener, but no launch sound is heard,
    // since no bomb is set falling.
    EXPECT_EQ(button->getDropped(), 3);
    EXPECT_EQ(effectPlays(Res::sound::s_sound_hells_messager_skill_1), 0);
}

TEST_F(BombTest, BombSpritesFallWithTheirOwnFrames) {
    for (Bomb::Type type : {Bomb::kRocket, Bomb::kNuclear}) {
        const Bomb& bomb = *Bomb::getBomb(type);
        BombSprite* sprite = stage(BombSprite::create(Bomb::getBomb(type)));
        ASSERT_NE(sprite, nullptr);
        EXPECT_STREQ(sprite->getName(), "BombSprite");
        EXPECT_EQ(sprite->getState(), BombSprite::kStateFalling);
        auto* falling = dynamic_cast<eng::Sprite*>(sprite->getChildByTag(BombSprite::kTagFall));
        ASSERT_NE(falling, nullptr);
        EXPECT_FLOAT_EQ(falling->rotation(), static_cast<float>(bomb.getFallAngle()));
        // Only the rocket's three falling frames animate.
        EXPECT_EQ(falling->numberOfRunningActions(), type == Bomb::kRocket ? 1u : 0u);
        events->entries.clear();
        // Unlike a bomb from the button, this sprite is wired before it starts to fall, so the
        // falling event can be seen.
        events->listenTo(sprite);
        sprite->fallToDstPos({400, 250}, {400, 240});
        // Counted before any frame has run: fallToDstPos() sends the event during the call itself.
        EXPECT_EQ(events->countOf(BombSprite::kEventFalling), 1);
        runSeconds(0.2);
        EXPECT_EQ(sprite->getState(), BombSprite::kStateLanded);
        // On landing the falling picture is removed and the explosion takes its place, so the two
        // are not shown together.
        EXPECT_EQ(sprite->getChildByTag(BombSprite::kTagFall), nullptr);
        EXPECT_NE(sprite->getChildByTag(BombSprite::kTagExplode), nullptr);
    }
    // Nuclear after rocket: each type keeps its own explosion frames.
    ASSERT_NE(BombSprite::s_cachedAnim[0].explode, nullptr);
    ASSERT_NE(BombSprite::s_cachedAnim[1].explode, nullptr);
    EXPECT_EQ(BombSprite::s_cachedAnim[0].explode->frames().size(), 8u);
    EXPECT_EQ(BombSprite::s_cachedAnim[1].explode->frames().size(), 10u);
}

// A blast must read big on the field: its light (warm: red well over blue,
// unlike the grey smoke) reaches well past its explosion picture, and the
// nuclear bomb's lights up the whole screen. Measured on the stage's black
// screen over the second after landing: the most warm pixels outside the
// explosion picture's box in one frame, and the lit share two frames in.
TEST_F(BombTest, EachBlastsLightReachesFarPastItsExplosionPicture) {
    struct Case {
        Bomb::Type type;
        eng::Vec2 target;
        int leastBeyond;
        double leastLitShare;
    };
    // Measured: the rocket's ring lights some 6200 pixels beyond its picture
    // (none without it), the nuclear's flash and ring some 306000, all the
    // screen two frames in (its explosion and the wave alone 138000 and 9 %).
    const Case cases[] = {{Bomb::kRocket, {400, 200}, 3000, 0.0}, {Bomb::kNuclear, {400, 240}, 250000, 0.95}};
    std::unique_ptr<eng::SoftwareRenderer> renderer = screen_ink::screenRenderer();
    ASSERT_NE(renderer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this, the landing logged by the previous case would end the wait below before
        // the new bomb has landed.
        events->entries.clear();
        BombSprite* bomb = stage(BombSprite::create(Bomb::getBomb(c.type)));
        events->listenTo(bomb);
        bomb->fallToDstPos(c.target + eng::Vec2{0, 60}, c.target);
        while (events->countOf(BombSprite::kEventLanded) == 0) runFrames(1);
        const eng::Node* explosion = bomb->getChildByTag(BombSprite::kTagExplode);
        ASSERT_NE(explosion, nullptr);
        // The box is taken once, at landing, so the measurement does not depend on the explosion
        // node staying on the stage for the whole second.
        const screen_ink::Box picture = screen_ink::nodeOnScreen(explosion);
        int beyond = 0;
        double litShare = 0.0;
        for (int frame = 1; frame <= 60; ++frame) {
            runFrames(1);
            screen_ink::Frame shown(*renderer);
            shown.draw();
            int lit = 0, warmBeyond = 0;
            for (int y = 0; y < screen_ink::kScreenHeight; ++y) {
                for (int x = 0; x < screen_ink::kScreenWidth; ++x) {
                    const eng::Color4B& pixel = shown.at(x, y);
                    // A pixel counts as lit when its three channels add up to 150 or more, for
                    // example 50 each; the comparison adds 1 or 0.
                    lit += pixel.r + pixel.g + pixel.b >= 150;
                    // Skips pixels that are dark or not warm. Grey smoke of (90, 90, 90) fails
                    // because its red is below 90 + 15, while (90, 60, 40) passes.
                    if (pixel.r < 60 || pixel.r < pixel.b + 15) continue;
                    // Image rows count from the top and the box from the bottom, so y is turned
                    // over: row 0 becomes the highest y.
                    const float px = static_cast<float>(x), py = static_cast<float>(screen_ink::kScreenHeight - 1 - y);
                    warmBeyond += px < picture.left || px >= picture.right || py < picture.bottom || py >= picture.top;
                }
            }
            // Keeps the best single frame and does not add frames up, so a faint light that lasts
            // long cannot reach the limit.
            beyond = std::max(beyond, warmBeyond);
            if (frame == 2) litShare = static_cast<double>(lit) / (screen_ink::kScreenWidth * screen_ink::kScreenHeight);
        }
        EXPECT_GE(beyond, c.leastBeyond) << "outside " << screen_ink::describe(picture);
        EXPECT_GE(litShare, c.leastLitShare);
        // Lets this bomb end and leave the stage, so that its light does not count in the next
        // case.
        runSeconds(2.0);
    }
}
