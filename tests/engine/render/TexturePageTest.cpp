/*
 * Checks how small pictures are packed into shared page textures, from the rectangle arithmetic up
 * to the drawn frame. RectPacker hands out areas and takes them back; Texture2D::createInPage puts
 * a picture into a page if it fits, after which drawTexture() gives the page and originX() and
 * originY() the place in it. Pictures are reference counted and held at first by the autorelease
 * pool, so the pool is drained before live objects are counted. The draw tests show the effect:
 * one draw call, with each sprite still showing its own pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/RenderFixture.h"
#include "tests/support/TempFolder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/render/RectPacker.h"
#include "engine/render/TexturePage.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::PackedRect;
using eng::RectPacker;
using eng::Texture2D;
using eng::TexturePage;

// Small rectangles fill from the left, ones taller than half the area
// (here 16) from the right.
TEST(RectPackerTest, PlacesSmallRectanglesFromTheLeftAndTallOnesFromTheRight) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sizes;      // inserted in turn
        std::vector<std::optional<PackedRect>> got;  // what each insert gives
    };
    // In the last case the two 40 x 8 pictures take y 0..15 at the left, and the first 24 x 17,
    // being taller than 16, goes to the right at x 40. Of the left 40 columns only 16 rows remain
    // and of the right 24 only 15, so the second 24 x 17 finds no room.
    const std::vector<Case> cases = {
        {"the whole area", {{64, 32}}, {PackedRect{0, 0, 64, 32}}},
        {"wider than the area", {{65, 1}}, {std::nullopt}},
        {"taller than the area", {{1, 33}}, {std::nullopt}},
        {"empty", {{0, 5}, {5, 0}}, {std::nullopt, std::nullopt}},
        {"side by side", {{32, 32}, {32, 32}, {1, 1}},
         {PackedRect{32, 0, 32, 32}, PackedRect{0, 0, 32, 32}, std::nullopt}},
        {"into the gap left", {{48, 16}, {64, 16}, {16, 16}},
         {PackedRect{0, 0, 48, 16}, PackedRect{0, 16, 64, 16}, PackedRect{48, 0, 16, 16}}},
        {"small ones in a column", {{16, 8}, {16, 8}, {16, 8}, {20, 4}},
         {PackedRect{0, 0, 16, 8}, PackedRect{0, 8, 16, 8}, PackedRect{0, 16, 16, 8}, PackedRect{0, 24, 20, 4}}},
        {"a tall sheet after small pictures", {{40, 8}, {40, 8}, {24, 17}, {24, 17}},
         {PackedRect{0, 0, 40, 8}, PackedRect{0, 8, 40, 8}, PackedRect{40, 0, 24, 17}, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty packer, while the inserts within a case build on each
        // other, so the order of the sizes matters.
        RectPacker packer(64, 32);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(packer.insert(c.sizes[i].first, c.sizes[i].second), c.got[i]) << "insert " << i;
        }
    }
}

TEST(RectPackerTest, RemovedSpaceJoinsTheFreeSpaceBesideIt) {
    RectPacker packer(64, 32);
    // The names are not positions: at 32 tall both rectangles exceed half the height and fill from
    // the right, so `left` holds x 32..63 and `right` x 0..31.
    const auto left = packer.insert(32, 32);
    const auto right = packer.insert(32, 32);
    ASSERT_TRUE(left && right);
    EXPECT_FALSE(packer.insert(8, 8));
    packer.remove(*left);
    EXPECT_EQ(packer.insert(32, 32), left) << "the same picture again lands where it was";
    packer.remove(*left);
    packer.remove(*right);
    EXPECT_TRUE(packer.empty());
    // Succeeds only if the two freed halves were merged, as neither is 64 wide by itself.
    EXPECT_EQ(packer.insert(64, 32), (PackedRect{0, 0, 64, 32})) << "both halves make the whole area again";
    packer.remove(PackedRect{1, 1, 2, 2});  // never given: ignored
    // The 64 x 32 rectangle inserted above is still held, and the unknown one must not have
    // disturbed it.
    EXPECT_FALSE(packer.empty());
}

// A picture whose every pixel differs: red counts x up, green y up.
eng::Image gradient(int width, int height) {
    eng::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // The counts wrap at 256: x 245 gives red 255 and x 246 gives 0, so pictures with a side
        // above 256 repeat colours.
        for (int x = 0; x < width; ++x) image.setPixel(x, y, {uint8_t(10 + x), uint8_t(10 + y), 7, 255});
    }
    return image;
}

class TexturePageTest : public ::testing::Test {
protected:
    // Lets go of pictures the pool still holds, so that they do not take up page space or change
    // the live counts in the next test.
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

TEST_F(TexturePageTest, SmallPicturesShareAPageWithTheirEdgesRepeatedAroundThem) {
    const eng::Ref<Texture2D> first(Texture2D::createInPage(gradient(3, 2), "first"));
    const eng::Ref<Texture2D> second(Texture2D::createInPage(gradient(5, 4), "second"));
    ASSERT_TRUE(first && second);
    // For a picture in a page drawTexture() is the page, so two pictures sharing one compare equal
    // here and differ from themselves.
    EXPECT_EQ(first->drawTexture(), second->drawTexture());
    EXPECT_NE(first->drawTexture(), first.get());
    EXPECT_TRUE(first->image().empty()) << "no pixels of its own";
    EXPECT_EQ(first->pixelsWide(), 3);
    EXPECT_EQ(first->pixelsHigh(), 2);
    const eng::Image& page = first->drawTexture()->image();
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.width(), TexturePage::kWidth);
    EXPECT_EQ(page.height(), TexturePage::kHeight);
    for (const Texture2D* picture : {first.get(), second.get()}) {
        SCOPED_TRACE(picture->name());
        const int w = picture->pixelsWide();
        const int h = picture->pixelsHigh();
        // Coordinates are relative to the picture's origin, so negative ones and those from w or h
        // upwards reach the gutter around it.
        const auto inPage = [&](int x, int y) {
            return TempFolder::pixel(page, picture->originX() + x, picture->originY() + y);
        };
        // Packs the gradient's colour with red in the top byte and alpha in the lowest: pixel (0,
        // 0) is 0x0A0A07FF.
        const auto own = [&](int x, int y) { return uint32_t(10 + x) << 24 | uint32_t(10 + y) << 16 | 7u << 8 | 255u; };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) EXPECT_EQ(inPage(x, y), own(x, y)) << x << ", " << y;
        }
        const int g = TexturePage::kGutter;
        // Each gutter pixel repeats the nearest pixel of the picture, the corners included.
        // Without that, sampling at a picture's edge could pick up whatever lies beside it in the
        // page.
        for (int i = 1; i <= g; ++i) {
            EXPECT_EQ(inPage(-i, 1), own(0, 1));
            EXPECT_EQ(inPage(w - 1 + i, 1), own(w - 1, 1));
            EXPECT_EQ(inPage(1, -i), own(1, 0));
            EXPECT_EQ(inPage(1, h - 1 + i), own(1, h - 1));
            EXPECT_EQ(inPage(-i, -i), own(0, 0));
            EXPECT_EQ(inPage(w - 1 + i, h - 1 + i), own(w - 1, h - 1));
        }
        // Texture coordinates are page coordinates.
        const float pw = static_cast<float>(TexturePage::kWidth);
        const float ph = static_cast<float>(TexturePage::kHeight);
        EXPECT_EQ(picture->texCoord(0, 0), (eng::Vec2{picture->originX() / pw, picture->originY() / ph}));
        EXPECT_EQ(picture->texCoord(w, h), (eng::Vec2{(picture->originX() + w) / pw, (picture->originY() + h) / ph}));
    }
}

TEST_F(TexturePageTest, PicturesTooLargeForAPageKeepTheirOwnPixels) {
    struct Case {
        int width, height;
    };
    // The gutter needs room as well: a height of kHeight - 1 is too much, while kHeight - 2
    // further down still fits. Width has a limit of its own, kWidest.
    for (const Case c : {Case{TexturePage::kWidest + 1, 4}, Case{4, TexturePage::kHeight - 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const eng::Ref<Texture2D> picture(Texture2D::createInPage(gradient(c.width, c.height), "large"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->drawTexture(), picture.get());
        ASSERT_FALSE(picture->image().empty());
        // The picture is its own texture here, so its far corner is (1, 1) and not a fraction of a
        // page.
        EXPECT_EQ(picture->texCoord(c.width, c.height), (eng::Vec2{1.0f, 1.0f}));
        EXPECT_EQ(TempFolder::pixel(picture.get(), 2, 3), TempFolder::pixel(picture->image(), 2, 3));
    }
    const eng::Ref<Texture2D> tallest(Texture2D::createInPage(gradient(4, TexturePage::kHeight - 2), "tallest"));
    EXPECT_NE(tallest->drawTexture(), tallest.get()) << "with its gutter it just fits";
}

TEST_F(TexturePageTest, APageLivesAsLongAsAPictureInItAndItsSpaceComesBack) {
    // Objects left in the pool would otherwise be counted in the baselines below and die in the
    // middle of the test.
    eng::AutoreleasePool::instance().drain();
    const std::size_t pages = TexturePage::liveCount();
    const std::size_t textures = Texture2D::liveCount();
    eng::Ref<Texture2D> first(Texture2D::createInPage(gradient(300, 300), "first"));
    const int x = first->originX();
    const int y = first->originY();
    eng::Ref<Texture2D> second(Texture2D::createInPage(gradient(8, 8), "second"));
    // The pool still refers to both new pictures; without this drain, first.reset() below would
    // not drop the last reference and the space would stay taken.
    eng::AutoreleasePool::instance().drain();
    const std::size_t newPages = TexturePage::liveCount() - pages;
    // A page already alive may have had room, so no new one need appear.
    EXPECT_LE(newPages, 1u);
    EXPECT_EQ(Texture2D::liveCount(), textures + 2 + newPages) << "a page is a texture too";
    // The old picture goes before the new one is made, or its 300 x 300 area would still be
    // occupied. Meanwhile `second` keeps the page alive.
    first.reset();
    first.reset(Texture2D::createInPage(gradient(300, 300), "again"));
    EXPECT_EQ(first->originX(), x) << "the space given back is used again";
    EXPECT_EQ(first->originY(), y);
    first.reset();
    second.reset();
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(TexturePage::liveCount(), pages);
    EXPECT_EQ(Texture2D::liveCount(), textures);
}

TEST_F(TexturePageTest, APictureInAPageIsNeverRedrawn) {
    const eng::Ref<Texture2D> picture(Texture2D::createInPage(gradient(4, 4), "fixed"));
    const unsigned generation = picture->drawTexture()->generation();
    eng::Image other = gradient(6, 6);
    // std::move only offers the image; a refusal must leave its pixels in place, and the page's
    // generation must not change either.
    EXPECT_FALSE(picture->replaceImage(std::move(other)));
    EXPECT_EQ(other.width(), 6) << "the image is left to the caller";
    EXPECT_EQ(picture->pixelsWide(), 4);
    EXPECT_EQ(picture->drawTexture()->generation(), generation);
}

class TexturePageDrawTest : public rendertest::RenderTest {};

// Sprites of two pictures of one page come out in one call, each showing
// its own picture and nothing of the other.
TEST_F(TexturePageDrawTest, SpritesOfPicturesInOnePageDrawInOneCall) {
    const auto solid = [](const eng::Color4B& c) {
        eng::Image image(20, 10);
        image.fill(c);
        return Texture2D::createInPage(std::move(image), "solid");
    };
    Texture2D* red = solid(rendertest::kRed);
    Texture2D* green = solid(rendertest::kGreen);
    ASSERT_EQ(red->drawTexture(), green->drawTexture());
    struct Placed {
        Texture2D* picture;
        float x;
        eng::Color4B color;
    };
    // The sprites stand edge to edge at x 100..119, 120..139 and 140..159, so the probes at 119,
    // 120, 139 and 140 would catch a neighbour's colour leaking over. With separate textures, red,
    // green, red would need a switch at each step.
    for (const Placed& p : {Placed{red, 100, rendertest::kRed}, Placed{green, 120, rendertest::kGreen},
                            Placed{red, 140, rendertest::kRed}}) {
        eng::Sprite* sprite = eng::Sprite::create(p.picture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(p.x, 100);
        scene->addChild(sprite);
    }
    // Cells are 10 wide and start at '0', so "10" shows the green picture's second cell and then
    // its first, at x 200..219.
    eng::AtlasLabel* digits = eng::AtlasLabel::create("10", green, 10, 10, '0');
    digits->setPosition(200, 100);
    scene->addChild(digits);
    frames();
    EXPECT_EQ(renderer->drawCallCount(), 1u);
    for (int y : {100, 104, 109}) {
        for (int x : {100, 110, 119, 140, 159}) EXPECT_EQ(at(x, y), rendertest::kRed) << x << ", " << y;
        for (int x : {120, 130, 139, 200, 219}) EXPECT_EQ(at(x, y), rendertest::kGreen) << x << ", " << y;
    }
    EXPECT_EQ(at(160, 105), rendertest::kBlack);
    EXPECT_EQ(at(100, 110), rendertest::kBlack);
}

// A frame of a sheet 688 pixels tall, like the zombies': 98 / 688 is no
// float, and the software renderer truncates the row a coordinate names,
// so the sheet's own texture starts this frame one row too high. In a page
// (a power of two tall) the coordinates are exact and its first row is its
// own.
TEST_F(TexturePageDrawTest, AFrameOfASheetStartsAtItsOwnFirstRow) {
    eng::Image sheet(256, 688);
    sheet.fill(rendertest::kBlue);
    // Red fills exactly the frame and blue the rest, so a start one row too high would show blue
    // at y 195, the sprite's top row (100 + 96 - 1).
    rendertest::fillArea(sheet, SDL_Rect{0, 98, 72, 96}, rendertest::kRed);
    Texture2D* picture = Texture2D::createInPage(std::move(sheet), "sheet");
    // The sheet must really be in a page, as the exact coordinates depend on the page's height.
    ASSERT_NE(picture->drawTexture(), picture);
    eng::Sprite* sprite = eng::Sprite::create(picture, eng::Rect{0, 98, 72, 96});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    frames();
    for (int x : {100, 135, 171}) {
        EXPECT_EQ(at(x, 195), rendertest::kRed) << "top row at " << x;
        EXPECT_EQ(at(x, 100), rendertest::kRed) << "bottom row at " << x;
    }
}

}  // namespace
