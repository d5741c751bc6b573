/*
 * Exercises the shared helpers for collision areas, circle points, node trees, labels, animations,
 * menu items and paths, along with the RemoveSelf action. UtilsTest gives each test an empty
 * running scene and cleared picture caches, and its frames() helper steps the director by
 * sixtieths of a second, so anything timed is checked by counting frames. writeSheet produces a
 * picture and its plist and loads them, after which frames can be found by name. Nodes that should
 * tick or run actions are added to the scene first. UtilsNullTest runs on the plain core fixture
 * and covers null arguments and paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/platform/Director.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/CoreFixture.h"

namespace {

// A node that counts its timer ticks, to see what is paused.
class Ticker : public eng::Node {
public:
    // The new ticker is autoreleased, so the caller does not own it. It lives on because the test
    // adds it to the scene or to another node.
    static Ticker* create() {
        auto* ticker = new Ticker();
        ticker->autorelease();
        return ticker;
    }
    void onTick(float) { ++ticks; }
    int ticks = 0;
};

class UtilsTest : public CoreFixture {
protected:
    // The caches are shared by the whole process. They are emptied before the scene starts so that
    // frames loaded by an earlier test cannot satisfy a lookup here.
    void SetUp() override {
        CoreFixture::SetUp();
        eng::SpriteFrameCache::instance().removeAllSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        // The director is reset first, so the running scene is let go before the caches behind its
        // sprites are emptied.
        eng::Director::instance().reset();
        eng::SpriteFrameCache::instance().removeAllSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
        CoreFixture::TearDown();
    }
    static void frames(int n) {
        // A fixed step makes durations exact in frames: 30 calls are half a second.
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoopStep(1.0f / 60.0f);
    }
    // A sheet "frames/<sheet>.plist" whose frames sit side by side in one row.
    void writeSheet(const std::string& sheet, const std::vector<std::pair<std::string, int>>& widths, int height) {
        std::string framesXml;
        // The running x is the left edge of the next frame. After the loop it equals the sum of
        // the widths, which is the width of the whole picture.
        int x = 0;
        for (const auto& [name, width] : widths) {
            framesXml += "<key>" + name + "</key><dict><key>x</key><integer>" + std::to_string(x) +
                         "</integer><key>y</key><integer>0</integer><key>w</key><integer>" + std::to_string(width) +
                         "</integer><key>h</key><integer>" + std::to_string(height) + "</integer></dict>";
            x += width;
        }
        writePicture("frames/" + sheet + ".png", x, height);
        writeContentFile("frames/" + sheet + ".plist",
                         plistDict("<key>texture</key><string>frames/" + sheet + ".png</string><key>width</key><integer>" +
                                   std::to_string(x) + "</integer><key>height</key><integer>" + std::to_string(height) +
                                   "</integer><key>frames</key><dict>" + framesXml + "</dict>"));
        // A failed ASSERT in a helper returns from the helper only. The test body carries on, so a
        // broken sheet shows up there as missing frames too.
        ASSERT_TRUE(Utils::loadPlistFrames(("frames/" + sheet + ".plist").c_str()));
    }
    eng::Scene* scene = nullptr;
};

// Each rectangle is relative to its owner's position and is shifted by it before the comparison.
// Touching edges count as an intersection, as the last case shows with two areas that share just
// the point (10, 10).
TEST_F(UtilsTest, CollideAreasAreMovedByTheirPositionsBeforeTheTest) {
    struct Case {
        eng::Vec2 p1;
        eng::Rect r1;
        eng::Vec2 p2;
        eng::Rect r2;
        bool intersects;
    };
    // Placed at (100, 100) this covers x from 80 to 107 and y from 80 to 118. An area of 4 by 4
    // around x = 120 starts at 118 and misses it.
    const eng::Rect zombie(-20, -20, 27, 38);
    const Case cases[] = {
            {{100, 100}, zombie, {100, 100}, {-2, -2, 4, 4}, true},
            {{100, 100}, zombie, {90, 110}, {-2, -2, 4, 4}, true},
            {{100, 100}, zombie, {120, 100}, {-2, -2, 4, 4}, false},  // right edge at 107
            {{100, 100}, zombie, {0, 0}, {-2, -2, 4, 4}, false},
            {{0, 0}, {0, 0, 10, 10}, {10, 10}, {0, 0, 5, 5}, true},  // corners touch
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::isCollideAreaIntersects(c.p1, c.r1, c.p2, c.r2), c.intersects)
                << c.p2.x << "," << c.p2.y;
    }
    eng::Node* node = eng::Node::create();
    node->setPosition(100, 100);
    EXPECT_TRUE(Utils::isPointCollideArea({85, 115}, node, zombie));
    // The area ends at y = 118, so 115 is inside and 125 is above it.
    EXPECT_FALSE(Utils::isPointCollideArea({85, 125}, node, zombie));
}

// The direction is measured in degrees from the centre towards the given point, counter-clockwise
// from the right and from 0 up to 360, so straight below is 270 and not -90. getPointOnCircle adds
// the offset to that direction and walks the radius from the centre. A target equal to the centre
// counts as direction 0.
TEST_F(UtilsTest, PointsOnACircleFollowTheDirectionRules) {
    struct Case {
        eng::Vec2 toward;
        float offset;
        float direction;
        eng::Vec2 out;
    };
    const eng::Vec2 center(400, 100);
    const Case cases[] = {
            {{400, 300}, 0, 90, {400, 150}},     // straight above
            {{400, 0}, 0, 270, {400, 50}},       // straight below
            {{400, 100}, 0, 0, {450, 100}},      // the centre itself
            {{100, 100}, 0, 180, {350, 100}},
            {{500, 100}, 0, 0, {450, 100}},
            {{400.6f, 300}, 0, 90, {400, 150}},  // differences are whole points
            {{400, 300}, -90, 90, {450, 100}},
            {{500, 200}, 0, 45, {435.3553f, 135.3553f}},
            {{500, 200}, 0.7f, 45, {435.3553f, 135.3553f}},  // the turned angle is whole degrees
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utils::directionDegrees(center, c.toward), c.direction) << c.toward.x << "," << c.toward.y;
        eng::Vec2 out;
        // With radius 50 and direction 45 each axis moves 50 * 0.7071 = 35.3553. An offset of 0.7
        // makes 45.7 degrees, which is cut to 45 and so lands on the same point. An offset of -90
        // turns straight up into straight right.
        Utils::getPointOnCircle(center, c.toward, c.offset, 50, out);
        EXPECT_NEAR(out.x, c.out.x, 0.01f) << c.toward.x << "," << c.toward.y << " offset " << c.offset;
        EXPECT_NEAR(out.y, c.out.y, 0.01f) << c.toward.x << "," << c.toward.y << " offset " << c.offset;
    }
}

TEST_F(UtilsTest, RemovingByTagTakesEveryChildWithTheTag) {
    eng::Node* parent = eng::Node::create();
    // Tag 3 sits first, in the middle and last, so a removal that skips a child after deleting its
    // neighbour, or stops at the first hit, would leave one behind.
    for (int tag : {3, 1, 3, 2, 3}) parent->addChild(eng::Node::create(), 0, tag);
    Utils::removeAllNodesByTag(parent, 3, true);
    ASSERT_EQ(parent->children().size(), 2u);
    EXPECT_EQ(parent->children()[0]->tag(), 1);
    EXPECT_EQ(parent->children()[1]->tag(), 2);
    // A tag that no child carries leaves the list as it is.
    Utils::removeAllNodesByTag(parent, 9, true);
    EXPECT_EQ(parent->children().size(), 2u);

    Utils::setSpriteColorByTag(parent, 2, {10, 20, 30});
    Utils::setSpriteColorByTag(parent, 7, {10, 20, 30});  // absent: nothing happens
    EXPECT_EQ(parent->children()[1]->color(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(parent->children()[0]->color(), (eng::Color3B{255, 255, 255}));
}

// Hiding the grandparent is enough to make the child count as hidden, although the child's own
// flag is untouched. A node without a parent is judged by itself.
TEST_F(UtilsTest, VisibilityCountsEveryAncestor) {
    eng::Node* grand = eng::Node::create();
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    EXPECT_TRUE(Utils::isVisibleInNodeTree(child));
    grand->setVisible(false);
    EXPECT_FALSE(Utils::isVisibleInNodeTree(child));
    EXPECT_TRUE(Utils::isVisibleInNodeTree(eng::Node::create()));
}

// Stands in for a label. The helpers need nothing from their target but a setString method, so no
// font or engine label is involved.
struct TextSink {
    void setString(const std::string& value) { text = value; }
    std::string text;
};

TEST_F(UtilsTest, LabelTextsJoinAndNumbersKeepToTheirWidth) {
    TextSink label;
    Utils::setLabelString(&label, "金币:", "120");
    EXPECT_EQ(label.text, "金币:120");
    Utils::setIntString(&label, -45);
    EXPECT_EQ(label.text, "-45");
    // The width is an upper limit, not padding: five digits with a width of 8 stay five digits.
    // With a width of 3 the leading digits are kept, so 123456789 shows as 123.
    Utils::setIntString(&label, 12345, 8);
    EXPECT_EQ(label.text, "12345");
    Utils::setIntString(&label, 123456789, 3);
    EXPECT_EQ(label.text, "123");
}

TEST_F(UtilsTest, GoldenEffectShowsPlusDigitsAndCoinThenRisesFadesAndGoes) {
    // The widths all differ, so every piece's x position shows exactly which pieces stand before
    // it: 0, 10, 10 + 6 = 16 and 16 + 7 = 23.
    writeSheet("golden", {{"golden_plus.png", 10}, {"golden_3.png", 6}, {"golden_5.png", 7}, {"golden_doller.png", 12}},
               8);
    // The first argument is the amount shown and the second is how far the node rises. Plus sign,
    // 3, 5 and coin make four children.
    eng::Node* effect = Utils::createGoldenEffectNode(35, 40);
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);
    effect->setPosition(450, 150);
    ASSERT_EQ(effect->children().size(), 4u);
    const float xs[] = {0, 10, 16, 23};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(effect->children()[i]->position().x, xs[i]) << i;
        EXPECT_EQ(effect->children()[i]->anchorPoint(), (eng::Vec2{0, 0.5f}));
    }
    // The width is 10 + 6 + 7 + 12 = 35. That it equals the amount shown is a coincidence of the
    // chosen numbers.
    EXPECT_EQ(effect->contentSize(), (eng::Size{35, 0}));

    // Half a second is half of the movement, so 20 of the 40 points are done and y is 150 + 20 =
    // 170. The fade must be under way as well, on the children themselves.
    frames(30);
    EXPECT_NEAR(effect->position().y, 170, 0.5f);
    EXPECT_LT(effect->children()[0]->opacity(), 200);
    EXPECT_EQ(effect->parent(), scene);
    // Together 61 frames have passed, one more than the full second, and the node must have taken
    // itself out of the scene.
    frames(31);
    EXPECT_EQ(scene->children().size(), 0u);
}

TEST_F(UtilsTest, GoldenEffectShowsAtMostFiveDigits) {
    std::vector<std::pair<std::string, int>> pieces{{"golden_plus.png", 10}, {"golden_doller.png", 12}};
    for (int d = 0; d < 10; ++d) pieces.push_back({"golden_" + std::to_string(d) + ".png", 5});
    writeSheet("golden", pieces, 8);
    // 1234567 has seven digits but only five are shown; with the plus sign and the coin that makes
    // 7 children.
    EXPECT_EQ(Utils::createGoldenEffectNode(1234567, 10)->children().size(), 7u);
    EXPECT_EQ(Utils::createGoldenEffectNode(0, 10)->children().size(), 3u);
    EXPECT_EQ(Utils::createGoldenEffectNode(-5, 10)->children().size(), 3u);  // shown as +0
}

// The target is value / max as a percentage, held at 0 from below, and speed is in percentage
// points per second. From 20 to 70 at 100 per second takes 0.5 s, which is 30 frames. From 0 to 3
// / 4 = 75 at 75 per second takes 60. A speed of 0 reaches its target by the next frame.
TEST_F(UtilsTest, ProgressBarsAnimateToTheClampedValueAtTheirSpeed) {
    writePicture("ui/loading_prg.png", 10, 4);
    eng::ProgressTimer* bar = eng::ProgressTimer::create(
            eng::Sprite::create(eng::TextureCache::instance().addImage("ui/loading_prg.png")));
    scene->addChild(bar);
    struct Case {
        float from;
        float value;
        float max;
        float speed;
        int framesToEnd;
        float end;
    };
    const Case cases[] = {{20, 70, 100, 100, 30, 70}, {50, -5, 100, 100, 30, 0}, {0, 10, 10, 200, 30, 100},
                          {0, 3, 4, 75, 60, 75},      {40, 10, 20, 0, 1, 50}};
    for (const Case& c : cases) {
        // The same bar serves all cases, so each one first puts it at its own starting value.
        bar->setPercentage(c.from);
        Utils::animToProgress(bar, c.value, c.max, c.speed);
        // Stopping one frame short proves that the bar is still moving there, and the single frame
        // below must then finish it.
        frames(c.framesToEnd - 1);
        // The zero-speed case has not run a frame at this point and may already be at its end, so
        // it is left out.
        if (c.framesToEnd > 1) {
            EXPECT_NE(bar->percentage(), c.end) << c.value << " ends early";
        }
        frames(1);
        EXPECT_FLOAT_EQ(bar->percentage(), c.end) << c.value;
    }
}

// Without the deep flag a pause covers the node and its direct children only, so the grandchild
// goes on ticking. With the flag the whole subtree stops, and resuming with the flag starts it
// again.
TEST_F(UtilsTest, PausingANodeReachesItsChildrenAndOnRequestTheirDescendants) {
    Ticker* node = Ticker::create();
    Ticker* child = Ticker::create();
    Ticker* grandchild = Ticker::create();
    scene->addChild(node);
    node->addChild(child);
    child->addChild(grandchild);
    for (Ticker* t : {node, child, grandchild}) t->schedule(&Ticker::onTick);

    Utils::pauseNode(node, false);
    frames(3);
    EXPECT_EQ(node->ticks, 0);
    EXPECT_EQ(child->ticks, 0);
    EXPECT_EQ(grandchild->ticks, 3);

    // The shallow pause is undone in the same mode, so the deep pause starts with all three nodes
    // running.
    Utils::resumeNode(node, false);
    Utils::pauseNode(node, true);
    frames(2);
    EXPECT_EQ(node->ticks + child->ticks, 0);
    EXPECT_EQ(grandchild->ticks, 3);
    Utils::resumeNode(node, true);
    frames(2);
    EXPECT_EQ(node->ticks, 2);
    // Three ticks came from the shallow pause, none from the deep one and two after the resume.
    EXPECT_EQ(grandchild->ticks, 5);
}

// The size of 100 by 50 is doubled by the scale, so from (200, 100) the node covers x 200 to 400
// and y 100 to 200. A test that ignored the scale would already reject (390, 190).
TEST_F(UtilsTest, PointsInNodesAreTestedInTheNodesSpace) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({100, 50});
    node->setPosition(200, 100);
    node->setScale(2);
    scene->addChild(node);
    EXPECT_TRUE(Utils::isPointInNode({390, 190}, node));
    EXPECT_FALSE(Utils::isPointInNode({410, 150}, node));
    EXPECT_FALSE(Utils::isPointInNode({199, 150}, node));
}

TEST_F(UtilsTest, AnimationsTakeTheNumberedFramesAndSkipMissingOnes) {
    // Number 02 is left out on purpose to make a gap in the sequence.
    writeSheet("smoke", {{"smoke_bullet_00.png", 4}, {"smoke_bullet_01.png", 5}, {"smoke_bullet_03.png", 6}}, 4);
    // Four frames are asked for from number 0. The missing one adds no empty slot, so three remain
    // and index 2 holds number 03.
    eng::Animation* animation = Utils::createAnimByFrame("smoke_bullet_%02d.png", 0.1f, 4, 0);
    ASSERT_EQ(animation->frames().size(), 3u);
    EXPECT_EQ(animation->frames()[2].get(), Utils::spriteFrame("smoke_bullet_%02d.png", 3));
    EXPECT_FLOAT_EQ(animation->delayPerUnit(), 0.1f);
    EXPECT_EQ(Utils::spriteFrameByName("smoke_bullet_02.png"), nullptr);

    writePicture("ui/begin_01.png", 30, 20);
    writePicture("ui/begin_02.png", 30, 20);
    // The pictures are loose files here, numbered from 1. 03 does not exist and is skipped, and
    // each frame covers its whole picture.
    eng::Animation* pictures = Utils::createAnimByFile("ui/begin_%02d.png", 0.2f, 3, 1);
    ASSERT_EQ(pictures->frames().size(), 2u);
    EXPECT_EQ(pictures->frames()[1]->rect(), (eng::Rect{0, 0, 30, 20}));
}

TEST_F(UtilsTest, ScaledMenuItemsShrinkTheirPressedPictureAboutItsCentre) {
    writeSheet("hero", {{"change_gun_0.png", 40}}, 20);
    int presses = 0;
    // The item takes a target and a member function of its type. Presses are counted through a
    // pointer so that the count stays in the test.
    struct Owner {
        void onPressed(eng::Object*) { ++*presses; }
        int* presses;
    } owner{&presses};
    eng::MenuItemSprite* item = Utils::scaleSpriteMenuItemByFrame(&owner, &Owner::onPressed, "change_gun_0.png", 0.9f);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contentSize(), (eng::Size{40, 20}));
    EXPECT_FLOAT_EQ(item->selectedImage()->scale(), 0.9f);
    // At 0.9 the 40 by 20 picture becomes 36 by 18. Shifting it by half the difference, 2 and 1,
    // keeps its centre in place while pressed.
    EXPECT_NEAR(item->selectedImage()->position().x, 2.0f, 1e-4);
    EXPECT_NEAR(item->selectedImage()->position().y, 1.0f, 1e-4);
    item->activate();
    EXPECT_EQ(presses, 1);
    // Without a picture there is no item, so callers must be ready for null.
    EXPECT_EQ(Utils::scaleSpriteMenuItemByFile(&owner, &Owner::onPressed, "ui/none.png", 0.9f), nullptr);
}

TEST_F(UtilsTest, RemoveSelfEndsASequenceByLeavingTheParent) {
    for (bool cleanup : {true, false}) {
        eng::Node* node = eng::Node::create();
        eng::Node* keep = eng::Node::create();
        scene->addChild(node);
        scene->addChild(keep);
        // This reference keeps the node alive after it leaves the scene, because its parent and
        // its actions are examined afterwards.
        eng::Ref<eng::Node> held(node);
        node->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), RemoveSelf::create(cleanup)));
        // Lasts far longer than the test, so it is still running at the end unless clean-up stops
        // it.
        node->runAction(eng::MoveBy::create(10, {100, 0}));
        // 29 frames are about 0.483 s, just short of the delay. Two more pass 0.5 s and let
        // RemoveSelf run.
        frames(29);
        EXPECT_EQ(node->parent(), scene);
        frames(2);
        EXPECT_EQ(node->parent(), nullptr);
        EXPECT_EQ(keep->parent(), scene);
        // With clean-up the node's other actions stop as well.
        EXPECT_EQ(node->numberOfRunningActions() == 0, cleanup) << cleanup;
        // The sibling is still in the scene and is cleared out before the second round.
        scene->removeAllChildren();
    }
    RemoveSelf* action = RemoveSelf::create(false);
    // A copy or a reverse must carry the flag over. Here it is false, the value that a forgotten
    // argument could lose.
    EXPECT_FALSE(action->copy()->isCleanup());
    EXPECT_FALSE(action->reverse()->isCleanup());
}

}  // namespace

namespace {

class UtilsNullTest : public CoreFixture {};

// For the calls that return nothing, getting past them without a crash is the whole test. The
// others must give false, null or an empty result.
TEST_F(UtilsNullTest, NullNodesBarsAndNamesDoNothing) {
    Utils::removeAllNodesByTag(nullptr, 1, true);
    Utils::setSpriteColorByTag(nullptr, 1, {1, 2, 3});
    Utils::animToProgress(nullptr, 10, 100, 50);
    Utils::pauseNode(nullptr, true);
    Utils::resumeNode(nullptr, false);
    EXPECT_FALSE(Utils::isVisibleInNodeTree(nullptr));
    EXPECT_FALSE(Utils::isPointInNode({0, 0}, nullptr));
    EXPECT_FALSE(Utils::isPointCollideArea({0, 0}, nullptr, {0, 0, 10, 10}));
    EXPECT_FALSE(Utils::isPathExists(""));
    EXPECT_FALSE(Utils::loadPlistFrames(nullptr));
    EXPECT_FALSE(Utils::loadPlistFrames("frames/absent.plist"));
    EXPECT_EQ(Utils::spriteFrameByName(nullptr), nullptr);
    EXPECT_EQ(Utils::spriteFrame(nullptr, 3), nullptr);
    // The result is an animation without frames, not null, so callers can use it without a check.
    EXPECT_TRUE(Utils::createAnimByFrame(nullptr, 0.1f, 3, 0)->frames().empty());
    EXPECT_STREQ(Res::str::getStr(nullptr), "");
}

TEST_F(UtilsNullTest, PathsExistForFilesAndFolders) {
    writeContentFile("misc/a.xml", "<a/>");
    // The helper is given full paths, so the fixture's folder is put in front. Folders count as
    // existing, just like files.
    EXPECT_TRUE(Utils::isPathExists((folder / "misc/a.xml").string()));
    EXPECT_TRUE(Utils::isPathExists(folder.string()));
    EXPECT_FALSE(Utils::isPathExists((folder / "misc/b.xml").string()));
}

}  // namespace
