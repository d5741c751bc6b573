// The engine itself reads the generated sheets: every frame the manifest
// names is found in the sprite-frame cache with the manifest's size.
#include "tools/contentgen/Manifest.h"
#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

#include <gtest/gtest.h>

namespace {

// The file utilities, caches and director are shared by the whole process, so the fixture borrows
// them: it points the content root at the built folder for one test, then clears the caches and
// restores the root.
class EngineLoadsContentTest : public testing::Test {
protected:
    void SetUp() override {
        // Must be saved before the next line replaces it; TearDown has no other record of the old
        // root.
        m_savedRoot = eng::FileUtils::instance().contentRoot();
        eng::FileUtils::instance().setContentRoot(LASTWALL_CONTENT_DIR);
    }
    // GoogleTest runs this even when a failed ASSERT leaves the test body early.
    void TearDown() override {
        eng::SpriteFrameCache::instance().removeAllSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
        eng::Director::instance().reset();
        eng::FileUtils::instance().setContentRoot(m_savedRoot);
    }

private:
    std::string m_savedRoot;
};

}  // namespace

TEST_F(EngineLoadsContentTest, EverySheetLoadsIntoTheFrameCacheWithItsFrames) {
    std::string error;
    // The manifest comes from the source folder by full path, while the sheets it lists are loaded
    // by names relative to the built content root.
    const std::optional<contentgen::Manifest> manifest =
        contentgen::Manifest::readFile(std::string(LASTWALL_SOURCE_DIR) + "/content/manifest.txt", error);
    ASSERT_TRUE(manifest) << error;
    for (const contentgen::SheetEntry& sheet : manifest->sheets()) {
        std::string why;
        ASSERT_TRUE(eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.plist, &why)) << sheet.plist << ": " << why;
        for (const contentgen::FrameEntry& frame : sheet.frames) {
            const eng::SpriteFrame* found = eng::SpriteFrameCache::instance().spriteFrameByName(frame.name);
            // Fatal, because the size checks below dereference the pointer; those use EXPECT, so
            // one wrong size does not hide the next.
            ASSERT_NE(found, nullptr) << frame.name;
            EXPECT_EQ(found->rect().size.width, frame.width) << frame.name;
            EXPECT_EQ(found->rect().size.height, frame.height) << frame.name;
        }
    }
}
