/*
 * Renders small scenes in memory and checks single pixels of the result. The fixture tests
 * generally fill `scene`, call frames() to draw it, then read design pixels with at(), whose y
 * counts upwards, and compare them through near(). Picture rectangles and the renderer's own
 * pixelAt() count rows from the top instead. The SoftwareRendererOutput tests create the renderer
 * themselves, one to draw at another size and one to see creation refused. Tests that watch the
 * log install a sink and remove it before its string goes out of scope.
 */
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

using namespace rendertest;
using eng::Color4B;
using eng::Sprite;

// Alpha is not compared, only red, green and blue, each with an inclusive tolerance: by default
// 125 passes for 128 and 124 does not. The result carries both colours, so a failed EXPECT_TRUE
// prints them.
testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance = 3) {
    auto close = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is not " << expected;
}

// A 20 x 10 picture in four quadrants: red top-left, green top-right, blue
// bottom-left, white bottom-right.
eng::Texture2D* quadrantTexture() {
    // Image rows run downwards, so the areas at y 0 are the top half and show up at the higher
    // design y when drawn.
    eng::Image image(20, 10);
    fillArea(image, SDL_Rect{0, 0, 10, 5}, kRed);
    fillArea(image, SDL_Rect{10, 0, 10, 5}, kGreen);
    fillArea(image, SDL_Rect{0, 5, 10, 5}, kBlue);
    fillArea(image, SDL_Rect{10, 5, 10, 5}, kWhite);
    return eng::Texture2D::createWithImage(std::move(image), "quadrants");
}

class SoftwareRendererTest : public RenderTest {};

TEST_F(SoftwareRendererTest, SpriteCoversItsRectangleAroundTheAnchor) {
    // The default anchor is the centre, so a 20 x 10 picture reaches 10 pixels to the left and
    // right and 5 up and down.
    Sprite* sprite = Sprite::create(solidTexture(20, 10, kRed));
    sprite->setPosition(100, 200);
    scene->addChild(sprite);
    frames();
    // Covers x 90..109 and y 195..204 in design pixels.
    for (auto [x, y] : {std::pair{90, 195}, {109, 204}, {100, 200}, {90, 204}}) {
        EXPECT_TRUE(near(at(x, y), kRed)) << x << "," << y;
    }
    // These probes leave one pixel free beyond each edge: x 110 is the first column outside, 111
    // the one tested.
    for (auto [x, y] : {std::pair{88, 200}, {111, 200}, {100, 193}, {100, 206}}) {
        EXPECT_TRUE(near(at(x, y), kBlack)) << x << "," << y;
    }
}

// Batches join across other textures only where nothing overlaps: a red
// sprite far from the green one goes into the first red batch, while one on
// top of the green stays on top.
TEST_F(SoftwareRendererTest, JoinedBatchesDrawTheSamePictureAsInOrder) {
    // The first red covers x 90..109, the green 100..119 and the last red 110..129. If the last
    // red joined the first red's batch, it would be drawn before the green and x 115 would come
    // out green.
    eng::Texture2D* red = solidTexture(20, 20, kRed);
    scene->addChild(Sprite::create(red));
    Sprite* green = Sprite::create(solidTexture(20, 20, kGreen));
    Sprite* farRed = Sprite::create(red);
    Sprite* overRed = Sprite::create(red);
    // The first red was added without a variable, so it is reached as the scene's newest child.
    // That holds only until the loop below adds the others.
    scene->children().back()->setPosition(100, 100);
    green->setPosition(110, 100);
    farRed->setPosition(300, 300);
    overRed->setPosition(120, 100);
    for (Sprite* sprite : {green, farRed, overRed}) scene->addChild(sprite);
    frames();
    EXPECT_TRUE(near(at(95, 100), kRed));     // the first red alone
    EXPECT_TRUE(near(at(108, 100), kGreen));  // green over the first red
    EXPECT_TRUE(near(at(115, 100), kRed));    // the last red over the green
    EXPECT_TRUE(near(at(300, 300), kRed));
}

