/*
 * Checks how FileUtils turns names into paths, reads files as raw bytes and chooses between a
 * packaged file and a copy in the override folder. Most tests work on the shared instance, so the
 * fixture saves its content root and override folder, points the root into a temporary folder and
 * puts both back afterwards.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "engine/resources/FileUtils.h"

namespace {

using eng::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedRoot = files().contentRoot();
        m_savedOverride = files().overrideFolder();
        // The root is a subfolder, so tests can place "sdcard" and "cwd" beside it, where a lookup
        // through the root cannot find them.
        files().setContentRoot(folder.pathOf("content"));
    }
    void TearDown() override {
        files().setContentRoot(m_savedRoot);
        files().setOverrideFolder(m_savedOverride);
    }
    static FileUtils& files() { return FileUtils::instance(); }

    TempFolder folder;

private:
    std::string m_savedRoot;
    std::string m_savedOverride;
};

TEST_F(FileUtilsTest, FullPathJoinsRelativeNamesToTheRoot) {
    struct Case {
        const char* root;
        const char* name;
        const char* expected;
    };
    // A root that ends in a slash gets no second one, and an absolute name ignores the root. With
    // an empty root the name stays relative: joining with a slash would turn "str.plist" into
    // "/str.plist".
    const Case cases[] = {
        {"/data/content", "misc/Weapon.xml", "/data/content/misc/Weapon.xml"},
        {"/data/content/", "misc/Weapon.xml", "/data/content/misc/Weapon.xml"},
        {"/data/content", "/sdcard/misc/Weapon.xml", "/sdcard/misc/Weapon.xml"},
        {"", "str.plist", "str.plist"},
        {".", "str.plist", "./str.plist"},
    };
    for (const Case& c : cases) {
        files().setContentRoot(c.root);
        EXPECT_EQ(files().fullPath(c.name), c.expected) << "root " << c.root << ", name " << c.name;
    }
}

TEST_F(FileUtilsTest, ExistsOnlyForRegularFiles) {
    folder.write("content/misc/Bullet.xml", "<Bullets/>");
    EXPECT_TRUE(files().exists("misc/Bullet.xml"));
    EXPECT_TRUE(files().exists(folder.pathOf("content/misc/Bullet.xml")));
    EXPECT_FALSE(files().exists("misc/Enemy.xml"));
    // A folder is no file, and the empty name below must not pass by resolving to the root folder
    // itself.
    EXPECT_FALSE(files().exists("misc"));
    EXPECT_FALSE(files().exists(""));
}

TEST_F(FileUtilsTest, ReadFileReturnsEveryByte) {
    // The length is given because the literal holds a NUL after "head"; without it the string
    // would end after 4 of its 13 bytes.
    const std::string bytes("head\0\xff\x01 tail\n", 13);
    folder.write("content/blob.bin", bytes);
    EXPECT_EQ(files().readFile("blob.bin"), bytes);
    folder.write("content/empty.txt", "");
    // An empty file gives an empty string, which is not the same as the missing value a failed
    // read gives.
    EXPECT_EQ(files().readFile("empty.txt"), std::string());
}

TEST_F(FileUtilsTest, ReadFileGivesNothingForWhatIsNoFile) {
    folder.write("content/misc/Bullet.xml", "x");
    // The last name treats an existing file as a folder.
    for (const char* name : {"missing.xml", "misc", "", "misc/Bullet.xml/inner"}) {
        EXPECT_FALSE(files().readFile(name).has_value()) << name;
    }
}

TEST_F(FileUtilsTest, OverrideFolderDefaultsToSdcardAndKeepsATrailingSlash) {
    // A new object shows the default whatever the shared instance has been set to.
    EXPECT_EQ(FileUtils().overrideFolder(), "/sdcard/");
    files().setOverrideFolder("/tmp/player");
    EXPECT_EQ(files().overrideFolder(), "/tmp/player/");
    files().setOverrideFolder("/tmp/player/");
    EXPECT_EQ(files().overrideFolder(), "/tmp/player/");
}

TEST_F(FileUtilsTest, OverrideCopyIsPreferredWhileItExists) {
    const std::string packaged = folder.write("content/misc/Weapon.xml", "packaged");
    files().setOverrideFolder(folder.pathOf("sdcard"));
    // The override folder is set but holds no copy yet, so the packaged file is chosen.
    EXPECT_EQ(files().pathPreferringOverride("misc/Weapon.xml"), packaged);

    const std::string dropped = folder.write("sdcard/misc/Weapon.xml", "player's");
    EXPECT_EQ(files().pathPreferringOverride("misc/Weapon.xml"), dropped);
    EXPECT_EQ(FileUtils::readBytes(files().pathPreferringOverride("misc/Weapon.xml")), "player's");

    std::filesystem::remove(dropped);
    // The choice is made again on each call: once the copy is deleted, the packaged file is back
    // without any reset.
    EXPECT_EQ(files().pathPreferringOverride("misc/Weapon.xml"), packaged);
}

TEST_F(FileUtilsTest, EmptyOverrideFolderTurnsTheOverrideOff) {
    // A bare name would otherwise resolve against the working folder.
    const std::string packaged = folder.write("content/Weapon.xml", "packaged");
    folder.write("cwd/Weapon.xml", "stray");
    const std::filesystem::path savedCwd = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is changed only around the call and
    // restored before the check.
    std::filesystem::current_path(folder.pathOf("cwd"));
    files().setOverrideFolder("");
    const std::string chosen = files().pathPreferringOverride("Weapon.xml");
    std::filesystem::current_path(savedCwd);
    EXPECT_EQ(chosen, packaged);
}

}  // namespace
