#include <gtest/gtest.h>

#include <string>

#include "engine/resources/BuiltContent.h"

namespace {

// The game refuses a folder without the generator's manifest: the source
// folder holds the same names but no pictures.
TEST(BuiltManifestTest, TheBuiltContentCarriesItAndTheSourceFolderDoesNot) {
    eng::BuiltContent content;
    std::string error;
    ASSERT_TRUE(content.load(LASTWALL_CONTENT_DIR, error)) << error;
    const auto board = content.pictureSize("ui/bg_alert.png");
    ASSERT_TRUE(board.has_value());
    EXPECT_GT(board->width, 0);
    EXPECT_TRUE(content.pictureSize("background/splash.jpg").has_value());
    EXPECT_FALSE(content.load(LASTWALL_SOURCE_DIR "/content", error));
}

}  // namespace