TEST_F(SoftwareRendererTest, ScaledAndRotatedSpriteMovesItsCorners) {
    // 40 x 10 bar rotated 90 degrees clockwise stands upright: 10 wide, 40 high.
    Sprite* sprite = Sprite::create(solidTexture(40, 10, kRed));
    // Upright, the bar covers x 295..304 and y 280..319. Unturned it would cover x 280..319 and y
    // 295..304, so (300, 318) is red and (315, 300) black only if the rotation took place.
    sprite->setPosition(300, 300);
    sprite->setRotation(90);
    scene->addChild(sprite);
    frames();
    EXPECT_TRUE(near(at(300, 318), kRed));
    EXPECT_TRUE(near(at(300, 282), kRed));
    EXPECT_TRUE(near(at(315, 300), kBlack));
    EXPECT_TRUE(near(at(300, 323), kBlack));
}

TEST_F(SoftwareRendererTest, ColourTintMultipliesTheTexture) {
    struct Case {
        Color4B texture;
        eng::Color3B tint;
        Color4B expected;
    };
    // Each channel is texture * tint / 255: grey 128 under the tint 255, 0, 255 gives 128, 0, 128.
    const Case cases[] = {
        {kWhite, {255, 128, 0}, {255, 128, 0, 255}},
        {{128, 128, 128, 255}, {255, 0, 255}, {128, 0, 128, 255}},
        {kRed, {0, 255, 255}, kBlack},
    };
    int x = 50;
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::create(solidTexture(10, 10, c.texture));
        sprite->setColor(c.tint);
        sprite->setPosition(static_cast<float>(x), 50);
        scene->addChild(sprite);
        x += 50;
    }
    frames();
    // Back to the first sprite's x, as the cases are checked in the order they were placed.
    x = 50;
    for (const Case& c : cases) {
        EXPECT_TRUE(near(at(x, 50), c.expected, 4)) << "case at x=" << x;
        x += 50;
    }
}

TEST_F(SoftwareRendererTest, OpacityAndBlendModesMixWithWhatIsBelow) {
    // The layer fills the design space with blue, so both sprites have something to mix with.
    // Opacity 128 gives red 255 * 128 / 255 = 128 and leaves 255 * 127 / 255 = 127 of the blue;
    // the additive green sums with the blue to 0, 255, 255.
    scene->addChild(eng::ColorLayer::create({0, 0, 255, 255}, 800, 480));
    Sprite* half = Sprite::create(solidTexture(10, 10, kRed));
    half->setOpacity(128);
    half->setPosition(100, 100);
    scene->addChild(half);
    Sprite* added = Sprite::create(solidTexture(10, 10, kGreen));
    added->setBlendMode(eng::BlendMode::Additive);
    added->setPosition(200, 100);
    scene->addChild(added);
    frames();
    EXPECT_TRUE(near(at(100, 100), {128, 0, 127, 255}, 4));
    EXPECT_TRUE(near(at(200, 100), {0, 255, 255, 255}));
    EXPECT_TRUE(near(at(300, 100), kBlue));
}

// A faded or tinted parent leaves its children's own colours alone.
TEST_F(SoftwareRendererTest, OpacityAndTintDoNotReachTheChildren) {
    Sprite* faded = Sprite::create(solidTexture(40, 40, kWhite));
    faded->setOpacity(0);
    faded->setPosition(100, 100);
    Sprite* tinted = Sprite::create(solidTexture(40, 40, kWhite));
    tinted->setColor({0, 0, 255});
    tinted->setPosition(200, 100);
    for (Sprite* parent : {faded, tinted}) {
        Sprite* child = Sprite::create(solidTexture(10, 10, kWhite));
        // Child positions count from the parent's bottom-left corner. The faded parent starts at
        // 80, so its child is centred on 85 and covers 80..89, which leaves (100, 100) to the
        // parent alone.
        child->setPosition(5, 5);  // over the parent's bottom-left corner
        parent->addChild(child);
        scene->addChild(parent);
    }
    frames();
    EXPECT_TRUE(near(at(100, 100), kBlack)) << "the faded parent itself is not seen";
    EXPECT_TRUE(near(at(85, 85), kWhite)) << "its child is";
    EXPECT_TRUE(near(at(200, 100), kBlue));
    EXPECT_TRUE(near(at(185, 85), kWhite));
}

