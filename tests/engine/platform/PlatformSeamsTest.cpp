// The engine reaches its platform through small services; these tests put
// services of their own in and check what the engine does with them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Director.h"
#include "engine/platform/SingleThreadWorkQueue.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/resources/SaxParser.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/PlatformServicesFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::Color4B;
using eng::Image;

constexpr Color4B kInk{255, 255, 255, 255};
// Differs from the ink only in alpha. Transparent paper is thus white, not the transparent black
// of a new image, and the two can be told apart.
constexpr Color4B kPaper{255, 255, 255, 0};

TEST(ImageTest, CopyingCutsOffWhatFallsOutsideAndReplacesWhatIsUnder) {
    struct Case {
        int x, y;
        std::vector<std::string> rows;  // '#' the copied 2 x 2 block, '.' the untouched 4 x 3 paper
    };
    // At (-1, 0) the block covers columns -1 and 0, so only its right half lands, in column 0 of
    // the first two rows. At (4, 0) and (-2, -2) it misses entirely, which must leave the target
    // unchanged.
    const Case cases[] = {
        {1, 1, {"....", ".##.", ".##."}},
        {-1, 0, {"#...", "#...", "...."}},
        {3, 2, {"....", "....", "...#"}},
        {0, -1, {"##..", "....", "...."}},
        {4, 0, {"....", "....", "...."}},
        {-2, -2, {"....", "....", "...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Image target(4, 3);
        // A colour found nowhere in the block, so any pixel written by mistake shows.
        target.fill({10, 20, 30, 40});
        Image block(2, 2);
        block.fill(kInk);
        block.setPixel(0, 0, {1, 2, 3, 0});  // see-through: copied, not blended
        target.copyFrom(block, c.x, c.y);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool copied = c.rows[y][x] == '#';
                // The see-through corner is expected only where the block's own (0, 0) lands
                // inside the target; at (-1, 0) it is cut off and the copied pixels are all ink.
                const Color4B expected = !copied ? Color4B{10, 20, 30, 40}
                                         : (x == c.x && y == c.y) ? Color4B{1, 2, 3, 0}
                                                                  : kInk;
                EXPECT_EQ(target.pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST(ImageTest, NewImagesAreTransparentBlackAndEmptyWithoutArea) {
    const Image image(3, 2);
    ASSERT_FALSE(image.empty());
    // Four bytes a pixel without padding: 3 * 4 = 12.
    EXPECT_EQ(image.stride(), 12u);
    EXPECT_EQ(image.pixel(2, 1), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(image.pixel(3, 0), (Color4B{0, 0, 0, 0})) << "outside";
    // A zero or negative side makes an empty image rather than an error.
    for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-1, 5}}) {
        EXPECT_TRUE(Image(w, h).empty()) << w << " x " << h;
    }
    // Moving must empty the source as well as hand over the pixels, or the old object would still
    // claim a size it has no data for.
    Image moved = Image(5, 5);
    Image taken = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(taken.width(), 5);
}

// Answers every picture with a 3 x 2 image of one colour, and counts.
class CountingCodec : public eng::PictureCodec {
public:
    Image decode(const std::string&, eng::PictureFormat format, const std::string& path, std::string&) override {
        ++calls;
        lastPath = path;
        // Lets the single-thread tests prove where the decoding ran.
        lastThread = std::this_thread::get_id();
        lastFormat = format;
        Image image(3, 2);
        image.fill({9, 8, 7, 255});
        return image;
    }
    int calls = 0;
    std::string lastPath;
    std::thread::id lastThread;
    // Starts at a format the tests do not use, so finding Png later shows that the codec was
    // really told.
    eng::PictureFormat lastFormat = eng::PictureFormat::Jpeg;
};

// Builds only the start of a PNG, with no pixel data: enough for the format and size to be read,
// while the counting codec supplies the pixels.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first one.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (uint32_t side : {width, height}) {
        // Writes each side as four bytes, highest first: 20000 is 0x4E20 and becomes 00 00 4E 20.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

class PictureSeamTest : public PlatformServicesTest {
protected:
    void SetUp() override {
        codec = std::make_shared<CountingCodec>();
        eng::Platform::install({.pictures = codec});
        folder.becomeContentRoot();
    }
    // Empties the shared cache first and the pool after it, so textures made by the counting codec
    // do not turn up in later tests.
    void TearDown() override {
        eng::TextureCache::instance().removeAllTextures();
        eng::AutoreleasePool::instance().drain();
    }

    std::shared_ptr<CountingCodec> codec;
    TempFolder folder;
};

TEST_F(PictureSeamTest, TheCacheDecodesThroughTheInstalledCodecAfterTheSizeCheck) {
    folder.write("fine.png", pngHeader(3, 2));
    // The width alone is over the limit. The refusal rests on the header, so the codec's count
    // must stay at one.
    folder.write("huge.png", pngHeader(20000, 2));
    eng::Texture2D* texture = eng::TextureCache::instance().addImage("fine.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(codec->calls, 1);
    EXPECT_EQ(codec->lastPath, folder.pathOf("fine.png")) << "a host that decoded ahead finds it by path";
    EXPECT_EQ(codec->lastFormat, eng::PictureFormat::Png);
    // The last pixel of the 3 x 2 image, packed as red, green, blue, alpha: 9, 8, 7, 255.
    EXPECT_EQ(TempFolder::pixel(texture, 2, 1), 0x090807FFu);

    std::string error;
    EXPECT_TRUE(eng::PictureDecoder::decodeFile(folder.pathOf("huge.png"), &error).empty());
    EXPECT_NE(error.find("20000 x 2 pixels"), std::string::npos) << error;
    // A format that is not recognised is refused before the codec too, and gives an empty image.
    EXPECT_TRUE(eng::PictureDecoder::decode("GIF89a", &error).empty());
    EXPECT_EQ(codec->calls, 1) << "refused pictures never reach the codec";
}

// Loads asked for while the platform has no threads.
class SingleThreadedLoadTest : public PictureSeamTest {
protected:
    void SetUp() override {
        PictureSeamTest::SetUp();
        // Names only the queue. The codec installed by the base SetUp has to stay in place, since
        // these tests count its calls.
        eng::Platform::install(
            {.makeWorkQueue = [](unsigned) { return std::make_unique<eng::SingleThreadWorkQueue>(); }});
        // Drops the queue made with the build's services, if any.
        Director::instance().reset();
        // The reset above also drops the running scene, so a new one is needed before stepping.
        Director::instance().runWithScene(eng::Scene::create());
        for (const char* name : {"a.png", "b.png", "c.png"}) folder.write(name, pngHeader(3, 2));
    }
    void TearDown() override {
        // Goes first, because loads still waiting hold callbacks that capture this fixture.
        Director::instance().reset();
        PictureSeamTest::TearDown();
    }
    void askForAll() {
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            // The callback keeps the name's pointer, which stays valid because the names are
            // literals. It records the step during which the answer came.
            eng::TextureCache::instance().addImageAsync(name, [this, name](eng::Texture2D* texture) {
                done.push_back(std::string(name) + (texture ? " at " + std::to_string(steps) : " failed"));
            });
        }
    }
    void step() {
        // Counted before the loop runs, so answers given inside the first step read "at 1".
        ++steps;
        Director::instance().mainLoopStep(1.0f / 60.0f);
    }

    using Director = eng::Director;
    std::vector<std::string> done;
    int steps = 0;
};

TEST_F(SingleThreadedLoadTest, PicturesAreDecodedOnTheMainThreadOneAStepAndAnsweredTheStepAfter) {
    askForAll();
    EXPECT_EQ(codec->calls, 0) << "nothing runs inside the call";
    while (steps < 10 && done.size() < 3) step();
    // Step 1 decodes a, step 2 answers it and decodes b, and so on until c is answered in step 4.
    // The limit of ten steps above turns a lost answer into a failure instead of an endless loop.
    EXPECT_EQ(done, (std::vector<std::string>{"a.png at 2", "b.png at 3", "c.png at 4"}));
    EXPECT_EQ(codec->lastThread, std::this_thread::get_id());
}

TEST_F(SingleThreadedLoadTest, WaitingDecodesEverythingAtOnceAndAResetForgetsWhatWasAskedFor) {
    askForAll();
    // Runs the queued decoding right here, but the callbacks still wait for the main loop; the
    // next step then delivers all three together.
    eng::TextureCache::instance().waitForAsyncLoads();
    EXPECT_EQ(codec->calls, 3);
    EXPECT_TRUE(done.empty()) << "answers still come in a step";
    step();
    EXPECT_EQ(done, (std::vector<std::string>{"a.png at 1", "b.png at 1", "c.png at 1"}));

    // Without this the second round could be answered from the cache, and an unchanged decode
    // count would prove nothing about the reset.
    eng::TextureCache::instance().removeAllTextures();
    done.clear();
    askForAll();
    Director::instance().reset();
    Director::instance().runWithScene(eng::Scene::create());
    for (int i = 0; i < 5; ++i) step();
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(codec->calls, 3) << "the dropped pictures were never decoded";
}

// A monospaced font: every character 10 pixels wide, lines 12 apart and 14
// high, glyphs solid white blocks.
class BlockFont : public eng::Font {
public:
    // Two pixels less than the line height, so neighbouring lines overlap and a layout that
    // confuses the two measures gives different rows.
    int lineSkip() const override { return 12; }
    // Whole characters only: a width of 30 takes three, so "ab cd" fits as far as its space and
    // breaks there.
    int fittingCharacters(const std::string& text, int maxWidth) const override {
        return std::min(static_cast<int>(text.size()), maxWidth / 10);
    }
    Image renderLine(const std::string& text) const override {
        Image line(10 * static_cast<int>(text.size()), 14);
        line.fill(kInk);
        return line;
    }
};

class BlockFonts : public eng::FontProvider {
public:
    std::unique_ptr<eng::Font> open(const std::string& name, int pixelSize) override {
        // Noted on every request, so the list shows whether labels share an opened font.
        opened.push_back(name + "/" + std::to_string(pixelSize));
        return std::make_unique<BlockFont>();
    }
    std::vector<std::string> opened;
};

class TextSeamTest : public PlatformServicesTest {
protected:
    void SetUp() override {
        fonts = std::make_shared<BlockFonts>();
        eng::Platform::install({.fonts = fonts});
    }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    // The label's pixels as rows of '#' (ink) and '.' (paper).
    static std::vector<std::string> rowsOf(const eng::Label* label) {
        const Image& image = label->texture()->image();
        std::vector<std::string> rows;
        // Samples every second row and every fifth column, which makes a character two marks wide
        // and a 30 x 30 box 15 rows of 6. Any colour that is neither exact ink nor exact paper
        // shows as a question mark.
        for (int y = 0; y < image.height(); y += 2) {
            std::string row;
            for (int x = 0; x < image.width(); x += 5) {
                const Color4B c = image.pixel(x, y);
                row += c == kInk ? '#' : c == kPaper ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<BlockFonts> fonts;
};

// Line breaks, wrapping at a space and alignment are the label's own, so
// every platform's fonts lay text out alike.
TEST_F(TextSeamTest, LabelsLayTextOutWithThePlatformsFontMeasures) {
    using H = eng::Label::HAlignment;
    using V = eng::Label::VAlignment;
    // Placed from y 6, the second line starts at 18 and would reach 32, so the box cuts its last
    // two pixel rows. Sampled, that is three rows of paper and twelve with ink.
    eng::Label* wrapped = eng::Label::create("ab cd", "seam-block-font", 20, {30, 30}, H::Right, V::Bottom);
    // Box 30 x 30: "ab" and "cd" (20 wide) at the right, the two lines
    // (24 high, the second 14 tall from y 12) at the bottom from y 6.
    EXPECT_EQ(rowsOf(wrapped), (std::vector<std::string>{"......", "......", "......", "..####", "..####", "..####",
                                                         "..####", "..####", "..####", "..####", "..####",
                                                         "..####", "..####", "..####", "..####"}));
    // With no box given, the size follows the text: two line skips make 24 pixels, or twelve
    // sampled rows. The first seven, y 0 to 12, lie within the 14-pixel first line; the other five
    // show only the "d".
    eng::Label* free = eng::Label::create("abc\nd", "seam-block-font", 20);
    EXPECT_EQ(free->contentSize(), (eng::Size{30, 24})) << "as wide as the widest line, a line skip per line";
    // The second line starts a line skip down, over the first line's last
    // two rows where it has ink of its own.
    EXPECT_EQ(rowsOf(free), (std::vector<std::string>{"######", "######", "######", "######", "######", "######",
                                                      "######", "##....", "##....", "##....", "##....", "##...."}));
    // Both labels ask for the same name and size, so the second must reuse the font the first one
    // opened.
    EXPECT_EQ(fonts->opened, (std::vector<std::string>{"seam-block-font/20"})) << "each font opened once";
}

// Hands the document back as one text piece inside one element, or refuses
// a document that says "broken".
class EchoReader : public eng::XmlReader {
public:
    // The error pointer may be null, as when the caller asks for no reason, so it is tested before
    // it is written.
    bool parse(eng::SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) override {
        const std::string document(data, size);
        if (document == "broken") {
            if (error) *error = "line 1, column 2: echo cannot read it";
            return false;
        }
        // Names and values alternate and a null ends the list.
        const char* attributes[] = {"size", "n", nullptr};
        delegate.startElement("echo", attributes);
        delegate.textHandler(data, static_cast<int>(size));
        delegate.endElement("echo");
        return true;
    }
};

class RecordingDelegate : public eng::SaxDelegate {
public:
    void startElement(const char* name, const char** attributes) override {
        // Keeps only the first attribute's name, so the element must have at least one attribute;
        // the echo reader gives it one.
        events.push_back(std::string("<") + name + " " + attributes[0] + ">");
    }
    void endElement(const char* name) override { events.push_back(std::string("</") + name + ">"); }
    // Builds the string from a pointer and a count, since the text need not end in a zero byte.
    void textHandler(const char* text, int length) override { events.emplace_back(text, length); }
    std::vector<std::string> events;
};

class XmlSeamTest : public PlatformServicesTest {
protected:
    void SetUp() override {
        eng::Platform::install({.xml = std::make_shared<EchoReader>()});
        folder.becomeContentRoot();
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The sink captures the fixture, so it is taken out before the fixture goes.
    void TearDown() override { eng::setLogSink(nullptr); }

    TempFolder folder;
    std::vector<std::string> logged;
};

// Content files reach the platform's reader as they are; what it refuses
// is named in the content log with its reason, as expat's faults are.
TEST_F(XmlSeamTest, ContentFilesAreReadByTheInstalledReaderAndItsFaultsLogged) {
    folder.write("misc/echo.xml", "a &amp; b");
    folder.write("misc/broken.xml", "broken");
    RecordingDelegate delegate;
    ASSERT_TRUE(eng::SaxParser::parseFile(delegate, "misc/echo.xml"));
    // The entity comes through unresolved: nothing between the file and the installed reader
    // touches the text.
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"<echo size>", "a &amp; b", "</echo>"}));
    std::string error;
    EXPECT_FALSE(eng::SaxParser::parseFile(delegate, "misc/broken.xml", &error));
    EXPECT_EQ(error, "line 1, column 2: echo cannot read it");
    // One line in all, so the document that was read without trouble logged nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken.xml: line 1, column 2: echo cannot read it"), std::string::npos) << logged[0];
}

// Files held in memory, as a browser holds what it fetched.
class MemoryFiles : public eng::FileSystem {
public:
    // Paths are compared letter by letter, with no normalising, so the engine must ask for exactly
    // the joined path under which a file is stored.
    bool isRegularFile(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> read(const std::string& path) const override {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, std::string> files;
};

class FileSeamTest : public PlatformServicesTest {
protected:
    void SetUp() override {
        files = std::make_shared<MemoryFiles>();
        eng::Platform::install({.files = files});
        // The file utilities are one shared instance. Both folders are remembered before they are
        // changed, and TearDown puts them back.
        keptRoot = eng::FileUtils::instance().contentRoot();
        keptOverride = eng::FileUtils::instance().overrideFolder();
        eng::FileUtils::instance().setContentRoot("/content");
        eng::FileUtils::instance().setOverrideFolder("/mine");
    }
    void TearDown() override {
        eng::FileUtils::instance().setContentRoot(keptRoot);
        eng::FileUtils::instance().setOverrideFolder(keptOverride);
        eng::BuiltContent::instance().clear();
    }

    std::shared_ptr<MemoryFiles> files;
    std::string keptRoot;
    std::string keptOverride;
};

TEST_F(FileSeamTest, ContentIsFoundAndReadThroughTheInstalledFiles) {
    // One file exists only in the content root and one in both folders, so both outcomes of the
    // override choice can be seen. The last entry is a built-content list with a header line and
    // one picture size.
    files->files = {{"/content/misc/a.xml", "packaged"},
                    {"/content/misc/b.xml", "packaged b"},
                    {"/mine/misc/b.xml", "players' own"},
                    {std::string("/content/") + eng::BuiltContent::kFileName,
                     std::string(eng::BuiltContent::kHeader) + "\npicture ui/x.png 12x34\n"}};
    const eng::FileUtils& utils = eng::FileUtils::instance();
    EXPECT_TRUE(utils.exists("misc/a.xml"));
    EXPECT_FALSE(utils.exists("misc/none.xml"));
    EXPECT_EQ(utils.readFile("misc/a.xml"), std::optional<std::string>("packaged"));
    // With no copy in the override folder the packaged path is given; b.xml below has one, and it
    // wins.
    EXPECT_EQ(utils.pathPreferringOverride("misc/a.xml"), "/content/misc/a.xml");
    EXPECT_EQ(utils.pathPreferringOverride("misc/b.xml"), "/mine/misc/b.xml");
    EXPECT_EQ(eng::FileUtils::readBytes("/mine/misc/b.xml"), std::optional<std::string>("players' own"));

    std::string error;
    ASSERT_TRUE(eng::BuiltContent::instance().load("/content", error)) << error;
    // The size comes from the text "12x34" in the list; no picture of that name exists in the
    // installed files.
    EXPECT_EQ(eng::BuiltContent::instance().pictureSize("ui/x.png"), (std::optional<eng::Size>(eng::Size{12, 34})));
    EXPECT_FALSE(eng::BuiltContent::instance().load("/elsewhere", error));
    EXPECT_EQ(error, std::string("no ") + eng::BuiltContent::kFileName);
}

// A clock whose zone is a fixed number of hours east of UTC.
class OffsetTime : public eng::TimeSource {
public:
    std::int64_t now() const override { return 1000000; }
    // Moves the seconds by the offset, then splits them into days and the time of day. Days are
    // never carried into a month, so it suits only non-negative local times within January 1970.
    eng::Clock::LocalTime toLocal(std::int64_t seconds) const override {
        const std::int64_t local = seconds + hoursEast * 3600;
        const int secondOfDay = static_cast<int>(local % 86400);
        return {1970, 1, 1 + static_cast<int>(local / 86400), secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
    }
    // Zone changes are only recorded and do not alter the offset, which is enough to show that the
    // clock passes them on.
    void setTimeZone(const std::string& zone) override { zones.push_back(zone); }
    void restoreTimeZone() override { zones.push_back("restored"); }
    int hoursEast = 8;
    std::vector<std::string> zones;
};

TEST_F(PlatformServicesTest, TheClockAsksTheInstalledTimeUnlessATimeIsFixed) {
    const auto time = std::make_shared<OffsetTime>();
    eng::Platform::install({.time = time});
    // The clock may already be fixed when the test starts. That state is noted here and put back
    // at the end, as the clock is shared by all tests.
    const bool wasFixed = eng::Clock::isFixed();
    const std::int64_t kept = eng::Clock::now();
    eng::Clock::useSystemTime();
    EXPECT_EQ(eng::Clock::now(), 1000000);
    // A fixed time replaces only now(); the conversion still goes to the installed source. There
    // 82800 + 8 * 3600 = 111600, which is one whole day and 25200 seconds: day 2, seven o'clock.
    eng::Clock::setFixedTime(86400 - 3600);
    EXPECT_EQ(eng::Clock::now(), 82800);
    const eng::Clock::LocalTime local = eng::Clock::toLocal(eng::Clock::now());
    EXPECT_EQ(local.day, 2) << "23:00 UTC is the next day eight hours east";
    EXPECT_EQ(local.hour, 7);
    eng::Clock::setTimeZone("CST-8");
    eng::Clock::restoreTimeZone();
    EXPECT_EQ(time->zones, (std::vector<std::string>{"CST-8", "restored"}));
    if (wasFixed) {
        eng::Clock::setFixedTime(kept);
    } else {
        eng::Clock::useSystemTime();
    }
}

// A store in memory, as a browser's storage would be: writes are held until
// a commit copies them into what was committed; it can be told to refuse
// writes from the start, or to fail its next commit.
class MemorySettings : public eng::SettingsBackend {
public:
    // Held apart from the backend, so a test can set up refusals before the store opens and
    // inspect what was committed afterwards.
    struct Shared {
        std::map<std::string, Value> committed;
        std::string refusal;  // when set, the store opens read-only for this reason
        bool failNextCommit = false;
        int commits = 0;
    };
    explicit MemorySettings(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    bool open(const std::string&) override {
        m_open = true;
        // A refusal does not make opening fail: the store opens and gives the reason through
        // problem().
        m_problem = m_shared->refusal;
        m_held = true;
        return true;
    }
    void close() override {
        m_open = false;
        // Writes not yet committed are dropped on closing; what was committed stays in the shared
        // part.
        m_pending.clear();
    }
    bool isOpen() const override { return m_open; }
    const std::string& problem() const override { return m_problem; }
    std::optional<Value> read(const std::string& key) const override {
        // Held writes hide the committed value of the same key, so a caller reads back what it has
        // just written.
        if (const auto found = m_pending.find(key); found != m_pending.end()) return found->second;
        if (const auto found = m_shared->committed.find(key); found != m_shared->committed.end()) return found->second;
        return std::nullopt;
    }
    std::map<std::string, Value> readAll() const override {
        std::map<std::string, Value> all = m_shared->committed;
        // Laid over the committed values, so a held write wins here just as it does in read().
        for (const auto& [key, value] : m_pending) all[key] = value;
        return all;
    }
    bool write(const std::string& key, const Value& value, std::string&) override {
        m_pending[key] = value;
        return true;
    }
    bool holdingWrites() const override { return m_open && m_held; }
    bool commit(std::string& failure) override {
        m_held = false;
        // Reads the flag and clears it in one go, so exactly one commit fails. The held writes are
        // then thrown away, and reads fall back to the committed values.
        if (std::exchange(m_shared->failNextCommit, false)) {
            failure = "the browser refused the commit";
            m_pending.clear();
            return false;
        }
        for (auto& [key, value] : m_pending) m_shared->committed[key] = value;
        m_pending.clear();
        // Counts only the commits that succeeded.
        ++m_shared->commits;
        return true;
    }
    void holdWrites() override { m_held = true; }

private:
    std::shared_ptr<Shared> m_shared;
    std::map<std::string, Value> m_pending;
    std::string m_problem;
    bool m_open = false;
    bool m_held = false;
};

class MemoryStorage : public eng::SettingsStorage {
public:
    std::string defaultPath(const std::string& dataDir) const override { return "memory:" + dataDir; }
    // Each backend made here gets the same shared part, so the test sees what the store's own
    // backend does.
    std::unique_ptr<eng::SettingsBackend> makeBackend() const override { return std::make_unique<MemorySettings>(shared); }
    std::shared_ptr<MemorySettings::Shared> shared = std::make_shared<MemorySettings::Shared>();
};

class SettingsSeamTest : public PlatformServicesTest {
protected:
    void SetUp() override { eng::Platform::install({.settings = storage}); }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
};

// The store's rules hold over any platform's store: typed reads with
// fallbacks, one commit per flush, and every lost write counted with its
// reason.
TEST_F(SettingsSeamTest, TheStoresRulesHoldOverThePlatformsStore) {
    EXPECT_EQ(eng::UserDefaults::defaultPath("here"), "memory:here");
    eng::UserDefaults store;
    ASSERT_TRUE(store.open("any"));
    store.setInt("gold", 120);
    store.setString("name", "wall");
    store.setBool("sound", true);
    // 1 << 40 is 1099511627776, beyond an int. Read as an int below, it must give the fallback and
    // not a truncated number.
    store.setInt64("stamp", std::int64_t{1} << 40);
    EXPECT_EQ(store.getInt("gold"), 120) << "held writes read back before the flush";
    EXPECT_EQ(store.getString("gold", "none"), "none") << "another type gives the fallback";
    EXPECT_EQ(store.getInt("stamp", -1), -1) << "too wide for an int";
    EXPECT_TRUE(storage->shared->committed.empty()) << "nothing reaches the store before a flush";
    store.flush();
    EXPECT_EQ(storage->shared->commits, 1);
    EXPECT_EQ(storage->shared->committed.size(), 4u);
    EXPECT_EQ(store.allValues(), (std::map<std::string, std::string>{
                                     {"gold", "120"}, {"name", "wall"}, {"sound", "true"}, {"stamp", "1099511627776"}}));

    store.setInt("gold", 5);
    // Set after the write and before the flush: the store accepted the 5, so the loss can come to
    // light only at the commit.
    storage->shared->failNextCommit = true;
    store.flush();
    EXPECT_EQ(store.lostWrites(), 1u);
    EXPECT_EQ(store.lossReason(), "the browser refused the commit");
    EXPECT_EQ(store.getInt("gold"), 120) << "what was committed stays";
    store.close();
    EXPECT_FALSE(store.isOpen());
    // A closed store gives fallbacks, even for a key whose value was committed.
    EXPECT_EQ(store.getInt("gold", -1), -1);
}

TEST_F(SettingsSeamTest, AStoreThatRefusesWritesIsReadAndEveryWriteCountedLost) {
    // Placed directly among the committed values, as if saved earlier. This and the refusal have
    // to be in place before open(), which is when the backend copies the reason.
    storage->shared->committed["gold"] = {eng::SettingsBackend::Type::Int, 7, ""};
    storage->shared->refusal = "the browser's storage is full";
    eng::UserDefaults store;
    ASSERT_TRUE(store.open("any")) << "play goes on";
    EXPECT_FALSE(store.keepsWrites());
    EXPECT_EQ(store.problem(), "the browser's storage is full");
    EXPECT_EQ(store.getInt("gold"), 7);
    store.setInt("gold", 8);
    store.setBool("sound", false);
    store.flush();
    EXPECT_EQ(store.lostWrites(), 2u);
    EXPECT_EQ(store.lossReason(), "the browser's storage is full");
    // The refused 8 is not kept in memory either, so reading still gives the stored 7.
    EXPECT_EQ(store.getInt("gold"), 7);
    // With no write accepted, the flush must not commit at all.
    EXPECT_EQ(storage->shared->commits, 0);
}

}  // namespace
