/*
 * Turns command lines into HostOptions, hands them to Sandbox::run and judges the run by its exit
 * code and by the files in a temporary folder. The folder is named but not created beforehand, so
 * its mere existence shows that a run got as far as writing. The failing runs use either an
 * unknown name or a content folder that is absent or incomplete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/resources/SpriteFrameCache.h"
#include "host/HostOptions.h"
#include "host/headless/Sandbox.h"

namespace fs = std::filesystem;

namespace {

class SandboxTest : public ::testing::Test {
protected:
    // The random number keeps test processes that run at the same time out of each other's folder.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("lastwall-sandbox-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so a failed clean-up cannot end the test
        // program. A folder that was not created is no error.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    HostOptions optionsFor(const std::vector<std::string>& arguments) {
        HostOptions options;
        std::string error;
        EXPECT_TRUE(HostOptions::parse(arguments, options, error)) << error;
        return options;
    }

    fs::path folder;
};

}  // namespace

TEST_F(SandboxTest, CommandLineTakesASandboxOnlyHeadlessAndWithoutAScript) {
    const HostOptions options = optionsFor({"--headless", "--sandbox", "boss1", "--seconds", "2"});
    EXPECT_EQ(options.sandbox, "boss1");
    struct Case {
        std::vector<std::string> arguments;
        const char* complaint;
    };
    // In the second case --sandbox comes last and has no value to take. Complaints are searched
    // for as part of the message, so text around them may change.
    const Case refused[] = {
        {{"--sandbox", "boss1"}, "--sandbox works only with --headless"},
        {{"--headless", "--sandbox"}, "--sandbox needs a sandbox name"},
        {{"--headless", "--sandbox", "gunner", "--script", "x.txt"}, "--sandbox runs without a script"},
    };
    for (const Case& c : refused) {
        HostOptions parsed;
        std::string error;
        EXPECT_FALSE(HostOptions::parse(c.arguments, parsed, error));
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
    }
}

// A wrong name is bad input, with an exit code of its own, and is found before the screenshot
// folder is made.
TEST_F(SandboxTest, UnknownNameIsRefusedBeforeAnythingRuns) {
    const HostOptions options = optionsFor({"--headless", "--sandbox", "dragons", "--screenshot-dir", folder.string()});
    EXPECT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitBadInput);
    EXPECT_FALSE(fs::exists(folder));
}

// A run of 1.5 s at one picture each 0.5 s gives exactly three, numbered from 000. The runs share
// one folder, and the sandbox name at the start of each file keeps them apart.
TEST_F(SandboxTest, EverySandboxWritesAScreenshotEachHalfSecond) {
    for (const std::string& name : Sandbox::names()) {
        SCOPED_TRACE(name);
        const HostOptions options = optionsFor(
            {"--headless", "--sandbox", name, "--seconds", "1.5", "--screenshot-dir", folder.string(), "--seed", "3"});
        ASSERT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitOk);
        for (const char* shot : {"_000.png", "_001.png", "_002.png"}) {
            const fs::path file = folder / (name + shot);
            ASSERT_TRUE(fs::is_regular_file(file)) << file;
            EXPECT_GT(fs::file_size(file), 1000u) << file;
        }
        EXPECT_FALSE(fs::exists(folder / (name + "_003.png")));
    }
}

// The folder does not exist, so --content points at nothing. The run must fail although its second
// argument names good content, which shows that the option takes precedence.
TEST_F(SandboxTest, MissingContentEndsTheRunWithAMessage) {
    const HostOptions options = optionsFor({"--headless", "--sandbox", "gunner", "--content", folder.string(),
                                            "--screenshot-dir", (folder / "shots").string()});
    EXPECT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitFailed);
    EXPECT_FALSE(fs::exists(folder / "shots" / "gunner_000.png"));
}

// The sheets before the missing one were loaded; the run lets them go
// again instead of leaving them behind (which the leak checker of the
// sanitizer build reports).
TEST_F(SandboxTest, ALaterSheetMissingEndsTheRunAndReleasesTheEarlierOnes) {
    // The test spoils a copy, so the built content stays whole for other tests.
    fs::create_directories(folder / "content");
    fs::copy_file(fs::path(LASTWALL_CONTENT_DIR) / "content.manifest", folder / "content" / "content.manifest");
    fs::copy(fs::path(LASTWALL_CONTENT_DIR) / "frames", folder / "content" / "frames", fs::copy_options::recursive);
    fs::remove(folder / "content" / "frames" / "enemy_05.plist");
    const HostOptions options = optionsFor({"--headless", "--sandbox", "gunner", "--content",
                                            (folder / "content").string(), "--screenshot-dir", (folder / "shots").string()});
    EXPECT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitFailed);
    // The cache outlives the run as a shared instance, so frames left registered would still be
    // found here by name.
    EXPECT_EQ(eng::SpriteFrameCache::instance().spriteFrameByName("hero_attack_01_00.png"), nullptr);
    EXPECT_EQ(eng::SpriteFrameCache::instance().spriteFrameByName("enemy_04_attack_front_00.png"), nullptr);
    EXPECT_FALSE(fs::exists(folder / "shots" / "gunner_000.png"));
}
