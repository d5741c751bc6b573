#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folders the fixtures make for each test (CoreFixture, BattleRun,
// GameRunner) are named after the test; a parameterised test's name holds a
// "/", which once made a folder inside a folder and left the outer one
// behind in the temporary folder after every run.
class TestFolderNameTest : public ::testing::TestWithParam<int> {};

TEST_P(TestFolderNameTest, AParameterisedTestsFolderIsOneFolderThatGoesWhole) {
    const fs::path folder = TempFolder::forRunningTest("lastwall-folder-");
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::equivalent(folder.parent_path(), fs::temp_directory_path())) << folder;
    EXPECT_NE(folder.filename().string().find("AParameterisedTestsFolderIsOneFolderThatGoesWhole_"), std::string::npos)
        << folder;
    fs::remove_all(folder);
    EXPECT_FALSE(fs::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Runs, TestFolderNameTest, ::testing::Values(0, 1));

// A folder for a child process that drops to nobody: every folder on its
// path lets others in, whatever the temporary folder is.
TEST(TestFolderReachTest, AFolderForEveryoneLetsOthersInAllTheWayDown) {
    const TempFolder shared(TempFolder::Reach::Everyone);
    for (fs::path at = fs::canonical(shared.path());; at = at.parent_path()) {
        EXPECT_NE(fs::status(at).permissions() & fs::perms::others_exec, fs::perms::none) << at;
        if (at == at.root_path()) break;
    }
}

}  // namespace