TEST_F(SoftwareRendererTest, FlipsMirrorThePicture) {
    struct Case {
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {false, false, kRed, kGreen, kBlue, kWhite},
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    for (const Case& c : cases) {
        // One scene serves all the cases, so the previous case's sprite has to go or it would
        // still be drawn.
        scene->removeAllChildren();
        Sprite* sprite = Sprite::create(quadrantTexture());
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);  // covers x 100..119, y 100..109
        scene->addChild(sprite);
        frames();
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        // With y counting upwards, 107 lies in the upper quadrants (100..119 by 105..109) and 102
        // in the lower ones; x 102 and 117 lie on either side of the split at 110.
        EXPECT_TRUE(near(at(102, 107), c.topLeft));
        EXPECT_TRUE(near(at(117, 107), c.topRight));
        EXPECT_TRUE(near(at(102, 102), c.bottomLeft));
        EXPECT_TRUE(near(at(117, 102), c.bottomRight));
    }
}

TEST_F(SoftwareRendererTest, TextureRectAndSpriteFrameShowPartOfTheTexture) {
    eng::Texture2D* texture = quadrantTexture();
    // The rectangle is in texture pixels with y from the top: {10, 0, 10, 5} is the green
    // quadrant, and {0, 5, 10, 5} below is the blue one.
    Sprite* byRect = Sprite::create(texture, {10, 0, 10, 5});
    byRect->setPosition(100, 100);
    scene->addChild(byRect);
    Sprite* byFrame = Sprite::createWithSpriteFrame(eng::SpriteFrame::create(texture, {0, 5, 10, 5}));
    byFrame->setPosition(200, 100);
    scene->addChild(byFrame);
    frames();
    EXPECT_EQ(byRect->contentSize(), (eng::Size{10, 5}));
    EXPECT_TRUE(near(at(100, 100), kGreen));
    EXPECT_TRUE(near(at(200, 100), kBlue));
    // The cut sprite is 10 wide and ends at x 104. Drawn whole, 20 wide, it would reach 109 and
    // cover this probe.
    EXPECT_TRUE(near(at(106, 100), kBlack));
}

TEST_F(SoftwareRendererTest, BatchedSpritesStandWhereTheirNodesSay) {
    eng::Texture2D* texture = quadrantTexture();
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(texture);
    // Position and scale of the batch apply to its children: a child at x 10 is centred on 200 + 2
    // * 10 = 220, and its 20 x 10 picture comes out 40 x 20.
    batch->setPosition(200, 100);
    batch->setScale(2);
    scene->addChild(batch);
    Sprite* plain = Sprite::create(texture);
    plain->setPosition(10, 10);  // 40 x 20 around (220, 120)
    batch->addChild(plain);
    Sprite* turned = Sprite::create(texture, {0, 0, 10, 5});
    turned->setPosition(60, 10);  // 10 x 20 (rotated, doubled) around (320, 120)
    turned->setRotation(90);
    batch->addChild(turned);
    frames();
    EXPECT_TRUE(near(at(205, 125), kRed));
    EXPECT_TRUE(near(at(235, 115), kWhite));
    EXPECT_TRUE(near(at(320, 126), kRed));
    EXPECT_TRUE(near(at(320, 114), kRed));
    // Unturned, the doubled sprite would be 20 wide and cover x 310..329, so black here shows that
    // the child's own rotation counts inside a batch.
    EXPECT_TRUE(near(at(328, 120), kBlack));
}

