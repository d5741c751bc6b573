// Runs the content generator itself: on a small subset, twice into fresh
// folders (the bytes must agree), again into the same folder (nothing is
// redone), and on bad input (a clear message, no crash); and once in full,
// against the content the build made.
#include "tests/support/ContentFolders.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kManifest = std::string(LASTWALL_SOURCE_DIR) + "/content/manifest.txt";

struct RunResult {
    int status = -1;
    std::string output;
};

RunResult runGenerator(const std::string& arguments) {
    const std::string command = std::string(LASTWALL_CONTENTGEN) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Every generated file (stamps aside) by relative name -> bytes.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        if (!entry.is_regular_file() || relative.rfind(".stamps", 0) == 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[relative] = bytes.str();
    }
    return files;
}

// Pictures, a sheet, a sound and a contact sheet all have "golden" in their names.
const std::string kSubset = "--manifest " + kManifest + " --source " + kContentSource + " --only '*golden*'";

}  // namespace

TEST(GeneratorRunTest, TwoRunsGiveTheSameBytes) {
    TempFolder first, second;
    const RunResult a = runGenerator(kSubset + " --out " + first.pathOf("content") + " --preview " + first.pathOf("preview"));
    const RunResult b = runGenerator(kSubset + " --out " + second.pathOf("content") + " --preview " + second.pathOf("preview") + " --threads 1");
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    const auto filesA = filesUnder(first.path());
    const auto filesB = filesUnder(second.path());
    EXPECT_TRUE(filesA.count("content/frames/golden.plist"));
    EXPECT_TRUE(filesA.count("content/frames/golden.png"));
    EXPECT_TRUE(filesA.count("content/sound/golden.mp3"));
    EXPECT_TRUE(filesA.count("content/game/golden.png"));
    EXPECT_TRUE(filesA.count("preview/frames_golden.png"));
    ASSERT_EQ(filesA.size(), filesB.size());
    for (const auto& [name, bytes] : filesA) {
        ASSERT_TRUE(filesB.count(name)) << name;
        EXPECT_TRUE(filesB.at(name) == bytes) << name << " differs between runs";
    }
}

// The build's content was made in parallel and brought up to date piece by
// piece as the generator changed; one fresh run on one thread must give the
// same bytes for every file, whichever family drew it.
TEST(GeneratorRunTest, AFreshFullRunRepeatsTheBuiltContent) {
    TempFolder folder;
    const RunResult run = runGenerator("--manifest " + kManifest + " --source " + kContentSource + " --out " +
                                       folder.pathOf("content") + " --threads 1");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto fresh = filesUnder(folder.pathOf("content"));
    const auto built = filesUnder(LASTWALL_CONTENT_DIR);
    ASSERT_GT(fresh.size(), 500u);
    for (const auto& [name, bytes] : fresh) {
        const auto match = built.find(name);
        ASSERT_NE(match, built.end()) << name << " is missing from the built content";
        EXPECT_TRUE(match->second == bytes) << name << " differs from the built content";
    }
}

TEST(GeneratorRunTest, ASecondRunRedoesOnlyWhatIsMissing) {
    TempFolder folder;
    const std::string args = kSubset + " --out " + folder.pathOf("content");
    const RunResult first = runGenerator(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output.find(" 0 made"), std::string::npos) << first.output;
    const RunResult second = runGenerator(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find(" 0 made"), std::string::npos) << second.output;
    fs::remove(folder.pathOf("content/.stamps/sound_golden.mp3"));
    const RunResult third = runGenerator(args);
    EXPECT_NE(third.output.find(" 1 made"), std::string::npos) << third.output;
}

struct BadRun {
    const char* arguments;
    const char* expectedMessage;
};

class GeneratorBadInputTest : public testing::TestWithParam<BadRun> {};

TEST_P(GeneratorBadInputTest, FailsWithAClearMessage) {
    TempFolder folder;
    folder.write("bad.txt", "picture ui/a.png 10\n");
    // Well formed, but names no picture the art knows how to draw.
    folder.write("zombie.txt", "sheet frames/a.plist frames/a.png\nframe frames/a.plist enemy_zz_walk_side_00.png 10x10\n");
    folder.write("taunt.txt", "picture text/abuse_09.png 20x20\n");
    folder.write("sound.txt", "sound sound/unknown.mp3 -12dB\n");
    std::string arguments = GetParam().arguments;
    const std::string placeholder = "TMP";
    for (std::size_t at; (at = arguments.find(placeholder)) != std::string::npos;) arguments.replace(at, placeholder.size(), folder.path());
    const RunResult result = runGenerator(arguments);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find(GetParam().expectedMessage), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorBadInputTest,
    testing::Values(BadRun{"--manifest TMP/none.txt --source TMP --out TMP/out", "cannot read manifest"},
                    BadRun{"--manifest TMP/bad.txt --source TMP --out TMP/out", "manifest line 1"},
                    BadRun{"--manifest TMP/bad.txt --out TMP/out", "are required"},
                    BadRun{"--manifest", "missing value"},
                    BadRun{"--colour red", "unknown option"},
                    BadRun{"--manifest TMP/zombie.txt --source TMP --out TMP/out", "enemy_zz_walk_side_00.png: expected a number"},
                    BadRun{"--manifest TMP/taunt.txt --source TMP --out TMP/out", "number 9 outside 1..7"},
                    BadRun{"--manifest TMP/sound.txt --source TMP --out TMP/out", "no sound recipe"}));
