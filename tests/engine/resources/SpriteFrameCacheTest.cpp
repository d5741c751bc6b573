/*
 * Checks that SpriteFrameCache reads sprite sheets, plists that cut one atlas picture into named
 * rectangles, and hands out the frames by name. Tests write sheets with sheet() and integer(), add
 * them, and look up the frames and the atlas that TextureCache holds for them. Three rules are
 * covered: a bad sheet adds nothing, a sheet is read once until it is removed, and a frame belongs
 * to the sheet that set it last. Both caches are shared instances, so each test empties them at
 * its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"
#include "engine/platform/Director.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace {

using eng::SpriteFrame;
using eng::SpriteFrameCache;
using eng::TextureCache;

// Each value is the plist element that holds it.
struct FrameSpec {
    // Used as the dict key, so it is plain text, unlike the four fields below.
    std::string name;
    std::string x;
    std::string y;
    std::string w;
    std::string h;
};

// A sheet in our layout; values are written as given, so tests can spoil them.
std::string sheet(const std::string& texture, const std::string& width, const std::string& height,
                  std::initializer_list<FrameSpec> frames) {
    // The texture is a plain name and gets its <string> here, while width and height must arrive
    // as whole elements. That is how a case can declare a width of <string>4</string>.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                       "<key>texture</key><string>" + texture + "</string>\n"
                       "<key>width</key>" + width + "\n<key>height</key>" + height + "\n<key>frames</key><dict>\n";
    for (const FrameSpec& f : frames) {
        text += "<key>" + f.name + "</key><dict><key>x</key>" + f.x + "<key>y</key>" + f.y +
                "<key>w</key>" + f.w + "<key>h</key>" + f.h + "</dict>\n";
    }
    return text + "</dict></dict></plist>\n";
}

std::string integer(long long value) {
    return "<integer>" + std::to_string(value) + "</integer>";
}

// Gives each test a content root with one good sheet, frames/hero.plist, and its atlas.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.becomeContentRoot();
        // The hero atlas: 8 x 4, red left half, blue right half.
        folder.writePicture("frames/hero.png", 8, 4, TempFolder::kRed, TempFolder::kBlue);
        // hero_00.png is the whole left half. hero_01.png is the right half without its top row: x
        // from 4 to 8 and y from 1 to 4, just reaching the atlas edges.
        folder.write("frames/hero.plist",
                     sheet("frames/hero.png", integer(8), integer(4),
                           {{"hero_00.png", integer(0), integer(0), integer(4), integer(4)},
                            {"hero_01.png", integer(4), integer(1), integer(4), integer(3)}}));
    }
    void TearDown() override {
        // Frames left behind would answer the lookups of the next test. They go before the
        // textures they refer to.
        frames().removeAllSpriteFrames();
        TextureCache::instance().removeAllTextures();
        eng::Director::instance().reset();
    }
    static SpriteFrameCache& frames() { return SpriteFrameCache::instance(); }

    TempFolder folder;
};

void expectRect(const SpriteFrame* frame, float x, float y, float w, float h) {
    // ASSERT leaves only this helper, not the calling test, and it needs a void function. It keeps
    // a missing frame from being dereferenced below.
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->rect().origin.x, x);
    EXPECT_FLOAT_EQ(frame->rect().origin.y, y);
    EXPECT_FLOAT_EQ(frame->rect().size.width, w);
    EXPECT_FLOAT_EQ(frame->rect().size.height, h);
}

TEST_F(SpriteFrameCacheTest, SheetFramesAreAddedOnTheCachedTexture) {
    // Loaded before the sheet, so that the pointer checks below prove the sheet takes the cached
    // texture instead of loading a second one.
    eng::Texture2D* atlas = TextureCache::instance().addImage("frames/hero.png");
    ASSERT_NE(atlas, nullptr);
    std::string error;
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist", &error)) << error;

    expectRect(frames().spriteFrameByName("hero_00.png"), 0, 0, 4, 4);
    expectRect(frames().spriteFrameByName("hero_01.png"), 4, 1, 4, 3);
    EXPECT_EQ(frames().spriteFrameByName("hero_00.png")->texture(), atlas);
    EXPECT_EQ(frames().spriteFrameByName("hero_01.png")->texture(), atlas);
    EXPECT_EQ(frames().spriteFrameByName("hero_02.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SheetLoadsItsPictureWhenNotCached) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));
    // Only looks the texture up, so it can be found here only if adding the sheet put it into the
    // cache.
    eng::Texture2D* atlas = TextureCache::instance().textureForName("frames/hero.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(frames().spriteFrameByName("hero_01.png")->texture(), atlas);
    // The blue half starts at x = 4, so a pixel at x = 5 tells that the real picture was decoded.
    EXPECT_EQ(TempFolder::pixel(atlas, 5, 1), TempFolder::kBlue);
}

TEST_F(SpriteFrameCacheTest, BadSheetAddsNothing) {
    // The atlas is 4 x 4, and most cases below declare just that, so only the fault under test can
    // be the reason for the refusal.
    folder.writePicture("frames/small.png", 4, 4, TempFolder::kRed, TempFolder::kRed);
    // A valid frame, listed before the faulty one in several cases. If frames were added while the
    // sheet was still being checked, this one would stay behind.
    const FrameSpec good = {"bad_00.png", integer(0), integer(0), integer(2), integer(2)};
    struct Case {
        const char* what;
        std::string document;
        const char* reason;
    };
    // In "frame too wide" x is 3 and w is 2, which ends at 5 in an atlas 4 wide. In "huge w"
    // adding x to the largest long long would overflow, so the bounds check has to refuse it
    // without relying on that sum. "picture not a picture" names the sheet itself as its texture:
    // the file exists but cannot be decoded. In "wrong declared size" the frame fits, and only the
    // comparison with the real picture finds the fault.
    const Case cases[] = {
        {"not a plist", "<dict/>", "the root element is <dict>"},
        {"cut short", sheet("frames/small.png", integer(4), integer(4), {good}).substr(0, 120), "line "},
        {"root is an array", "<plist><array/></plist>", "needs a \"texture\""},
        {"no texture", sheet("", integer(4), integer(4), {good}), "needs a \"texture\""},
        {"width as text", sheet("frames/small.png", "<string>4</string>", integer(4), {good}), "needs a \"texture\""},
        {"zero height", sheet("frames/small.png", integer(4), integer(0), {good}), "positive integers"},
        {"frames not a dict", "<plist><dict><key>texture</key><string>frames/small.png</string><key>width</key>"
                              "<integer>4</integer><key>height</key><integer>4</integer><key>frames</key><array/>"
                              "</dict></plist>", "a \"frames\" dict"},
        {"frame without h", "<plist><dict><key>texture</key><string>frames/small.png</string><key>width</key>"
                            "<integer>4</integer><key>height</key><integer>4</integer><key>frames</key><dict>"
                            "<key>bad_00.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                            "<key>w</key><integer>2</integer></dict></dict></dict></plist>",
         "frame \"bad_00.png\" needs integers"},
        {"real x", sheet("frames/small.png", integer(4), integer(4),
                         {good, {"bad_01.png", "<real>0.5</real>", integer(0), integer(2), integer(2)}}),
         "frame \"bad_01.png\" needs integers"},
        {"frame too wide", sheet("frames/small.png", integer(4), integer(4),
                                 {good, {"bad_01.png", integer(3), integer(0), integer(2), integer(2)}}),
         "frame \"bad_01.png\" does not lie inside the 4 x 4 atlas"},
        {"negative y", sheet("frames/small.png", integer(4), integer(4),
                             {good, {"bad_01.png", integer(0), integer(-1), integer(2), integer(2)}}),
         "does not lie inside"},
        {"empty frame", sheet("frames/small.png", integer(4), integer(4),
                              {good, {"bad_01.png", integer(0), integer(0), integer(0), integer(2)}}),
         "does not lie inside"},
        {"huge w", sheet("frames/small.png", integer(4), integer(4),
                         {good, {"bad_01.png", integer(2), integer(0), integer(9223372036854775807LL),
                                 integer(2)}}),
         "does not lie inside"},
        {"missing picture", sheet("frames/gone.png", integer(4), integer(4), {good}), "cannot load its picture frames/gone.png"},
        {"picture not a picture", sheet("frames/bad.plist", integer(4), integer(4), {good}), "cannot load its picture"},
        {"wrong declared size", sheet("frames/small.png", integer(8), integer(4), {good}),
         "frames/small.png is 4 x 4 pixels, not the declared 8 x 4"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file. This works because a sheet that failed is not
        // remembered as added; otherwise the next case would be answered without reading its
        // document.
        folder.write("frames/bad.plist", c.document);
        std::string error;
        EXPECT_FALSE(frames().addSpriteFramesWithFile("frames/bad.plist", &error)) << c.what;
        // The error names the sheet before the reason, so a message about its picture or a frame
        // can still be traced to the file.
        EXPECT_NE(error.find("sprite sheet frames/bad.plist: "), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Holds for each case, whether or not its sheet contains this frame.
        EXPECT_EQ(frames().spriteFrameByName("bad_00.png"), nullptr) << c.what;
    }
    std::string error;
    EXPECT_FALSE(frames().addSpriteFramesWithFile("frames/none.plist", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST_F(SpriteFrameCacheTest, RemovingASheetKeepsFramesOthersReplaced) {
    folder.writePicture("frames/guns.png", 4, 4, TempFolder::kBlue, TempFolder::kBlue);
    // This sheet also defines hero_01.png, but as 1 x 1 at the origin, so its rectangle tells the
    // two versions apart.
    folder.write("frames/guns.plist", sheet("frames/guns.png", integer(4), integer(4),
                                            {{"gun_ak_0.png", integer(0), integer(0), integer(4), integer(4)},
                                             {"hero_01.png", integer(0), integer(0), integer(1), integer(1)}}));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frames/guns.plist"));
    expectRect(frames().spriteFrameByName("hero_01.png"), 0, 0, 1, 1);  // the later sheet's

    // hero_01.png was first added by this sheet but now belongs to the guns sheet, so only
    // hero_00.png may go.
    frames().removeSpriteFramesFromFile("frames/hero.plist");
    EXPECT_EQ(frames().spriteFrameByName("hero_00.png"), nullptr);
    expectRect(frames().spriteFrameByName("hero_01.png"), 0, 0, 1, 1);
    EXPECT_NE(frames().spriteFrameByName("gun_ak_0.png"), nullptr);

    frames().removeSpriteFramesFromFile("frames/guns.plist");
    // The hero version does not come back: replacing a frame drops the earlier one for good.
    EXPECT_EQ(frames().spriteFrameByName("hero_01.png"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("gun_ak_0.png"), nullptr);
    // Removing a sheet that was never added is allowed and needs no check by the caller.
    frames().removeSpriteFramesFromFile("frames/never.plist");
}

TEST_F(SpriteFrameCacheTest, SheetIsReadOnceUntilRemoved) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));
    // The file changes on disk under the same name, now with hero_09.png as its only frame, which
    // shows whether the sheet is read again.
    folder.write("frames/hero.plist", sheet("frames/hero.png", integer(8), integer(4),
                                            {{"hero_09.png", integer(0), integer(0), integer(1), integer(1)}}));
    // Succeeds although nothing is read: an added sheet counts as loaded, and its new content is
    // not noticed.
    EXPECT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));
    EXPECT_EQ(frames().spriteFrameByName("hero_09.png"), nullptr);

    // Removal forgets the sheet along with its frames, so the next call reads the file as it is
    // now.
    frames().removeSpriteFramesFromFile("frames/hero.plist");
    EXPECT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));
    EXPECT_NE(frames().spriteFrameByName("hero_09.png"), nullptr);
    // The new version of the sheet no longer has this frame, and the old one must not linger.
    EXPECT_EQ(frames().spriteFrameByName("hero_00.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SingleFramesAreAddedAndAllRemoved) {
    eng::Texture2D* atlas = TextureCache::instance().addImage("frames/hero.png");
    // Made by hand from a texture, so this frame belongs to no sheet and could not be removed by a
    // sheet's name.
    SpriteFrame* frame = SpriteFrame::create(atlas, eng::Rect(1, 1, 2, 2));
    frames().addSpriteFrame(frame, "golden_plus.png");
    // The cache hands back the very frame it was given, not a copy.
    EXPECT_EQ(frames().spriteFrameByName("golden_plus.png"), frame);
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));

    // Has to clear both kinds: the frame added by itself and those that came from a sheet.
    frames().removeAllSpriteFrames();
    EXPECT_EQ(frames().spriteFrameByName("golden_plus.png"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("hero_00.png"), nullptr);
    // Removing everything forgets the sheets too, so they can be added again.
    EXPECT_TRUE(frames().addSpriteFramesWithFile("frames/hero.plist"));
    // A true answer alone would not do, as a sheet still remembered as added also gives true; the
    // frame must really be there again.
    EXPECT_NE(frames().spriteFrameByName("hero_00.png"), nullptr);
}

}  // namespace