TEST_F(SoftwareRendererTest, ClippingCutsChildrenAtTheScissorEdge) {
    eng::ClippingNode* clip = eng::ClippingNode::create({0, 0, 50, 40});
    clip->setPosition(100, 100);
    scene->addChild(clip);
    Sprite* big = Sprite::create(solidTexture(200, 200, kRed));
    big->setAnchorPoint({0, 0});
    // The sprite starts at (80, 80) and sticks out of the clip on all four sides, so each edge
    // seen is the clip's. The clip lets x 100..149 and y 100..139 through, and the probes sit on
    // the last pixel inside and the first outside, with no margin.
    big->setPosition(-20, -20);
    clip->addChild(big);
    frames();
    EXPECT_TRUE(near(at(100, 100), kRed));
    EXPECT_TRUE(near(at(149, 139), kRed));
    EXPECT_TRUE(near(at(150, 120), kBlack));
    EXPECT_TRUE(near(at(120, 140), kBlack));
    EXPECT_TRUE(near(at(99, 120), kBlack));
    EXPECT_TRUE(near(at(120, 99), kBlack));
}

TEST_F(SoftwareRendererTest, NestedClipsIntersectAndDrawingOutsideResumes) {
    eng::ClippingNode* outer = eng::ClippingNode::create({0, 0, 100, 100});
    scene->addChild(outer);
    // The outer clip passes 0..99 on both axes and the inner one 50..149, so 50..99 remains.
    // Below, x 25 is inside the outer clip alone and x 120 inside the inner one alone.
    eng::ClippingNode* inner = eng::ClippingNode::create({50, 50, 100, 100});
    outer->addChild(inner);
    Sprite* big = Sprite::create(solidTexture(300, 300, kRed));
    big->setAnchorPoint({0, 0});
    inner->addChild(big);
    Sprite* after = Sprite::create(solidTexture(10, 10, kGreen));
    // Stands outside both clips and is drawn after them, so it shows only if the scissor is lifted
    // again.
    after->setPosition(400, 400);
    scene->addChild(after);
    frames();
    EXPECT_TRUE(near(at(75, 75), kRed));
    EXPECT_TRUE(near(at(25, 75), kBlack));
    EXPECT_TRUE(near(at(120, 75), kBlack));
    EXPECT_TRUE(near(at(400, 400), kGreen));
}

TEST_F(SoftwareRendererTest, ChangedPixelsAreUploadedAgain) {
    eng::Texture2D* texture = solidTexture(10, 10, kRed);
    Sprite* sprite = Sprite::create(texture);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    frames();
    // The red must have been drawn first, or the second frame would prove nothing about replacing
    // pixels already in use.
    ASSERT_TRUE(near(at(100, 100), kRed));
    eng::Image green(10, 10);
    green.fill(kGreen);
    ASSERT_TRUE(texture->replaceImage(std::move(green)));
    frames();
    EXPECT_TRUE(near(at(100, 100), kGreen));
}

TEST_F(SoftwareRendererTest, TexturesAreRemadeAfterReloadAndDroppedWithTheirTexture) {
    Sprite* sprite = Sprite::create(solidTexture(10, 10, kRed));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    frames();
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
    renderer->reloadAllTextures();
    // Reloading empties the cache at once; the entry comes back when the next frame draws the
    // sprite.
    EXPECT_EQ(renderer->cachedTextureCount(), 0u);
    frames();
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
    EXPECT_TRUE(near(at(100, 100), kRed));
    sprite->removeFromParent();
    frames();  // the sprite and its texture die with the frame's pool
    EXPECT_EQ(renderer->cachedTextureCount(), 0u);
}

