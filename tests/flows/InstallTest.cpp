/*
 * Installs the finished build under a scratch prefix and checks the result from outside: which
 * files arrive and what they hold, that the program lost its debug sections, and that it plays
 * from its new place. SetUp repeats the installation for each test, so no test sees what another
 * left in the prefix.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameRun.h"

namespace {

namespace fs = std::filesystem;

// What `make install` puts under a fresh prefix (`cmake --install --strip`),
// run from there as a player who installed the game would: no --content,
// its own data folder.
class InstallTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-made
    // prefix. The command's output goes to a log that is shown only when the command fails.
    // Streaming an fs::path adds double quotes by itself, which is why only the plain strings are
    // quoted by hand.
    void SetUp() override {
        const fs::path log = m_scratch.folder() / "install.log";
        std::ostringstream command;
        command << "'" << LASTWALL_CMAKE << "' --install '" << LASTWALL_BUILD_DIR << "' --prefix " << m_prefix
                << " --strip > " << log << " 2>&1";
        ASSERT_EQ(std::system(command.str().c_str()), 0) << readAll(log);
    }

    // Must stay declared before m_prefix, which is built from its folder: members are initialised
    // in order of declaration.
    GameRunner m_scratch{"install-scratch"};
    const fs::path m_prefix = m_scratch.folder() / "prefix";
};

TEST_F(InstallTest, PutsTheProgramItsContentMenuEntryIconAndManualUnderThePrefix) {
    const fs::path program = m_prefix / "bin" / "lastwall";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path content = m_prefix / "share" / "lastwall" / "content";
    for (const char* file : {"str.plist", "cfg.plist", "misc/Weapon.xml", "background/splash.jpg"}) {
        EXPECT_TRUE(fs::is_regular_file(content / file)) << file;
    }
    EXPECT_FALSE(fs::exists(content / ".stamps")) << "the generator's bookkeeping stays in the build";
    EXPECT_FALSE(fs::exists(content / ".generated"));

    const std::string entry = readAll(m_prefix / "share" / "applications" / "lastwall.desktop");
    // The line breaks on both sides demand the whole line, so an absolute path or an added
    // argument would fail. The bare name is looked up in the player's PATH.
    EXPECT_NE(entry.find("\nExec=lastwall\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=lastwall\n"), std::string::npos) << entry;

    const fs::path icon = m_prefix / "share" / "icons" / "hicolor" / "128x128" / "apps" / "lastwall.png";
    SDL_Surface* picture = IMG_Load(icon.c_str());
    ASSERT_NE(picture, nullptr) << icon << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, 128);
    EXPECT_EQ(picture->h, 128);
    SDL_FreeSurface(picture);

    const std::string manual = readAll(m_prefix / "share" / "man" / "man6" / "lastwall.6");
    EXPECT_EQ(manual.rfind(".TH LASTWALL 6", 0), 0u) << "a manual page of section 6 (games)";
}

// The section names stand in the file's own string table: a program built
// with line tables names .debug_line there, a stripped one does not.
TEST_F(InstallTest, TheInstalledProgramIsStrippedAndTheBuiltOneKeepsItsLineTables) {
    const std::string built = readAll(LASTWALL_PROGRAM);
    const std::string installed = readAll(m_prefix / "bin" / "lastwall");
    ASSERT_FALSE(installed.empty());
    EXPECT_NE(built.find(".debug_line"), std::string::npos) << "a crash in the build folder names its lines";
    EXPECT_EQ(installed.find(".debug_line"), std::string::npos);
    EXPECT_LT(installed.size(), built.size());
}

TEST_F(InstallTest, TheInstalledProgramFindsItsContentWithoutBeingTold) {
    // The second argument makes the runner start the installed copy. The command line below gives
    // no --content, so reaching the main menu depends on the program's own search.
    GameRunner installed("install-run", m_prefix / "bin" / "lastwall");
    const fs::path script = installed.folder() / "start.txt";
    const fs::path report = installed.folder() / "report.json";
    std::ofstream(script) << journey::kToMainMenu << journey::kTakeAward;
    const GameRun run = installed.run({"--headless", "--data-dir", (installed.folder() / "data").string(), "--script",
                                       script.string(), "--report", report.string()},
                                      report);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.report["screen"], 2) << "the main menu, with pictures and texts read from share/lastwall/content";
    EXPECT_EQ(run.report["settings"]["count"], "1") << "the day's award was taken";
}

}  // namespace
