/*
 * Runs the headless sprite sandboxes inside the test process and judges them by the exit code and
 * by the pictures they leave in a temporary folder. Arguments pass through HostOptions::parse as
 * they would from a command line, and the options that come out go to Sandbox::run. Other tests
 * compare the list of sandbox names with the documentation, the help text and the manual page, and
 * check what a run leaves behind when content is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/resources/SpriteFrameCache.h"
#include "host/HostOptions.h"
#include "host/headless/Sandbox.h"

namespace fs = std::filesystem;

namespace {

class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the name is made here, with a random number to keep runs apart. The folder itself
        // is not created, so a test can tell from its absence that nothing was written.
        folder = fs::temp_directory_path() / ("lastwall-sandbox-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, and a folder that was never created is
        // no error.
        fs::remove_all(folder, ignored);
    }

    HostOptions optionsFor(const std::vector<std::string>& arguments) {
        HostOptions options;
        std::string error;
        // A refused command line is recorded as a failure, but the options are still returned;
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(HostOptions::parse(arguments, options, error)) << error;
        return options;
    }

    fs::path folder;
};

// A file that cannot be opened gives an empty string, so the failure shows up in whatever the
// caller looks for in the text.
std::string readAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(SandboxTest, CommandLineTakesASandboxOnlyHeadlessAndWithoutAScript) {
    const HostOptions options = optionsFor({"--headless", "--sandbox", "boss1", "--seconds", "2"});
    EXPECT_EQ(options.sandbox, "boss1");
    struct Case {
        std::vector<std::string> arguments;
        const char* complaint;
    };
    const Case refused[] = {
        {{"--sandbox", "boss1"}, "--sandbox works only with --headless"},
        {{"--headless", "--sandbox"}, "--sandbox needs a sandbox name"},
        {{"--headless", "--sandbox", "gunner", "--script", "x.txt"}, "--sandbox runs without a script"},
    };
    for (const Case& c : refused) {
        HostOptions parsed;
        std::string error;
        EXPECT_FALSE(HostOptions::parse(c.arguments, parsed, error));
        // The complaint only has to occur somewhere in the message, so text around it may change
        // freely.
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
    }
}

TEST_F(SandboxTest, UnknownNameIsRefusedBeforeAnythingRuns) {
    const HostOptions options = optionsFor({"--headless", "--sandbox", "dragons", "--screenshot-dir", folder.string()});
    EXPECT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitBadInput);
    // The screenshot folder is still absent, which shows the name was checked before any output
    // was prepared.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SandboxTest, EverySandboxWritesAScreenshotEachHalfSecond) {
    for (const std::string& name : Sandbox::names()) {
        SCOPED_TRACE(name);
        const HostOptions options = optionsFor(
            {"--headless", "--sandbox", name, "--seconds", "1.5", "--screenshot-dir", folder.string(), "--seed", "3"});
        // All sandboxes share the folder; the name at the start of each file keeps their pictures
        // apart.
        ASSERT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitOk);
        // 1.5 s at one picture each half second makes three, numbered from 000, so 003 must not
        // exist.
        for (const char* shot : {"_000.png", "_001.png", "_002.png"}) {
            const fs::path file = folder / (name + shot);
            ASSERT_TRUE(fs::is_regular_file(file)) << file;
            // The size catches a picture that was created but left empty or cut short.
            EXPECT_GT(fs::file_size(file), 1000u) << file;
        }
        EXPECT_FALSE(fs::exists(folder / (name + "_003.png")));
    }
}

// The sandboxes docs/headless.md describes are the ones the program runs and
// names (when it refuses an unknown one), and --help and the manual page
// list each of them.
TEST_F(SandboxTest, TheDocsTheHelpAndTheManualNameEverySandbox) {
    const std::string docs = readAll(LASTWALL_SOURCE_DIR "/docs/headless.md");
    // Tables above the heading are left out. If the heading is gone, find gives npos and substr
    // throws, which fails the test.
    const std::string section = docs.substr(docs.find("## Sprite sandbox"));
    // Matches the start of a table row whose first cell is a name in backquotes, such as boss1.
    // Header and separator rows have no backquotes and are passed over.
    const std::regex row("\\n\\| `([a-z0-9]+)` \\|");
    std::set<std::string> documented;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it) {
        documented.insert((*it)[1]);
    }
    const std::set<std::string> listed(Sandbox::names().begin(), Sandbox::names().end());
    // Comparing whole sets finds a sandbox without a row as well as a row without a sandbox.
    EXPECT_EQ(documented, listed);

    // The option's description (its last mention), where each lists the names.
    const auto listAfter = [](const std::string& text, const std::string& option) {
        const std::size_t at = text.rfind(option);
        // An option that is not mentioned gives an empty text, so every name is then reported as
        // missing. Otherwise the names must stand within 200 characters of the option's start.
        return at == std::string::npos ? std::string() : text.substr(at, 200);
    };
    const std::string helpList = listAfter(HostOptions::usage(), "--sandbox NAME");
    // The page is read in its source form, where a quotation mark stands between the option and
    // NAME.
    const std::string manualList = listAfter(readAll(LASTWALL_SOURCE_DIR "/host/desktop/lastwall.6"), "sandbox \" NAME");
    for (const std::string& name : Sandbox::names()) {
        EXPECT_NE(helpList.find(name), std::string::npos) << name << " is not in --help";
        EXPECT_NE(manualList.find(name), std::string::npos) << name << " is not in the manual page";
    }
}

TEST_F(SandboxTest, MissingContentEndsTheRunWithAMessage) {
    // The folder named by --content does not exist, while the default directory handed to run
    // does, so a failure shows that the option takes precedence.
    const HostOptions options = optionsFor({"--headless", "--sandbox", "gunner", "--content", folder.string(),
                                            "--screenshot-dir", (folder / "shots").string()});
    EXPECT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitFailed);
    EXPECT_FALSE(fs::exists(folder / "shots" / "gunner_000.png"));
}

// The sheets before the missing one were loaded; the run lets them go
// again instead of leaving them behind (which the leak checker of the
// sanitizer build reports).
TEST_F(SandboxTest, ALaterSheetMissingEndsTheRunAndReleasesTheEarlierOnes) {
    fs::create_directories(folder / "content");
    // A copy of the manifest and the frames, so that one sheet can be taken away without touching
    // the real content.
    fs::copy_file(fs::path(LASTWALL_CONTENT_DIR) / "content.manifest", folder / "content" / "content.manifest");
    fs::copy(fs::path(LASTWALL_CONTENT_DIR) / "frames", folder / "content" / "frames", fs::copy_options::recursive);
    fs::remove(folder / "content" / "frames" / "enemy_05.plist");
    const HostOptions options = optionsFor({"--headless", "--sandbox", "gunner", "--content",
                                            (folder / "content").string(), "--screenshot-dir", (folder / "shots").string()});
    EXPECT_EQ(Sandbox::run(options, LASTWALL_CONTENT_DIR), Sandbox::kExitFailed);
    // The cache is one object for the whole process, so frames left over from the failed run would
    // still be found here.
    EXPECT_EQ(eng::SpriteFrameCache::instance().spriteFrameByName("hero_attack_01_00.png"), nullptr);
    EXPECT_EQ(eng::SpriteFrameCache::instance().spriteFrameByName("enemy_04_attack_front_00.png"), nullptr);
    EXPECT_FALSE(fs::exists(folder / "shots" / "gunner_000.png"));
}
