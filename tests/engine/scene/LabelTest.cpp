/*
 * Checks text labels by their reported size and by the pixels they light up. Glyph shapes depend
 * on the font, so the tests compare sizes with the font's own line height and measure the bounds
 * of the lit area with a few pixels of tolerance. Design y grows upwards, which puts the first
 * line of a text in the band with the larger y. A separate test checks which font file the locator
 * picks for a language.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "tests/support/RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/FontCache.h"
#include "engine/backends/fontconfig/FontLocator.h"
#include "engine/scene/Label.h"

namespace {

using namespace rendertest;
using eng::Label;

constexpr Uint32 kZhong = 0x4E2D;  // 中

// Starts SDL_ttf on demand, because the locator test runs without the render fixture. The face
// index matters for files that hold several fonts. The caller has to close the font.
TTF_Font* openFound(const eng::FontLocator::FontFile& file) {
    if (!TTF_WasInit()) TTF_Init();
    return TTF_OpenFontIndex(file.path.c_str(), 16, file.faceIndex);
}

// The same family is looked up with and without the language, so the hint alone must account for
// the Chinese glyph. The test needs the expected CJK font to be installed on the machine.
TEST(FontLocator, ChineseLanguageHintTurnsALatinFamilyIntoACjkFont) {
    const auto withHint = eng::FontLocator::find("Thonburi", "zh-cn");
    const auto withoutHint = eng::FontLocator::find("Thonburi", "");
    ASSERT_TRUE(withHint && withoutHint);
    TTF_Font* cjk = openFound(*withHint);
    TTF_Font* latin = openFound(*withoutHint);
    ASSERT_TRUE(cjk && latin);
    EXPECT_STREQ(TTF_FontFaceFamilyName(cjk), "WenQuanYi Micro Hei");
    EXPECT_TRUE(TTF_GlyphIsProvided32(cjk, kZhong));
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, kZhong)) << withoutHint->path;
    TTF_CloseFont(cjk);
    TTF_CloseFont(latin);
}

// Bounds of the lit pixels inside a design rectangle.
struct Lit {
    // The start values are reversed, so the first lit pixel replaces all four. maxX stays at -1
    // when nothing is lit, which is what any() tests.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool any() const { return maxX >= 0; }
};

class LabelTest : public RenderTest {
protected:
    // x1 and y1 are exclusive.
    Lit litIn(int x0, int y0, int x1, int y1) const {
        Lit lit;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const eng::Color4B c = at(x, y);
                // Faint pixels at the smoothed glyph edges are skipped, so they do not widen the
                // bounds. Pure red text still counts, with a sum of 255.
                if (c.r + c.g + c.b < 200) continue;
                lit.minX = std::min(lit.minX, x);
                lit.maxX = std::max(lit.maxX, x);
                lit.minY = std::min(lit.minY, y);
                lit.maxY = std::max(lit.maxY, y);
            }
        }
        return lit;
    }
    int lineSkip(int size) { return eng::FontCache::instance().font("Thonburi", size)->lineSkip(); }
};

TEST_F(LabelTest, SizeFollowsTheTextAndItsLineBreaks) {
    Label* one = Label::create("Wall", "Thonburi", 20);
    Label* two = Label::create("Wall\nWall", "Thonburi", 20);
    Label* longer = Label::create("Wall Wall", "Thonburi", 20);
    EXPECT_GT(one->contentSize().width, 20);
    EXPECT_EQ(one->contentSize().height, lineSkip(20));
    EXPECT_EQ(two->contentSize().height, 2 * lineSkip(20));
    EXPECT_EQ(two->contentSize().width, one->contentSize().width);
    // "Wall Wall" also contains a space, so it must be wider than two single words.
    EXPECT_GT(longer->contentSize().width, 2 * one->contentSize().width);
    EXPECT_EQ(one->anchorPoint(), (eng::Vec2{0.5f, 0.5f}));
}

TEST_F(LabelTest, TextIsAlignedInItsBox) {
    using H = Label::HAlignment;
    using V = Label::VAlignment;
    struct Case {
        H h;
        V v;
    };
    // Five of the nine combinations are enough to use every horizontal and every vertical
    // alignment at least once.
    const Case cases[] = {{H::Left, V::Top}, {H::Center, V::Center}, {H::Right, V::Bottom},
                          {H::Right, V::Top}, {H::Left, V::Bottom}};
    const int skip = lineSkip(24);
    for (const Case& c : cases) {
        // The label of the previous case would otherwise still be lit and spoil the bounds.
        scene->removeAllChildren();
        // The box covers design x 100..399, y 100..219.
        Label* label = Label::create("MMMM", "Thonburi", 24, {300, 120}, c.h, c.v);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        scene->addChild(label);
        frames();
        SCOPED_TRACE(testing::Message() << "h " << int(c.h) << " v " << int(c.v));
        EXPECT_EQ(label->contentSize(), (eng::Size{300, 120}));
        // The search area reaches 10 pixels beyond the box on each side, so text that spills over
        // the edge is seen and fails the limits below.
        const Lit lit = litIn(90, 90, 410, 230);
        ASSERT_TRUE(lit.any());
        EXPECT_GE(lit.minX, 100);
        EXPECT_LE(lit.maxX, 399);
        // A glyph need not fill its cell to the edge, so 6 pixels are allowed at the left and
        // right. The middle of columns 100 to 399 is 249.5, close to the 250 used here.
        switch (c.h) {
            case H::Left: EXPECT_LE(lit.minX, 106); break;
            case H::Right: EXPECT_GE(lit.maxX, 393); break;
            case H::Center: EXPECT_NEAR((lit.minX + lit.maxX) / 2.0, 250, 4); break;
        }
        // The top line of the box covers y from 220 - skip to 219, so with top alignment even the
        // lowest lit pixel must lie in it. Bottom alignment mirrors this, with the highest lit
        // pixel below 100 + skip.
        switch (c.v) {
            case V::Top: EXPECT_GE(lit.minY, 220 - skip); break;
            case V::Bottom: EXPECT_LT(lit.maxY, 100 + skip); break;
            case V::Center: EXPECT_NEAR((lit.minY + lit.maxY) / 2.0, 160, skip / 2.0); break;
        }
    }
}

// After a line break each line is aligned on its own: a short second line
// sits under the middle, the start or the end of the long first one.
TEST_F(LabelTest, EachLineIsAlignedOnItsOwn) {
    using H = Label::HAlignment;
    const int skip = lineSkip(24);
    for (H h : {H::Left, H::Center, H::Right}) {
        scene->removeAllChildren();
        // The box covers design x 100..399; the lines are skip points high.
        Label* label = Label::create("MMMMMM\nM", "Thonburi", 24, {300, 0}, h);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        scene->addChild(label);
        frames();
        SCOPED_TRACE(testing::Message() << "h " << int(h));
        // The box height of 0 lets the text decide the height. Exactly two lines also shows that
        // the long first line did not wrap, which the two bands below depend on.
        ASSERT_EQ(label->contentSize().height, 2 * skip);
        const Lit first = litIn(100, 100 + skip, 400, 100 + 2 * skip);
        const Lit second = litIn(100, 100, 400, 100 + skip);
        ASSERT_TRUE(first.any() && second.any());
        // The lines must differ clearly in length, or all three alignments would look alike.
        EXPECT_GT(first.maxX - first.minX, 3 * (second.maxX - second.minX));
        switch (h) {
            case H::Left: EXPECT_NEAR(second.minX, first.minX, 3); break;
            case H::Right: EXPECT_NEAR(second.maxX, first.maxX, 3); break;
            // The sums are twice the centres, so 6 here allows the centres to be 3 pixels apart.
            case H::Center: EXPECT_NEAR(second.minX + second.maxX, first.minX + first.maxX, 6); break;
        }
    }
}

TEST_F(LabelTest, LongLinesWrapInsideTheBoxWidth) {
    // A box wider than one word and narrower than two: one word a line.
    const float word = Label::create("wall", "Thonburi", 20)->contentSize().width;
    // The four extra points leave room for one word but not for two, which the next line verifies
    // for the font in use.
    const float box = word + 4;
    ASSERT_LT(box, Label::create("wall wall", "Thonburi", 20)->contentSize().width);
    Label* label = Label::create("wall wall wall wall", "Thonburi", 20, {box, 0}, Label::HAlignment::Left);
    EXPECT_EQ(label->contentSize().width, box);
    EXPECT_EQ(label->contentSize().height, 4 * lineSkip(20));
    // Room for "wall wa": the break still falls at the space.
    const float roomy = Label::create("wall wa", "Thonburi", 20)->contentSize().width + 1;
    Label* atSpace = Label::create("wall wall", "Thonburi", 20, {roomy, 0}, Label::HAlignment::Left);
    atSpace->setAnchorPoint({0, 0});
    atSpace->setPosition(100, 100);
    scene->addChild(atSpace);
    frames();
    const int skip = lineSkip(20);
    const Lit firstLine = litIn(100, 100 + skip, 100 + static_cast<int>(roomy), 100 + 2 * skip);
    ASSERT_TRUE(firstLine.any());
    // The lit part of the upper line must end where a single "wall" ends. Anything further right
    // would be the "wa" of a word broken in the middle.
    EXPECT_LE(firstLine.maxX, 100 + word);
    // Twelve characters without a space: the line has to break between characters, as there is no
    // word gap to use.
    Label* chinese = Label::create("僵尸来了僵尸来了僵尸来了", "Thonburi", 20, {100, 0}, Label::HAlignment::Left);
    EXPECT_GE(chinese->contentSize().height, 2 * lineSkip(20));
}

TEST_F(LabelTest, ChineseTextIsDrawnAndTintedByTheColour) {
    Label* label = Label::create("最后的城墙", "Thonburi", 32);
    label->setColor({255, 0, 0});
    label->setPosition(400, 240);
    scene->addChild(label);
    frames();
    const Lit lit = litIn(300, 200, 500, 280);
    ASSERT_TRUE(lit.any());
    EXPECT_GT(lit.maxX - lit.minX, 100);  // five wide glyphs
    const eng::Color4B centre = at((lit.minX + lit.maxX) / 2, (lit.minY + lit.maxY) / 2);
    int red = 0, other = 0;
    // This looks at every pixel within the bounds, including the faint ones that litIn skips.
    // White text on the black background would raise green and blue as well, so other must stay 0
    // for a pure red tint.
    for (int y = lit.minY; y <= lit.maxY; ++y) {
        for (int x = lit.minX; x <= lit.maxX; ++x) {
            const eng::Color4B c = at(x, y);
            if (c.r > 128) ++red;
            if (c.g > 16 || c.b > 16) ++other;
        }
    }
    EXPECT_GT(red, 100) << centre;
    EXPECT_EQ(other, 0);
}

TEST_F(LabelTest, TextIsRenderedOnChangeOnly) {
    Label* label = Label::create("100", "Thonburi", 20);
    scene->addChild(label);
    eng::Texture2D* texture = label->texture();
    ASSERT_NE(texture, nullptr);
    // The generation serves as a count of renderings: drawing three frames or setting the same
    // string leaves it alone, and a new string raises it by one. The texture object stays the
    // same, so a pointer to it remains usable after the text changes.
    const unsigned generation = texture->generation();
    frames(3);
    label->setString("100");
    EXPECT_EQ(texture->generation(), generation);
    label->setString("2000");
    EXPECT_EQ(label->texture(), texture);
    EXPECT_EQ(texture->generation(), generation + 1);
    EXPECT_EQ(label->string(), "2000");
}

TEST_F(LabelTest, EmptyTextAndBadSizeDrawNothingAndSayWhy) {
    Label* empty = Label::create("", "Thonburi", 20);
    EXPECT_EQ(empty->contentSize().width, 0);
    std::string logged;
    eng::setLogSink([&](const std::string& line) { logged = line; });
    Label* bad = Label::create("x", "Thonburi", 0);
    eng::setLogSink(nullptr);
    EXPECT_EQ(bad->texture(), nullptr);
    EXPECT_NE(logged.find("invalid size"), std::string::npos);
    // Both labels are still drawn, because a label without a texture has to get through a frame
    // without harm and leave the whole 800 x 480 area dark.
    scene->addChild(empty);
    scene->addChild(bad);
    frames();
    EXPECT_FALSE(litIn(0, 0, 800, 480).any());
}

}  // namespace
