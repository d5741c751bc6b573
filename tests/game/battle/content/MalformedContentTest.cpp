/*
 * Feeds damaged, truncated and oversized bytes to the content readers and checks that what they
 * leave behind is still sound. The rows of kReaders drive one parameterised fixture: each of its
 * tests loads or builds bytes for the current row and passes them to expectSound(), which hands
 * them to ContentReaderHarness::feed() and fails if any problem comes back. The last test stands
 * apart: it calls the bullet parser directly and compares whole records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "tests/support/ContentReaderHarness.h"
#include "tests/support/ContentFixture.h"

namespace {

using ContentReaderHarness::Reader;

struct ReaderCase {
    Reader reader;
    const char* corpus;  // folder under fuzz_corpus
    const char* shipped;  // a packaged file of the kind
    const char* list;  // list and item element, for generated files
    const char* item;
};

const ReaderCase kReaders[] = {
    {Reader::Bullets, "bullets", "misc/Bullet.xml", "Bullets", "Bullet"},
    {Reader::Weapons, "weapons", "misc/Weapon.xml", "Weapons", "Weapon"},
    {Reader::Enemys, "enemys", "misc/Enemy.xml", "Enemys", "Enemy"},
    {Reader::Corners, "corners", "misc/corners_01_01.xml", "Corners", "Corner"},
    {Reader::Routes, "routes", "misc/routes_01_01.xml", "Routes", "Route"},
    {Reader::Waves, "waves", "misc/waves_01_01.xml", "Waves", "Wave"},
};

// GoogleTest finds this function by argument-dependent lookup and prints a parameter with it, in
// place of a dump of the struct's bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.corpus; }

std::string describe(const ContentReaderHarness::Problems& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "; ";
    return text;
}

class MalformedContentTest : public ContentFixture, public ::testing::WithParamInterface<ReaderCase> {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Built-in tables: the temporary content folder has no files.
        Bullet::initAllBullets();
        Enemy::initAllEnemys();
        Weapon::initAllWeapons();
    }
    // An unreadable file is recorded as a failure and gives an empty string, so callers carry on
    // without a value check but must cope with zero bytes.
    static std::string shipped() {
        const auto bytes = eng::FileUtils::readBytes(LASTWALL_SOURCE_DIR "/content/" + std::string(GetParam().shipped));
        EXPECT_TRUE(bytes.has_value()) << GetParam().shipped;
        return bytes.value_or("");
    }
    // The text in what names the input in the failure message, since the bytes themselves are not
    // printed.
    static void expectSound(const std::string& bytes, const std::string& what) {
        const ContentReaderHarness::Problems problems = ContentReaderHarness::feed(GetParam().reader, bytes);
        EXPECT_TRUE(problems.empty()) << what << ": " << describe(problems);
    }
};

TEST_P(MalformedContentTest, EveryCorpusFileLeavesTheTablesSound) {
    const std::filesystem::path folder = std::filesystem::path(LASTWALL_TEST_DATA_DIR) / "fuzz_corpus" / GetParam().corpus;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto bytes = eng::FileUtils::readBytes(entry.path().string());
        ASSERT_TRUE(bytes.has_value()) << entry.path();
        expectSound(*bytes, entry.path().filename().string());
        ++files;
    }
    // Without a minimum, an empty corpus folder would pass with nothing tried.
    EXPECT_GE(files, 10) << folder;
}

TEST_P(MalformedContentTest, EveryTruncationOfAShippedFileIsReadSafely) {
    const std::string whole = shipped();
    // Lengths run from 0 to one less than the file's size, so the empty input is tried and the
    // complete file is not.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        expectSound(whole.substr(0, length), "first " + std::to_string(length) + " bytes");
        // Stops at the first bad length; neighbouring lengths would probably fail the same way and
        // flood the log.
        if (HasFailure()) return;
    }
}

TEST_P(MalformedContentTest, FlippedBytesInAShippedFileAreReadSafely) {
    const std::string whole = shipped();
    // The fixed seed and the sequence the standard lays down for mt19937 give the same bytes on
    // each run, so a failing round can be repeated by its number.
    std::mt19937 random(20261223);
    // The HasFailure() test also covers an unreadable file: shipped() has then failed already, and
    // the loop ends before random() % 0 is reached.
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        std::string bytes = whole;
        // Rounds cycle through 1 to 8 replacements: round 0 makes 1, round 7 makes 8 and round 8
        // makes 1 again. A position can be drawn twice or get its old value back, so fewer bytes
        // may really change.
        for (int flips = 0; flips < 1 + round % 8; ++flips) {
            bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        }
        expectSound(bytes, "round " + std::to_string(round));
    }
}

TEST_P(MalformedContentTest, DeepNestingAndHugeTextsAreReadSafely) {
    const ReaderCase& reader = GetParam();
    // The nesting is well formed, with 100000 open elements inside one item, so a reader that
    // recursed once per level would risk running out of stack.
    std::string deep = std::string("<") + reader.list + "><" + reader.item + ">";
    constexpr int kDepth = 100000;
    for (int i = 0; i < kDepth; ++i) deep += "<a>";
    for (int i = 0; i < kDepth; ++i) deep += "</a>";
    deep += std::string("</") + reader.item + "></" + reader.list + ">";
    expectSound(deep, "deep nesting");

    // Type holds 8 << 20 = 8388608 digits, far beyond the range of int, and Id has 4194304 spaces
    // before its 1.
    const std::string huge = std::string("<") + reader.list + "><" + reader.item + "><Type>" +
                             std::string(8 << 20, '7') + "</Type><Id>" + std::string(4 << 20, ' ') + "1</Id></" +
                             reader.item + "></" + reader.list + ">";
    expectSound(huge, "huge text");
    expectSound(std::string(1 << 20, '<'), "a megabyte of '<'");
}

INSTANTIATE_TEST_SUITE_P(Readers, MalformedContentTest, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) {
                             // This becomes the end of the test name, so each corpus name must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.corpus);
                         });

// The stronger promise of the tables: a truncated file leaves each record
// either built in or exactly as the whole file sets it.
TEST_F(ContentFixture, ATruncatedBulletFileCommitsOnlyWholeItems) {
    Bullet::initAllBullets();
    // The table is static and parsing overwrites it, so both reference states have to be copied
    // out.
    Bullet builtIn[Bullet::kCount];
    std::copy(std::begin(Bullet::s_bullets), std::end(Bullet::s_bullets), builtIn);
    const auto whole = eng::FileUtils::readBytes(LASTWALL_SOURCE_DIR "/content/misc/Bullet.xml");
    ASSERT_TRUE(whole.has_value());
    BulletConfigParser().parse(whole->data(), whole->size());
    Bullet full[Bullet::kCount];
    std::copy(std::begin(Bullet::s_bullets), std::end(Bullet::s_bullets), full);

    for (std::size_t length = 0; length < whole->size(); length += 7) {
        // Each length starts from the built-in records again. Otherwise records set by an earlier
        // pass would stay, and a half-written item could go unseen on top of the same values.
        std::copy(std::begin(builtIn), std::end(builtIn), Bullet::s_bullets);
        BulletConfigParser().parse(whole->data(), length);
        for (int i = 0; i < Bullet::kCount; ++i) {
            const Bullet& b = Bullet::s_bullets[i];
            // A record that mixes new fields with built-in ones equals neither copy and fails
            // here.
            ASSERT_TRUE(b == builtIn[i] || b == full[i]) << "bullet " << i << " after " << length << " bytes";
        }
    }
}

}  // namespace
