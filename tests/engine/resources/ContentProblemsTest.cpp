/*
 * Feeds the content loaders files that are missing, damaged or too large, and checks both what the
 * caller gets back and what reaches the log. The fixture makes a temporary folder the content root
 * and turns the log into a list of lines, which the tests count per file after asking for each
 * file more than once. Textures are tried directly and through the asynchronous path, plists and
 * XML through their file readers. The manifest test differs: BuiltContent reports through an error
 * string, so it leaves the log list alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PlistReader.h"
#include "engine/resources/SaxParser.h"
#include "engine/resources/TextureCache.h"

namespace {

using eng::Director;
using eng::TextureCache;

// parseFile needs a delegate, but these tests look only at its answer and at the log, so the
// call-backs are dropped.
class NoDelegate : public eng::SaxDelegate {
public:
    void startElement(const char*, const char**) override {}
    void endElement(const char*) override {}
    void textHandler(const char*, int) override {}
};

// Content files the game cannot use: each is named in the log once, however
// often it is asked for, and the caller gets the usual empty answer.
class ContentProblemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.becomeContentRoot();
        Director::instance().runWithScene(eng::Scene::create());
        // The sink captures this fixture, so it must not outlive it.
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // Cleared first: a line logged after the fixture is gone would be pushed into a destroyed
        // vector.
        eng::setLogSink(nullptr);
        TextureCache::instance().removeAllTextures();
        Director::instance().reset();
    }
    int linesNaming(const std::string& file) const {
        int count = 0;
        for (const std::string& line : logged) {
            // rfind from position 0 can match only at the start of the line, so this is a "starts
            // with" test. The full path is expected in the message, not the relative name the
            // caller asked for.
            if (line.rfind("content: cannot use " + folder.pathOf(file), 0) == 0) ++count;
        }
        return count;
    }

    TempFolder folder;
    std::vector<std::string> logged;
};

TEST_F(ContentProblemsTest, AMissingOrUndecodablePictureIsNamedOnce) {
    folder.write("ui/garbage.png", "not a picture at all");
    // Decoded on a loader thread, where the codec's error is kept for that
    // thread: the sanitizer build finds it leaked unless the thread frees it.
    const std::string png = *eng::FileUtils::readBytes(folder.writePicture("ui/damaged.png", 8, 8, 1, 2));
    // A PNG's signature and IHDR chunk take 33 bytes, so the 40 kept leave the header whole and
    // the damage starts in the chunk after it. The length of the file stays the same.
    folder.write("ui/damaged.png", png.substr(0, 40) + std::string(png.size() - 40, '\x5A'));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextureCache::instance().addImage("ui/missing.png"), nullptr);
        EXPECT_EQ(TextureCache::instance().addImage("ui/garbage.png"), nullptr);
    }
    int answers = 0;
    for (int i = 0; i < 2; ++i) {
        for (const char* name : {"ui/late.png", "ui/damaged.png"}) {
            // The call-back also runs for a failed load, with a null texture. It holds a reference
            // to the local counter, so it has to run before this test returns.
            TextureCache::instance().addImageAsync(name, [&answers](eng::Texture2D* texture) {
                EXPECT_EQ(texture, nullptr);
                ++answers;
            });
        }
        // Both steps come before the next round, so the second round asks for files that have
        // already failed instead of joining loads still under way.
        TextureCache::instance().waitForAsyncLoads();
        Director::instance().mainLoopStep(1.0f / 60.0f);
    }
    // Two rounds of two names: each request is answered, even when its problem was logged before.
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(linesNaming("ui/missing.png"), 1);
    EXPECT_EQ(linesNaming("ui/garbage.png"), 1);
    EXPECT_EQ(linesNaming("ui/late.png"), 1);
    EXPECT_EQ(linesNaming("ui/damaged.png"), 1);
    // The total also catches lines that linesNaming would not count, such as one with another
    // wording.
    EXPECT_EQ(logged.size(), 4u);
}

// Real, decodable pictures: one a pixel past the limit on a side is refused
// before its pixels are allocated, with one line saying why; one at the
// limit loads.
TEST_F(ContentProblemsTest, APicturePastTheSizeLimitIsRefusedInOneLine) {
    const int most = 4096;  // the limit the documentation gives
    // The other side is a single pixel, so these pictures hold only 4097 pixels: the refusal must
    // come from the length of a side, not from the area.
    folder.writePicture("maps/wide.png", most + 1, 1, TempFolder::kRed, TempFolder::kBlue);
    folder.writePicture("maps/tall.png", 1, most + 1, TempFolder::kRed, TempFolder::kBlue);
    folder.writePicture("maps/widest.png", most, 1, TempFolder::kRed, TempFolder::kBlue);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TextureCache::instance().addImage("maps/wide.png"), nullptr);
        EXPECT_EQ(TextureCache::instance().addImage("maps/tall.png"), nullptr);
    }
    const eng::Texture2D* widest = TextureCache::instance().addImage("maps/widest.png");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->pixelsWide(), most);
    EXPECT_EQ(linesNaming("maps/wide.png"), 1);
    EXPECT_EQ(linesNaming("maps/tall.png"), 1);
    // Stops the test here if a line is missing, as the next check indexes the list.
    ASSERT_EQ(logged.size(), 2u);
    // wide.png was asked for first, so its line is the first one: 4096 + 1 by 1.
    EXPECT_NE(logged[0].find("4097 x 1 pixels; each side must be 1 to 4096"), std::string::npos) << logged[0];
}

TEST_F(ContentProblemsTest, AMissingOrMalformedPlistOrXmlFileIsNamedOnce) {
    folder.write("broken.plist", "<plist><dict><key>a</key>");
    folder.write("misc/broken.xml", "<Weapons><Weapon>");
    NoDelegate delegate;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(eng::PlistReader::readFile("missing.plist").isNone());
        EXPECT_TRUE(eng::PlistReader::readFile("broken.plist").isNone());
        EXPECT_FALSE(eng::SaxParser::parseFile(delegate, "misc/missing.xml"));
        EXPECT_FALSE(eng::SaxParser::parseFile(delegate, "misc/broken.xml"));
    }
    for (const char* file : {"missing.plist", "broken.plist", "misc/missing.xml", "misc/broken.xml"}) {
        EXPECT_EQ(linesNaming(file), 1) << file;
    }
    EXPECT_EQ(logged.size(), 4u);
}

TEST_F(ContentProblemsTest, OnlyTheGeneratorsManifestMarksBuiltContent) {
    eng::BuiltContent content;
    std::string error;
    // The folder is still empty, so there is no manifest to open.
    EXPECT_FALSE(content.load(folder.path(), error));
    EXPECT_NE(error.find("no content.manifest"), std::string::npos) << error;

    // A comment line stands where the header should be, so the file's name alone is not enough.
    folder.write("content.manifest", "# Every content file and sprite frame the game asks for.\n");
    EXPECT_FALSE(content.load(folder.path(), error));
    EXPECT_NE(error.find("is not the content generator's manifest"), std::string::npos) << error;

    // "picture odd line" has no width and height. Such a line does not fail the load; it just
    // yields no picture, as the lookup of "odd" shows below.
    folder.write("content.manifest", std::string(eng::BuiltContent::kHeader) +
                                         "\npicture ui/bg_alert.png 554x330\npicture odd line\nsound a.mp3\n");
    ASSERT_TRUE(content.load(folder.path(), error)) << error;
    const auto size = content.pictureSize("ui/bg_alert.png");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 554);
    EXPECT_EQ(size->height, 330);
    // A sound is listed in the manifest but has no picture size.
    EXPECT_FALSE(content.pictureSize("a.mp3").has_value());
    EXPECT_FALSE(content.pictureSize("odd").has_value());
}

}  // namespace
