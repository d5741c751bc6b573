/*
 * Checks how texts, resource names and numbered picture formats are looked up, filled in and
 * verified. The text tests write a small str.plist through the core fixture and read it back, so
 * they also pin down that texts are cached after the first read. The name tests are plain tests
 * over constant tables and need no content folder. The resource checks report failures only
 * through the log, so ResCheckTest installs a log sink in SetUp, collects the lines it cares about
 * and compares them by exact wording. The audio check is judged by the calls recorded on the
 * fixture's audio object instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "tests/support/CoreFixture.h"

namespace {

class ResStrTest : public CoreFixture {};

TEST_F(ResStrTest, TextsTurnBackslashNIntoLineBreaks) {
    // The doubled backslash in C++ puts a backslash followed by the letter n into the plist.
    // getStr must hand back a real line break in its place, also when a text holds several.
    writeContentFile("str.plist",
                     plistDict("<key>exit_game</key><string>A\\nB</string>"
                               "<key>buySuccess</key><string>一\\n二\\n三</string>"
                               "<key>i_known</key><string>plain</string>"));
    EXPECT_STREQ(Res::str::getStr(Res::str::s_exit_game), "A\nB");
    EXPECT_STREQ(Res::str::getStr(Res::str::s_buySuccess), "一\n二\n三");
    EXPECT_STREQ(Res::str::getStr(Res::str::s_i_known), "plain");
}

// The file is rewritten between two lookups, and the second lookup must not notice. Callers can
// therefore keep the returned pointer.
TEST_F(ResStrTest, TextsAreReadOnceAndStayValid) {
    writeContentFile("str.plist", plistDict("<key>rateSlow</key><string>慢</string>"));
    const char* first = Res::str::getStr(Res::str::s_rateSlow);
    writeContentFile("str.plist", plistDict("<key>rateSlow</key><string>changed</string>"));
    // EXPECT_EQ on two char pointers compares addresses, so this proves the same storage is
    // returned, not merely an equal text.
    EXPECT_EQ(Res::str::getStr(Res::str::s_rateSlow), first);
    EXPECT_STREQ(first, "慢");
}

TEST_F(ResStrTest, AMissingKeyOrFileAnswersTheKey) {
    // No str.plist has been written yet, so initialising reports failure and a lookup falls back
    // to the key itself.
    EXPECT_FALSE(Res::str::checkInit());
    EXPECT_STREQ(Res::str::getStr("notThere"), "notThere");
    // Texts are read only once, so the state left by the failed read is dropped before a file is
    // put in place.
    Res::str::reset();
    writeContentFile("str.plist", plistDict("<key>rateSlow</key><string>慢</string>"));
    // The file now exists but holds rateSlow only, so this covers a missing key as opposed to a
    // missing file.
    EXPECT_STREQ(Res::str::getStr(Res::str::s_rateRapid), "rateRapid");
}

// The functions differ in where the search goes on after a replacement. replace_all also finds
// matches formed by its own output: "aaab" becomes "aab", then "ab", then "b". The other two
// continue behind the inserted text, so "aaab" stops at "aab". An empty search text changes
// nothing.
TEST(StrUtilsTest, ReplacementsFollowTheirSearchRule) {
    using Replace = void (*)(std::string&, const std::string&, const std::string&);
    struct Case {
        Replace replace;
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
            {&StrUtils::replace_all, "A\\nB\\n", "\\n", "\n", "A\nB\n"},
            {&StrUtils::replace_all, "aaab", "ab", "b", "b"},  // joined occurrences go too
            {&StrUtils::repalce_all_ditinct, "aaab", "ab", "b", "aab"},
            {&StrUtils::repalce_all_my, "aaab", "ab", "b", "aab"},
            {&StrUtils::repalce_all_ditinct, "x-x-x", "x", "xx", "xx-xx-xx"},
            {&StrUtils::replace_all, "x-x", "x", "xx", "xx-xx"},  // would never end; replaced once
            {&StrUtils::replace_all, "abc", "", "z", "abc"},
            {&StrUtils::repalce_all_ditinct, "abc", "", "z", "abc"},
            {&StrUtils::replace_all, "", "a", "b", ""},
    };
    for (const Case& c : cases) {
        // The functions change the string in place, so each case works on its own copy.
        std::string text = c.text;
        c.replace(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.from << " -> " << c.to;
    }
}

// Both numbers are always passed, and a format takes as many as it has places for: "gun_ak_%d.png"
// uses 12 and ignores 0. A null format gives an empty string.
TEST(StrUtilsTest, FormatsFillUpToTwoNumbers) {
    EXPECT_EQ(StrUtils::formatNumbers("ui/begin_%02d.png", 3, 9), "ui/begin_03.png");
    EXPECT_EQ(StrUtils::formatNumbers("gun_ak_%d.png", 12, 0), "gun_ak_12.png");
    EXPECT_EQ(StrUtils::formatNumbers("wave_%d_of_%d", 4, 6), "wave_4_of_6");
    EXPECT_EQ(StrUtils::formatNumbers("plain.png", 1, 2), "plain.png");
    EXPECT_EQ(StrUtils::formatNumbers(nullptr, 1, 2), "");
}

TEST(ResNamesTest, TablesHoldTheirNamesInOrder) {
    EXPECT_STREQ(Res::levels::s_level_all[9], "levels/level_10.jpg");
    EXPECT_STREQ(Res::maps::s_map_all[0], "maps/map_01.jpg");
    // Map-major: index (map - 1) * 6 + (n - 1).
    EXPECT_STREQ(Res::misc::s_waves_all[0], "misc/waves_01_01.xml");
    // Map 8, entry 3 gives 7 * 6 + 2 = index 44.
    EXPECT_STREQ(Res::misc::s_routes_all[(8 - 1) * 6 + (3 - 1)], "misc/routes_08_03.xml");
    // Index 59 is 9 * 6 + 5, the sixth entry of map 10 and the last of the 60.
    EXPECT_STREQ(Res::misc::s_corners_all[59], "misc/corners_10_06.xml");
    EXPECT_EQ(std::size(Res::misc::s_waves_all), 60u);
    EXPECT_STREQ(Res::sound::s_back, Res::sound::s_click);
    // The number in a sound's file name need not be its index plus one: index 2 holds bomb2 here,
    // and index 0 holds rocket2 below.
    EXPECT_STREQ(Res::sound::s_bombAll[2], "sound/bomb2.mp3");
    EXPECT_STREQ(Res::sound::s_rocketAll[0], "sound/rocket2.mp3");
    EXPECT_STREQ(Res::text::s_abuse_all[6], "text/abuse_07.png");
    EXPECT_STREQ(Res::text::s_daily_task_finished_all[5], "text/daily_task_06_finished.png");
    EXPECT_STREQ(Res::award::s_days[6], "award/day_07.png");
    EXPECT_STREQ(Res::png_golden::s_golden_num[9], "golden_9.png");
    EXPECT_EQ(Res::color::s_dim, (eng::Color4B{0, 0, 0, 204}));
    EXPECT_EQ(Res::color::s_lottery, (eng::Color3B{255, 228, 0}));
    EXPECT_STREQ(Res::font::s_default, "Thonburi");
}

// Every name with a percent sign is turned into the name of its first frame, which is then looked
// up among the same names. A format added without its first frame fails here.
TEST(ResNamesTest, FormatsPairWithTheirFirstFrames) {
    // Each _0x/_x constant's first frame must be in the catalogue too.
    std::set<std::string> names(Res::allNames().begin(), Res::allNames().end());
    int formats = 0;
    for (const std::string& name : names) {
        const auto at = name.find('%');
        if (at == std::string::npos) continue;
        ++formats;
        // The placeholder is four characters long as %02d and two as %d. That length decides both
        // the digits put in and where the rest of the name resumes.
        const bool twoDigits = name.compare(at, 4, "%02d") == 0;
        const std::string first = name.substr(0, at) + (twoDigits ? "00" : "0") + name.substr(at + (twoDigits ? 4 : 2));
        // These groups may count from 01 instead of 00, so "ui/begin_%02d.png" is satisfied by
        // "ui/begin_01.png". Other names must have their zero frame.
        const bool startsAtOne = name.starts_with("ui/") || name.starts_with("guide/finger") ||
                                 name.starts_with("lottery/lottery_") || name.starts_with("lottery/award_box");
        const std::string firstAtOne = name.substr(0, at) + "01" + name.substr(at + 4);
        EXPECT_TRUE(names.count(first) || (startsAtOne && names.count(firstAtOne))) << name;
    }
    // Without this the loop would also pass if no name held a placeholder.
    EXPECT_GT(formats, 50);
}

TEST(ResNamesTest, NamesAreUnique) {
    std::set<std::string> seen;
    for (const char* name : Res::allNames()) {
        // s_back and s_click are the same sound by design.
        if (std::strcmp(name, "sound/click.mp3") == 0 && seen.count(name)) continue;
        // insert reports false in second when the name was already present, which marks the
        // duplicate.
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

}  // namespace

namespace {

class ResCheckTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The check's own lines; the engine's line about each file it cannot
        // use comes beside them.
        eng::setLogSink([this](const std::string& line) {
            // rfind with position 0 can match only at the start, so this is a prefix test.
            if (line.rfind("======", 0) == 0) lines.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        eng::setLogSink(nullptr);
        CoreFixture::TearDown();
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> lines;
};

TEST_F(ResCheckTest, MissingPicturesAndFramesAreLoggedByName) {
    writePicture("ui/scroll_01.png", 4, 4);
    writePicture("ui/scroll_02.png", 4, 4);
    // The arguments are count, then start: three pictures from 1 give 01, 02 and 03. The first two
    // exist, so only 03 is logged.
    Res::addAndCheckTexture("ui/scroll_%02d.png", 3, 1, eng::TextureCache::instance());
    EXPECT_EQ(lines, std::vector<std::string>{"====== texture: ui/scroll_03.png load fail"});

    lines.clear();
    // The format also receives start + count.
    Res::checkSpriteFrame("wave_%d_of_%d.png", 2, 4, eng::SpriteFrameCache::instance());
    EXPECT_EQ(lines, (std::vector<std::string>{"====== spriteFrame: wave_4_of_6.png load fail",
                                               "====== spriteFrame: wave_5_of_6.png load fail"}));
}

TEST_F(ResCheckTest, CheckingAnEmptyContentFolderReportsEveryPictureAndFrame) {
    Res::checkRes();
    EXPECT_TRUE(logged("====== texture: background/splash.jpg load fail"));
    EXPECT_TRUE(logged("====== texture: weapons/w_img_10.jpg load fail"));
    EXPECT_TRUE(logged("====== spriteFrame: hero_attack_03_00.png load fail"));
    EXPECT_FALSE(logged("====== texture: frames/hero.plist load fail"));
    // A percent sign left in a line would mean a format was logged without its number filled in.
    for (const std::string& line : lines) EXPECT_EQ(line.find('%'), std::string::npos) << line;
}

TEST_F(ResCheckTest, AudioCheckPreloadsEveryTrackAndEffect) {
    Res::checkAudio();
    EXPECT_EQ(audio->count("preloadMusic"), 2u);
    // Every effect once, and the click a second time as the back sound.
    EXPECT_EQ(audio->count("preloadEffect"), 24u);
}

}  // namespace
