/*
 * Tests the driver that runs the game without a window, on a virtual clock of 60 frames a second.
 * Small nodes and layers placed in the scene record the updates, touches and keys that reach them,
 * and a log sink collects the driver's complaints. Input and lifecycle changes are queued and
 * delivered when the next frame runs, so the tests run frames between sending and checking.
 * Screenshots are finished in the background and have to be waited for before the file is read.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessDriver.h"

namespace {

using eng::Vec2;

// Sums the time it is given and can end the director at a chosen frame.
class Clockwork : public eng::Node {
public:
    // The node is handed over to the autorelease pool, so the caller adds it to a scene at once to
    // keep it alive.
    static Clockwork* create() {
        auto* node = new Clockwork();
        node->autorelease();
        return node;
    }
    void update(float dt) override {
        elapsed += dt;
        // The count is raised before it is compared and so is at least 1 here. An endAtUpdate of
        // -1 therefore never ends the director.
        if (++updates == endAtUpdate) eng::Director::instance().end();
    }
    void onAlarm(float) { alarmAtUpdate = updates; }

    double elapsed = 0.0;
    int updates = 0;
    int endAtUpdate = -1;
    int alarmAtUpdate = -1;
};

// Claims every touch and writes what it receives, with where and when.
class InputLog : public eng::Layer {
public:
    static InputLog* create() {
        auto* layer = new InputLog();
        layer->init();
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        layer->autorelease();
        return layer;
    }
    // note() returns true, which claims the touch; the layer then gets that finger's later moves
    // and its end.
    bool onTouchBegan(const eng::Touch& t) override { return note("began", t); }
    void onTouchMoved(const eng::Touch& t) override { note("moved", t); }
    void onTouchEnded(const eng::Touch& t) override { note("ended", t); }
    void onTouchCancelled(const eng::Touch& t) override { note("cancelled", t); }
    void keyBackClicked() override { lines.push_back("back"); }

    std::vector<std::string> lines;

private:
    bool note(const char* what, const eng::Touch& t) {
        // Coordinates are cut to whole numbers to keep the expected lines short and free of float
        // formatting.
        lines.push_back(std::string(what) + " " + std::to_string(t.id) + " " + std::to_string(int(t.location.x)) + "," +
                        std::to_string(int(t.location.y)));
        return true;
    }
};

// Only has to exist to be called: the test constructs it and never hands it to the driver.
class LifecycleApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

class HeadlessDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        // The sink captures this fixture, so TearDown removes it before the fixture is destroyed.
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::Director::instance().reset();
    }

    HeadlessDriver driver;
    eng::Scene* scene = nullptr;
    std::vector<std::string> logged;
};

TEST_F(HeadlessDriverTest, RunsFramesOfOneSixtiethOfAVirtualSecond) {
    Clockwork* clock = Clockwork::create();
    scene->addChild(clock);
    clock->scheduleUpdate();
    clock->scheduleOnce(&Clockwork::onAlarm, 1.0f);

    // Both calls advance the same clock: 30 frames and 2.5 * 60 = 150 more make 180, which is 3
    // virtual seconds.
    EXPECT_EQ(driver.runFrames(30), 30u);
    EXPECT_EQ(driver.runSeconds(2.5), 150u);
    EXPECT_EQ(driver.frame(), 180u);
    EXPECT_DOUBLE_EQ(driver.seconds(), 3.0);
    EXPECT_EQ(clock->updates, 180);
    // The node adds up float steps, whose rounding errors grow with each frame, so its sum is
    // compared with a tolerance. The driver's own time has to be exact.
    EXPECT_NEAR(clock->elapsed, 3.0, 1e-3);
    EXPECT_NEAR(clock->alarmAtUpdate, 60, 1) << "a one-second timer fires within a frame of frame 60";
    EXPECT_EQ(eng::Director::instance().frameCount(), 180u);
}

TEST_F(HeadlessDriverTest, SecondsRoundToWholeFramesAndBadDurationsRunNothing) {
    struct Case {
        double seconds;
        uint64_t frames;
    };
    // Rounding goes to the nearest frame: 0.024 * 60 = 1.44 runs 1 and 0.026 * 60 = 1.56 runs 2.
    // Negative, NaN and infinite durations run nothing and write one log line each, while 0 runs
    // nothing in silence.
    for (const Case& c : {Case{0.0, 0}, Case{0.5, 30}, Case{1.0 / 60.0, 1}, Case{0.024, 1}, Case{0.026, 2},
                          Case{-1.0, 0}, Case{std::nan(""), 0}, Case{INFINITY, 0}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(driver.runSeconds(c.seconds), c.frames);
    }
    // 30 + 1 + 1 + 2 frames from the valid durations.
    EXPECT_EQ(driver.frame(), 34u);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("cannot run -1 seconds"), std::string::npos) << logged[0];
}

TEST_F(HeadlessDriverTest, StopsWhenTheDirectorEnds) {
    Clockwork* clock = Clockwork::create();
    clock->endAtUpdate = 10;
    scene->addChild(clock);
    clock->scheduleUpdate();
    // The frame in which the director ends still counts, hence 10 and not 9. From then on the
    // driver runs no more frames.
    EXPECT_EQ(driver.runFrames(100), 10u);
    EXPECT_EQ(driver.runSeconds(5), 0u);
    EXPECT_EQ(driver.frame(), 10u);
}

TEST_F(HeadlessDriverTest, RunsUntilAConditionHoldsOrTheLimitIsReached) {
    Clockwork* clock = Clockwork::create();
    scene->addChild(clock);
    clock->scheduleUpdate();
    // The condition is met after 42 frames, well before the limit of 100. The second call uses up
    // its limit of 8, which leaves the clock at 50.
    EXPECT_TRUE(driver.runUntil([&] { return clock->updates == 42; }, 100));
    EXPECT_EQ(driver.frame(), 42u);
    EXPECT_FALSE(driver.runUntil([] { return false; }, 8));
    EXPECT_EQ(driver.frame(), 50u);
}

TEST_F(HeadlessDriverTest, TouchesAndBackKeyReachALayerAtTheNextFrame) {
    InputLog* layer = InputLog::create();
    scene->addChild(layer);
    driver.touchDown(1, {100, 200});
    EXPECT_TRUE(layer->lines.empty()) << "queued until the next frame";
    driver.runFrames(1);
    driver.touchMove(1, {150, 210});
    driver.touchDown(2, {700, 20});
    driver.runFrames(1);
    driver.touchUp(1, {160, 220});
    driver.touchCancel(2);
    driver.backKey();
    // A position that is not a number is refused with a log line that names the touch, so no
    // "began 3" reaches the layer.
    driver.touchDown(3, {NAN, 5});
    driver.runFrames(1);
    // Lines of one frame keep the order in which the driver was called. A cancel is given no
    // position and reports the last one known, 700,20.
    EXPECT_EQ(layer->lines, (std::vector<std::string>{"began 1 100,200", "moved 1 150,210", "began 2 700,20",
                                                      "ended 1 160,220", "cancelled 2 700,20", "back"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("touch 3"), std::string::npos) << logged[0];
}

TEST_F(HeadlessDriverTest, BackgroundAndForegroundReachTheApplication) {
    LifecycleApp app;
    driver.enterBackground();
    driver.runFrames(1);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
    // Two opposite changes before the same frame do not cancel out: both are delivered, in order.
    driver.enterForeground();
    driver.enterBackground();
    driver.runFrames(1);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "background"}));
}

TEST_F(HeadlessDriverTest, FramesAreDrawnByTheCountingRenderer) {
    scene->addChild(eng::ColorLayer::create({0, 0, 255, 255}, 10, 10));
    scene->addChild(eng::ColorLayer::create({0, 255, 0, 255}, 10, 10));
    driver.runFrames(3);
    EXPECT_EQ(driver.renderer().frameCount(), 3u);
    // One quad for each of the two layers after three frames: the quad count belongs to the last
    // frame alone, while the frame count adds up.
    EXPECT_EQ(driver.renderer().quadCount(), 2u);
}

class ScreenshotTest : public HeadlessDriverTest {
protected:
    void SetUp() override {
        HeadlessDriverTest::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("lastwall-headless-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        HeadlessDriverTest::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(ScreenshotTest, WritesThe800By480SceneWithoutMovingTheClock) {
    eng::ColorLayer* red = eng::ColorLayer::create({255, 0, 0, 255}, 200, 100);
    red->setPosition(100, 50);  // covers x 100..300, y 50..150 (bottom-left origin)
    scene->addChild(red);
    driver.runFrames(2);
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(driver.screenshot(path));
    EXPECT_EQ(driver.frame(), 2u);
    // screenshot() may return before the file is complete, so the picture can be loaded only after
    // this wait.
    ASSERT_TRUE(driver.finishScreenshots());

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // In this format the bytes lie in memory as red, green, blue, alpha on every platform, which
    // is what rgbAt relies on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 800);
    EXPECT_EQ(picture->h, 480);
    // Picture rows run from the top while the scene counts from the bottom, so y = 0 is row 479.
    // Rows are `pitch` bytes apart, which may be more than 4 * width.
    const auto rgbAt = [picture](int x, int yFromBottom) {
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + (479 - yFromBottom) * picture->pitch;
        const uint8_t* p = row + 4 * x;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgbAt(200, 100), (std::vector<int>{255, 0, 0}));
    // The probes lie close to the edges to catch a shift or a flipped picture: (101, 51) is just
    // within the bottom left corner, 98 is left of x = 100 and 152 is above y = 150.
    EXPECT_EQ(rgbAt(101, 51), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgbAt(98, 100), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(rgbAt(200, 152), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(rgbAt(700, 400), (std::vector<int>{0, 0, 0}));
    SDL_FreeSurface(picture);
}

TEST_F(ScreenshotTest, UnwritablePathAnswersFalseWithALogLine) {
    // The folder "missing" is never created, so the file cannot be opened and the call itself
    // answers false.
    EXPECT_FALSE(driver.screenshot((folder / "missing" / "shot.png").string()));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("shot.png"), std::string::npos) << logged.back();
}

// The picture is written on a worker: a write that fails after the file was
// opened (a full disk) is answered when the run waits for its screenshots.
TEST_F(ScreenshotTest, AWriteThatFailsLaterIsReportedWhenTheScreenshotsFinish) {
    // On Linux this device can be opened, but each write to it fails as if the disk were full.
    ASSERT_TRUE(driver.screenshot("/dev/full"));
    EXPECT_FALSE(driver.finishScreenshots());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("/dev/full"), std::string::npos) << logged.back();
    // A failure is reported once: the next wait has nothing left to finish and answers true.
    EXPECT_TRUE(driver.finishScreenshots());
}

}  // namespace
