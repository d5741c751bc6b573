#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace {

namespace fs = std::filesystem;

class DesktopProgramTest : public ::testing::Test {
protected:
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// No display at all, a display server that is not there, or SDL told to
// draw nowhere: the window would run unseen, so the program says so in one
// line, with nothing of the libraries SDL tried before it, and stops at
// once (the timeout only guards against it running on).
TEST_F(DesktopProgramTest, WithoutAUsableDisplayItRefusesAndPointsToHeadless) {
    const std::vector<std::vector<std::string>> launchers = {
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "timeout", "20"},
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "XDG_RUNTIME_DIR", "timeout",
         "20"},
        {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=:97", "timeout", "20"},
        {"env", "SDL_VIDEODRIVER=dummy", "timeout", "20"},
        {"env", "SDL_VIDEODRIVER=offscreen", "timeout", "20"},
    };
    for (const std::vector<std::string>& launcher : launchers) {
        const GameRun run = runner.run({"--content", LASTWALL_CONTENT_DIR, "--data-dir", (runner.folder() / "data").string()},
                                       {}, launcher);
        EXPECT_EQ(run.exitCode, 1) << launcher[1] << ": " << run.errors;
        EXPECT_EQ(run.errors.rfind("lastwall: no display", 0), 0u) << launcher[1] << ": " << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find("(try --headless)"), std::string::npos) << run.errors;
    }
}

// `make play` with a display variable that leads nowhere plays the
// headless demo instead.
TEST_F(DesktopProgramTest, ThePlayScriptTakesItsHeadlessPathWhenTheDisplayIsUnusable) {
    const fs::path buildDir = fs::path(LASTWALL_PROGRAM).parent_path().parent_path();
    const fs::path shots = buildDir / "play-screenshots";
    fs::remove_all(shots);
    const std::string output = (runner.folder() / "play.txt").string();
    const std::string command = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97 timeout 120 '" LASTWALL_SOURCE_DIR
                                "/scripts/play' '" + buildDir.string() + "' > '" + output + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    for (const char* shot : {"splash.png", "loading.png", "main_menu.png"}) {
        EXPECT_TRUE(fs::exists(shots / shot)) << shot;
    }
}

}  // namespace
