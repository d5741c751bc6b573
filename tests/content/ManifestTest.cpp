/*
 * Feeds short manifest texts to Manifest::parse and checks the lists it builds, the texts it
 * refuses and the filtering done by restrictTo. A parse answers in two ways: the optional is empty
 * on refusal, and the error string passed by reference carries the reason. Accepted texts are
 * inspected through the list accessors, while refused ones form a table in which each row runs as
 * its own test.
 */
#include "tools/contentgen/Manifest.h"

#include <gtest/gtest.h>

using contentgen::Manifest;

TEST(ManifestTest, ReadsEveryKindOfEntryInOrder) {
    const std::string text =
        "# comment\n"
        "\n"
        "picture ui/back_01.png 90x50\n"
        "sheet frames/hero.plist frames/hero.png\n"
        "frame frames/hero.plist hero_attack_01_00.png 92x120\n"
        "frame frames/hero.plist change_gun_0.png 80x80\n"
        "frame frames/hero.plist tile.png 20x20 edge\n"
        "sound sound/click.mp3 -20dB\n"
        "music music/music_menu.mp3 -16.5dB\n"
        "data misc/Weapon.xml\n";
    std::string error;
    std::optional<Manifest> manifest = Manifest::parse(text, error);
    // Must be ASSERT, not EXPECT: going on with an empty optional would dereference nothing. The
    // size assertions below guard the indexing in the same way.
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->pictures().size(), 1u);
    EXPECT_EQ(manifest->pictures()[0].file, "ui/back_01.png");
    EXPECT_EQ(manifest->pictures()[0].width, 90);
    EXPECT_EQ(manifest->pictures()[0].height, 50);
    ASSERT_EQ(manifest->sheets().size(), 1u);
    EXPECT_EQ(manifest->sheets()[0].atlas, "frames/hero.png");
    ASSERT_EQ(manifest->sheets()[0].frames.size(), 3u);
    EXPECT_EQ(manifest->sheets()[0].frames[1].name, "change_gun_0.png");
    EXPECT_EQ(manifest->sheets()[0].frames[1].height, 80);
    // The trailing word "edge" is optional in a frame entry; without it the flag is false, as
    // here, and with it true, as for tile.png.
    EXPECT_FALSE(manifest->sheets()[0].frames[1].touchesEdge);
    EXPECT_TRUE(manifest->sheets()[0].frames[2].touchesEdge);
    // Sound and music entries share one list in text order, told apart by the music flag:
    // click.mp3 is at index 0, music_menu.mp3 at index 1.
    ASSERT_EQ(manifest->audio().size(), 2u);
    EXPECT_FALSE(manifest->audio()[0].music);
    EXPECT_DOUBLE_EQ(manifest->audio()[0].loudnessDb, -20.0);
    EXPECT_TRUE(manifest->audio()[1].music);
    EXPECT_DOUBLE_EQ(manifest->audio()[1].loudnessDb, -16.5);
    ASSERT_EQ(manifest->data().size(), 1u);
}

struct BadManifest {
    const char* text;
    // Matched as a substring, so the rest of the message may be reworded freely.
    const char* expectedInError;
};

class ManifestErrorTest : public testing::TestWithParam<BadManifest> {};

TEST_P(ManifestErrorTest, RefusesWithAMessageNamingTheLine) {
    std::string error;
    EXPECT_FALSE(Manifest::parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().expectedInError), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestErrorTest,
    testing::Values(BadManifest{"picture a.png\n", "line 1"},
                    BadManifest{"# c\npicture a.png 10y10\n", "line 2"},
                    BadManifest{"picture a.png 0x10\n", "picture <file>"},
                    BadManifest{"picture a.png 10x10 extra\n", "line 1"},
                    BadManifest{"picture a.png 10x10\npicture a.png 10x10\n", "listed twice"},
                    BadManifest{"frame f.plist a.png 10x10\n", "not declared"},
                    BadManifest{"sheet f.plist f.png\nframe f.plist a.png 10x10\nframe f.plist a.png 9x9\n", "line 3"},
                    BadManifest{"sheet f.plist f.png\n", "has no frames"},
                    BadManifest{"texture a.png\n", "unknown entry kind"},
                    BadManifest{"sound\n", "line 1"},
                    BadManifest{"sound sound/a.mp3\n", "<loudness>dB"},
                    BadManifest{"sound sound/a.mp3 -12\n", "<loudness>dB"},
                    BadManifest{"music music/a.mp3 3dB\n", "<loudness>dB"},
                    BadManifest{"sheet f.plist f.png\nframe f.plist a.png 10x10 edgy\n", "[edge]"}));

TEST(ManifestTest, RestrictingKeepsSheetsWithAMatchingFrame) {
    std::string error;
    std::optional<Manifest> manifest = Manifest::parse(
        "picture ui/gold.png 4x4\npicture ui/back.png 4x4\n"
        "sheet frames/a.plist frames/a.png\nframe frames/a.plist gold_1.png 2x2\nframe frames/a.plist x.png 2x2\n"
        "sheet frames/b.plist frames/b.png\nframe frames/b.plist y.png 2x2\n"
        "sound sound/gold.mp3 -20dB\nsound sound/click.mp3 -20dB\n",
        error);
    ASSERT_TRUE(manifest) << error;
    // The pattern is tested against frame names too: a.plist stays because of gold_1.png, and
    // b.plist, holding just y.png, goes.
    manifest->restrictTo("*gold*");
    ASSERT_EQ(manifest->pictures().size(), 1u);
    EXPECT_EQ(manifest->pictures()[0].file, "ui/gold.png");
    ASSERT_EQ(manifest->sheets().size(), 1u);
    EXPECT_EQ(manifest->sheets()[0].plist, "frames/a.plist");
    EXPECT_EQ(manifest->sheets()[0].frames.size(), 2u) << "a sheet is made whole or not at all";
    ASSERT_EQ(manifest->audio().size(), 1u);
    EXPECT_EQ(manifest->audio()[0].file, "sound/gold.mp3");
}
