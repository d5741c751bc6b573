/*
 * Checks what the settings store keeps on disk through reopening, kills, cut-off journals, damaged
 * files, locks and missing write permission. Many tests write through one UserDefaults, flush or
 * close it, then open the same file again and read. A store has to be closed before the same path
 * is opened again, which is why several writers sit in a block of their own. Log lines land in the
 * fixture's logged list, and since a forked child has its own copy of that list, child processes
 * report by signal or exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <chrono>

#include "tests/support/TempFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefaults.h"

namespace {

namespace fs = std::filesystem;
using eng::UserDefaults;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeWhole(const fs::path& path, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before the caller opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The sink captures this, so it must be taken out before the fixture is destroyed.
    void TearDown() override { eng::setLogSink(nullptr); }

    // Runs `work` in a child process that then kills itself with SIGKILL, as
    // a crash or the system's task killer would.
    void runAndKill(const std::function<void(UserDefaults&)>& work) {
        // The child opens its own store, because an SQLite connection must not be carried over a
        // fork. It leaves by signal or _exit, so neither the store's destructor nor the test
        // framework's shutdown runs in it: what work did not flush is still pending when it dies.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefaults store;
            if (!store.open(path)) _exit(2);
            work(store);
            kill(getpid(), SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Exit codes 2 and 3 mean that the open failed or that the process outlived its own kill;
        // either way the test would prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    // The read-only test's child runs as nobody, who must reach the store.
    TempFolder temp{TempFolder::Reach::Everyone};
    // Members are initialised in the order they are declared, so temp has to stay above folder and
    // path.
    const fs::path folder = temp.path();
    const std::string path = temp.pathOf("settings.db");
    std::vector<std::string> logged;
};

TEST_F(UserDefaultsTest, TimeStampsKeepAllSixtyFourBitsAndOldIntsReadBack) {
    {
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        store.setInt("old", 2000000000);
        // Past INT_MAX, 2147483647. Cut to 32 bits it would read back as -192522496, which the
        // getInt check below rules out.
        store.setInt64("late", 4102444800);  // 2100-01-01
        store.setInt64("edge", INT64_MIN);
        store.flush();
    }
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt64("old", -1), 2000000000);
    EXPECT_EQ(store.getInt64("late", -1), 4102444800);
    EXPECT_EQ(store.getInt64("edge", -1), INT64_MIN);
    EXPECT_EQ(store.getInt("late", -1), -1) << "too wide for an int: the fallback, never a wrapped value";
    EXPECT_EQ(store.getInt64("absent", -1), -1);
    EXPECT_EQ(store.allValues().at("late"), "4102444800");
}

struct TextCase {
    std::string key;
    std::string value;
};

TEST_F(UserDefaultsTest, KeysAndValuesWithQuotesAndSqlRoundTrip) {
    // The keys and values hold text that would break or change a statement assembled by pasting
    // strings together. The pair with zero bytes passes its lengths, 10 and 3, because a plain
    // literal would end at the first zero.
    const std::vector<TextCase> cases = {
        {"plain", "value"},
        {"it's", "O'Brien"},
        {"say \"hi\"", "\"quoted\""},
        {"x'); DROP TABLE settings; --", "'; DELETE FROM settings; --"},
        {"%s %d ?1 :name", "?2"},
        {"金币", "购买成功"},
        {"", "empty key"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    };
    {
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        for (const auto& c : cases) store.setString(c.key, c.value);
        store.setInt("golden", 10000);
        store.flush();
    }
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    for (const auto& c : cases) EXPECT_EQ(store.getString(c.key, "absent"), c.value) << c.key;
    EXPECT_EQ(store.getInt("golden"), 10000);
    EXPECT_EQ(store.allValues().size(), cases.size() + 1);
}

TEST_F(UserDefaultsTest, EachTypeRoundTripsAndOtherTypesGiveTheFallback) {
    UserDefaults store;
    ASSERT_TRUE(store.open(UserDefaults::kInMemory));
    store.setBool("flag", true);
    store.setInt("low", INT_MIN);
    store.setInt("high", INT_MAX);
    store.setString("name", "wall");

    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("low"), INT_MIN);
    EXPECT_EQ(store.getInt("high"), INT_MAX);
    EXPECT_EQ(store.getString("name"), "wall");

    // The getter must fit the stored type here: the bool is not turned into 1, nor INT_MAX into
    // text.
    EXPECT_EQ(store.getInt("flag", -7), -7);
    EXPECT_EQ(store.getString("high", "fb"), "fb");
    EXPECT_FALSE(store.getBool("name", false));
    EXPECT_TRUE(store.getBool("absent", true));
    EXPECT_EQ(store.getInt("absent", -1), -1);

    // Writing another type replaces the key's type.
    store.setInt("name", 3);
    EXPECT_EQ(store.getInt("name"), 3);
    EXPECT_EQ(store.getString("name", "gone"), "gone");

    const std::map<std::string, std::string> expected = {
        {"flag", "true"}, {"low", std::to_string(INT_MIN)}, {"high", std::to_string(INT_MAX)}, {"name", "3"}};
    EXPECT_EQ(store.allValues(), expected);
    EXPECT_EQ(store.writeCount(), 5u);
    EXPECT_FALSE(fs::exists(UserDefaults::kInMemory));
}

TEST_F(UserDefaultsTest, FlushedValuesSurviveAKillRightAfterTheFlush) {
    runAndKill([](UserDefaults& store) {
        store.setInt("golden", 12345);
        store.setBool("music_enabled", false);
        store.setString("note", "kept");
        store.flush();
    });
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("golden"), 12345);
    EXPECT_FALSE(store.getBool("music_enabled", true));
    EXPECT_EQ(store.getString("note"), "kept");
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(UserDefaultsTest, UnflushedValuesAreLostButTheStoreStillOpens) {
    runAndKill([](UserDefaults& store) {
        store.setInt("golden", 100);
        store.flush();
        // These two writes follow the flush and are still pending at the kill, so golden must come
        // back as 100 and late not at all.
        store.setInt("golden", 999);
        store.setInt("late", 1);
    });
    {
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("golden"), 100);
        EXPECT_EQ(store.getInt("late", -1), -1);
        store.setInt("late", 2);
        store.flush();
    }
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("late"), 2);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// A power cut keeps what had reached the disk: the store file as of its
// last checkpoint and a first part of the write-ahead journal, or the
// journal with a hole where a page the system had not yet written out is
// missing. Every such disk must open as the store was at one whole commit,
// never a later one than the part of the journal it holds.
TEST_F(UserDefaultsTest, APowerCutLeavesTheStoreAsItWasAtAWholeEarlierCommit) {
    constexpr int kCommits = 30;
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    for (int i = 1; i <= kCommits; ++i) {
        // Gold and the commit's number are written apart, with a value long
        // enough to spread each commit over several journal pages between them.
        store.setInt("golden", 1000 + i);
        store.setString("history" + std::to_string(i % 5), std::string(6000, static_cast<char>('a' + i % 26)));
        store.setInt("commit", i);
        store.flush();
    }
    // The store stays open: nothing has been checkpointed into the file.
    const std::string file = readWhole(path);
    const std::string journal = readWhole(path + "-wal");
    constexpr std::size_t kHeader = 32;
    // The write-ahead log has a 32-byte header, then frames of a 24-byte header and one page; the
    // cut points and the hole rely on the page size being 4096.
    constexpr std::size_t kFrame = 24 + 4096;
    ASSERT_GE(journal.size(), kHeader + 3 * kCommits * kFrame) << "each commit should take several pages";

    struct Disk {
        std::string name;
        std::string journal;
    };
    std::vector<Disk> disks;
    std::vector<std::size_t> cuts;
    // The stride of 29840 bytes is seven frames and 1000 bytes, so the cuts drift through the
    // frames instead of falling on their borders. A cut at 29840 keeps 7 whole frames and part of
    // the eighth. The extra cut one byte before the end spoils just the last frame.
    for (std::size_t cut = 0; cut < journal.size(); cut += kFrame * 7 + 1000) cuts.push_back(cut);
    cuts.push_back(journal.size() - 1);
    for (const std::size_t cut : cuts) {
        disks.push_back({"journal cut at " + std::to_string(cut), journal.substr(0, cut)});
    }
    disks.push_back({"whole journal", journal});
    std::string holed = journal;
    // The integer divisions pick the start of a middle frame: with 90 frames it is frame 45, at 32
    // + 45 * 4120 = 185432. Blanking the whole frame makes it invalid, and SQLite stops replaying
    // the journal at the first frame that fails its checks.
    const std::size_t hole = kHeader + (journal.size() - kHeader) / kFrame / 2 * kFrame;
    std::fill(holed.begin() + static_cast<std::ptrdiff_t>(hole), holed.begin() + static_cast<std::ptrdiff_t>(hole + kFrame), '\0');
    disks.push_back({"a page missing in the middle", holed});

    // Carried from cut to cut, which come in growing length, so the commit found may stay or rise
    // but not fall.
    int earlierCommit = 0;
    for (const Disk& disk : disks) {
        SCOPED_TRACE(disk.name);
        // Each disk gets its own folder with just the file and its journal, as a restart would
        // find them, apart from the store that is still open.
        const TempFolder after;
        const std::string copy = after.write("settings.db", file);
        after.write("settings.db-wal", disk.journal);
        UserDefaults restarted;
        ASSERT_TRUE(restarted.open(copy));
        EXPECT_TRUE(restarted.problem().empty()) << restarted.problem();
        const int commit = restarted.getInt("commit", 0);
        // The fallbacks 0 and 1000 make this hold for an empty store too, as after a cut at 0. A
        // commit replayed in part could give golden a newer number than commit.
        EXPECT_EQ(restarted.getInt("golden", 1000), 1000 + commit) << "a commit came back in part";
        if (disk.name == "whole journal") {
            EXPECT_EQ(commit, kCommits);
        } else if (disk.name == "a page missing in the middle") {
            EXPECT_GT(commit, 0);
            EXPECT_LT(commit, kCommits) << "commits after the hole cannot be trusted";
        } else {
            EXPECT_GE(commit, earlierCommit) << "a longer journal gave back an earlier commit";
            earlierCommit = commit;
        }
    }
    EXPECT_EQ(earlierCommit, kCommits - 1) << "a journal one byte short loses its last commit alone";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(UserDefaultsTest, CloseKeepsPendingWrites) {
    {
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        // No flush: leaving the block destroys the store, and that alone must write the value.
        store.setInt("golden", 7);
    }
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("golden"), 7);
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

void makeForeignTable(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (a, b)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Our three columns and one more that every write of ours leaves empty.
void makeTableWithAnotherLayout(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // owner is NOT NULL without a default, so an insert that omits it prepares well but fails when
    // it runs. A check that only prepared statements would accept this table.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, "
                           "owner TEXT NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void makeDamagedPages(const std::string& path) {
    {
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        // Some 20000 bytes of values spread the table over several pages. The store closes at the
        // end of the block, so readWhole then finds them in the main file and not in the journal.
        for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    // Keep the 100-byte header, scribble over the pages.
    std::string bytes = readWhole(path);
    ASSERT_GT(bytes.size(), 4096u);
    // The untouched header still passes for SQLite's, so the damage shows only once the pages are
    // read.
    for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    writeWhole(path, bytes);
}

TEST_F(UserDefaultsTest, AnInvalidFileIsKeptAsideAndAFreshStoreStarts) {
    const std::vector<DamageCase> cases = {
        {"text", [](const std::string& p) { writeWhole(p, "this is a settings file, honest: golden=99999999\n"); }},
        {"zeros", [](const std::string& p) { writeWhole(p, std::string(8192, '\0') + "x"); }},
        {"damaged pages", makeDamagedPages},
        {"foreign table", makeForeignTable},
        {"table that takes our statements but not our writes", makeTableWithAnotherLayout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        logged.clear();
        c.make(path);
        // Taken before the open, which moves the file away and puts a new one in its place.
        const std::string original = readWhole(path);

        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readWhole(aside[0]), original);
        ASSERT_FALSE(logged.empty());
        const std::string& line = logged.back();
        // The space matters: the aside file's name starts with the same path, followed by
        // .corrupt-, so without it the aside name alone would satisfy this check.
        EXPECT_NE(line.find(path + " "), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

        EXPECT_EQ(store.getInt("golden", 10000), 10000);
        store.setInt("golden", 5);
        store.flush();
        store.close();
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("golden"), 5);
    }
}

TEST_F(UserDefaultsTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    for (const char* text : {"first broken file", "second broken file"}) {
        writeWhole(path, std::string(text) + std::string(600, '#'));
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
    }
    std::set<std::string> kept;
    // The texts are told apart by 17 characters, which is all of the first and the second less its
    // last letter.
    for (const auto& file : asideFiles()) kept.insert(readWhole(file).substr(0, 17));
    EXPECT_EQ(kept, (std::set<std::string>{"first broken file", "second broken fil"}));
}

TEST_F(UserDefaultsTest, AStoreThatCannotOpenLogsAndGivesFallbacks) {
    fs::create_directories(path);  // a folder where the file should be
    UserDefaults store;
    EXPECT_FALSE(store.open(path));
    EXPECT_FALSE(store.isOpen());
    // The folder must still be there: unlike a damaged file, it is not set aside.
    EXPECT_TRUE(fs::is_directory(path));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find(path), std::string::npos);

    logged.clear();
    store.setInt("golden", 1);
    store.flush();
    EXPECT_EQ(store.getInt("golden", 42), 42);
    EXPECT_TRUE(store.allValues().empty());
    // Of the four calls only setInt logs, and its line names the key that was lost.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("golden"), std::string::npos);
}

TEST_F(UserDefaultsTest, ASecondStoreOnTheSameFileIsRefusedUntilTheFirstCloses) {
    UserDefaults first;
    ASSERT_TRUE(first.open(path));
    first.setInt("golden", 300);
    first.flush();

    UserDefaults second;
    EXPECT_FALSE(second.open(path));
    EXPECT_FALSE(second.isOpen());
    EXPECT_NE(second.problem().find("the data folder " + folder.string() + " is in use"), std::string::npos)
        << second.problem();
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("in use"), std::string::npos) << logged.back();

    // The refused store can be used again once the lock is free; a good open also clears its
    // problem text.
    first.close();
    ASSERT_TRUE(second.open(path));
    EXPECT_TRUE(second.problem().empty());
    EXPECT_EQ(second.getInt("golden"), 300);
}

// A kill drops the lock with the process: the next start opens at once.
TEST_F(UserDefaultsTest, AKilledInstanceLeavesNoLockBehind) {
    runAndKill([](UserDefaults& store) {
        store.setInt("golden", 1);
        store.flush();
    });
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("golden"), 1);
}

// Another program (a backup, an editor) holding the file's write lock for
// a moment: the store's write waits for it instead of failing.
TEST_F(UserDefaultsTest, AWriteWaitsForAnotherProgramsShortLock) {
    UserDefaults store;
    ASSERT_TRUE(store.open(path));
    store.setInt("golden", 1);
    store.flush();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The lock is taken on this thread before the holder starts, so the write below is sure to
    // meet it. The 300 ms must stay shorter than the time the store is willing to wait.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    store.setInt("golden", 2);
    store.flush();
    holder.join();
    sqlite3_close(other);
    EXPECT_EQ(store.lostWrites(), 0u);
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("golden"), 2);
}

TEST_F(UserDefaultsTest, WritesThatAreNotKeptAreCounted) {
    UserDefaults store;
    store.setInt("golden", 1);  // never opened
    EXPECT_EQ(store.lostWrites(), 1u);
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.lostWrites(), 0u);
    store.setInt("golden", 2);
    store.flush();
    EXPECT_EQ(store.lostWrites(), 0u);
    EXPECT_TRUE(store.keepsWrites());
}

// Run as a user who may not write the file or its folder (root writes
// anything, so a root test drops to nobody in a child process). The store
// opens for reading, says once why nothing will be kept, and counts what
// it was asked to keep.
TEST_F(UserDefaultsTest, AReadOnlyStoreIsReadSaidOnceAndItsWritesCounted) {
    {
        UserDefaults store;
        ASSERT_TRUE(store.open(path));
        store.setInt("golden", 4321);
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder, the store cannot create journal or lock files next
    // to the database either.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        UserDefaults store;
        if (!store.open(path)) _exit(11);
        if (store.getInt("golden") != 4321) _exit(12);
        const std::size_t linesAtOpen = logged.size();
        if (linesAtOpen == 0 || logged.back().find("read-only; settings will not be kept") == std::string::npos) _exit(13);
        if (store.keepsWrites() || store.problem().find("read-only") == std::string::npos) _exit(14);
        store.setInt("golden", 1);
        store.setBool("music_enabled", false);
        store.flush();
        if (store.lostWrites() != 2 || logged.size() != linesAtOpen) _exit(15);
        // A write that is not kept must not show up in reads either: the old value stays.
        if (store.getInt("golden") != 4321) _exit(16);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Restored before the checks that could end the test early, so that the temporary folder can
    // be emptied.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the _exit codes in the child";
}

TEST_F(UserDefaultsTest, OpenCreatesMissingFolders) {
    const std::string nested = (folder / "a" / "b" / "settings.db").string();
    UserDefaults store;
    ASSERT_TRUE(store.open(nested));
    store.setBool("x", true);
    store.flush();
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(store.path(), nested);
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string because the buffer getenv returns may change with the setenv that
        // follows.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

struct PathCase {
    const char* xdg;
    const char* dataDir;
    const char* expected;
};

TEST(UserDefaultsPath, DefaultPathFollowsXdgAndTheDataDirOverride) {
    // A relative XDG path is passed over for the one under HOME. A data folder given by the caller
    // wins over both and takes the file directly, without a subfolder.
    const std::vector<PathCase> cases = {
        {"/xdg/data", "", "/xdg/data/lastwall/settings.db"},
        {nullptr, "", "/home/player/.local/share/lastwall/settings.db"},
        {"", "", "/home/player/.local/share/lastwall/settings.db"},
        {"relative/data", "", "/home/player/.local/share/lastwall/settings.db"},
        {"/xdg/data", "/opt/saves", "/opt/saves/settings.db"},
    };
    const ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(UserDefaults::defaultPath(c.dataDir), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
