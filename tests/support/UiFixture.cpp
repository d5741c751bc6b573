/*
 * Gives interface tests a running scene with known settings and lets them act as a finger would.
 * Taps and gestures go in through the headless driver with frames run in between, so they take the
 * same path as host input. The results are then read back from recorded events, the audio call
 * log, or the node tree. The driver is made after the scene is running and dropped before the
 * director is reset.
 */
#include "tests/support/UiFixture.h"

#include <algorithm>
#include <string>

#include "game/core/GameManager.h"
#include "engine/input/MenuItem.h"
#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

std::vector<int> EventRecorder::ids() const {
    std::vector<int> result;
    for (const Event& event : events) result.push_back(event.id);
    return result;
}

int EventRecorder::count(int id) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [id](const Event& e) { return e.id == id; }));
}

void UiFixture::SetUp() {
    CoreFixture::SetUp();
    eng::FileUtils::instance().setContentRoot(LASTWALL_CONTENT_DIR);
    GameManager* manager = GameManager::sharedInstance();
    manager->setSoundEnabled(true);
    manager->setMusicEnabled(true);
    // Sets a known balance, so that a test's expected amounts start from zero.
    manager->setGolden(0);
    eng::Director::instance().reset();
    scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    driver = std::make_unique<HeadlessDriver>();
}

void UiFixture::TearDown() {
    driver.reset();
    eng::Director::instance().reset();
    CoreFixture::TearDown();
}

void UiFixture::tap(const eng::Vec2& at) {
    driver->touchDown(1, at);
    driver->runFrames(1);
    // The lift names the same finger id, 1, as the touch down, so that the two form one touch.
    driver->touchUp(1, at);
    driver->runFrames(2);
}

void UiFixture::gesture(const eng::Vec2& from, const eng::Vec2& to) {
    driver->touchDown(1, from);
    runFrames(1);
    driver->touchMove(1, to);
    runFrames(1);
    driver->touchUp(1, to);
    runFrames(1);
}

void UiFixture::tapItem(const eng::MenuItem* item) {
    // A null item fails the test but only leaves this helper; the calling test goes on after it.
    ASSERT_NE(item, nullptr);
    const eng::Rect box = item->worldBoundingBox();
    tap({box.midX(), box.midY()});
}

int UiFixture::effectPlays(const char* file) const {
    // The text has to match the logged call in full, so a play logged with true as its second
    // argument is not counted.
    const std::string call = "playEffect(" + std::string(file) + ", false)";
    const auto& calls = audio->calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool UiFixture::touchesOn() const { return eng::Director::instance().touchDispatcher().isDispatchEvents(); }

bool UiFixture::shows(const eng::Sprite* sprite, const char* file) {
    const eng::Texture2D* picture = eng::TextureCache::instance().addImage(file);
    // Compares texture objects, not pixels. A picture that cannot be had gives false even for a
    // sprite that has no texture either.
    return picture != nullptr && sprite->texture() == picture;
}

eng::Rect UiFixture::worldBox(const eng::Node* node) {
    // The box starts at the node's own origin and has its content size; the transform then carries
    // it through the parents.
    return eng::transformRect({0.0f, 0.0f, node->contentSize().width, node->contentSize().height},
                              node->nodeToWorldTransform());
}

std::vector<eng::MenuItem*> UiFixture::menuItemsUnder(const eng::Node* node) {
    std::vector<eng::MenuItem*> items;
    for (eng::Node* child : node->children()) {
        // An item is listed without looking inside it; any other node is searched in depth, so
        // items come out in child order.
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) {
            items.push_back(item);
        } else {
            const auto deeper = menuItemsUnder(child);
            items.insert(items.end(), deeper.begin(), deeper.end());
        }
    }
    return items;
}