TEST_F(SoftwareRendererTest, SavesTheFrameAsPngLosslessly) {
    Sprite* sprite = Sprite::create(solidTexture(10, 10, kRed));
    // Covers x 0..9 and design y 470..479, the topmost rows, which is why pixelAt(0, 0) is red
    // further down.
    sprite->setPosition(5, 475);
    scene->addChild(sprite);
    // Blended shades and a turned edge, so that every filter byte matters.
    Sprite* shade = Sprite::create(patchedTexture(64, 64, {30, 200, 90, 120}, {8, 8, 20, 30}, {250, 10, 140, 255}));
    shade->setPosition(400, 240);
    shade->setRotation(33);
    scene->addChild(shade);
    frames();
    const std::string path = (std::filesystem::temp_directory_path() / "render_test_frame.png").string();
    ASSERT_TRUE(renderer->savePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 800);
    EXPECT_EQ(loaded->h, 480);
    // The loaded surface's format depends on the file, so it is brought to r, g, b, a byte order
    // before comparing. Rows are stepped by pitch, which may be more than 4 * w.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    int differing = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const eng::Color4B drawn = renderer->pixelAt(x, y);
            const uint8_t* saved = row + 4 * x;
            // An exact comparison that includes alpha, unlike near(). Mismatches are counted so
            // that a bad file gives one failure instead of up to 800 * 480 = 384000.
            if (saved[0] != drawn.r || saved[1] != drawn.g || saved[2] != drawn.b || saved[3] != drawn.a) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(renderer->pixelAt(0, 0), kRed);  // the top-left corner
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    std::string logged;
    // The sink holds a reference to the local string, so it is removed before the test returns. A
    // failed save must both return false and name the path in the log.
    eng::setLogSink([&](const std::string& line) { logged = line; });
    EXPECT_FALSE(renderer->savePng("/nonexistent-folder/frame.png"));
    eng::setLogSink(nullptr);
    EXPECT_NE(logged.find("/nonexistent-folder/frame.png"), std::string::npos);
}

TEST(SoftwareRendererOutput, DesignSpaceIsStretchedToTheOutputOnEachAxis) {
    // Half the design width but a quarter of its height, so the axes scale by different factors.
    // Design y 240 becomes 60 from the bottom, which is row 59 counted from the top.
    auto renderer = eng::SoftwareRenderer::create(400, 120);
    ASSERT_TRUE(renderer);
    eng::Scene* scene = eng::Scene::create();
    Sprite* sprite = Sprite::create(solidTexture(40, 40, kRed));
    sprite->setAnchorPoint({0, 0});
    // Design x 400..439 -> output x 200..219; design y 240..279 -> rows 50..59.
    sprite->setPosition(400, 240);
    scene->addChild(sprite);
    eng::Director::instance().setRenderer(renderer.get());
    eng::Director::instance().runWithScene(scene);
    eng::Director::instance().mainLoopStep(1.0f / 60.0f);
    for (auto [x, y] : {std::pair{201, 51}, {218, 58}}) EXPECT_TRUE(near(renderer->pixelAt(x, y), kRed)) << x << "," << y;
    for (auto [x, y] : {std::pair{198, 55}, {221, 55}, {210, 48}, {210, 61}}) {
        EXPECT_TRUE(near(renderer->pixelAt(x, y), kBlack)) << x << "," << y;
    }
    // No fixture cleans up here and the director was given a raw pointer, so it is reset and
    // detached before `renderer` is destroyed at the end of the test.
    eng::Director::instance().reset();
    eng::Director::instance().setRenderer(nullptr);
}

TEST(SoftwareRendererOutput, InvalidSizeIsRefusedWithAMessage) {
    std::string logged;
    eng::setLogSink([&](const std::string& line) { logged = line; });
    // One zero side is enough for a refusal, though the height is valid; the caller gets null and
    // the reason goes to the log.
    EXPECT_EQ(eng::SoftwareRenderer::create(0, 480), nullptr);
    eng::setLogSink(nullptr);
    EXPECT_NE(logged.find("invalid size"), std::string::npos);
}

}  // namespace
