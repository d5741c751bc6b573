/*
 * Plays a fixed table of timed steps on the layer itself. init() starts the chain, and from there
 * each step goes through stepsRemain(), waitForStep() and runStep(), with the two halves taking
 * turns until the index runs past the table. The index `step` is the one thing that drives the
 * order; `stepMode` and `animating` only report the state. The owner hears of the end, or of a
 * skip, through sendEvent().
 */
#include "game/ui/screens/ComicsLayer.h"

#include "game/core/Res.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "game/ui/framework/UiFactory.h"

namespace {

enum StepKind { Panel, ClearStrip, Finish };

// ClearStrip and Finish use only the delay. The delays add up to 12.4 seconds for the whole intro.
struct ComicStep {
    float delay;
    StepKind kind;
    const char* picture;
    eng::Vec2 from;
    eng::Vec2 to;
};

// The delay is waited before the step runs.
constexpr ComicStep kSteps[ComicsLayer::kStepCount] = {
    {0.2f, Panel, Res::comics::s_story_01_01, {-400.0f, 340.0f}, {401.0f, 340.0f}},
    {1.5f, Panel, Res::comics::s_story_01_02, {-195.0f, 115.0f}, {195.0f, 115.0f}},
    {1.5f, Panel, Res::comics::s_story_01_03, {-200.0f, 115.0f}, {584.0f, 128.0f}},
    {3.0f, ClearStrip, nullptr, {}, {}},
    {0.2f, Panel, Res::comics::s_story_02_01, {-400.0f, 323.0f}, {401.0f, 323.0f}},
    {1.5f, Panel, Res::comics::s_story_02_02, {-258.0f, 138.0f}, {258.0f, 138.0f}},
    {1.5f, Panel, Res::comics::s_story_02_03, {-207.0f, 158.0f}, {593.0f, 158.0f}},
    {3.0f, Finish, nullptr, {}, {}},
};

bool isStep(int step) { return step >= 0 && step < ComicsLayer::kStepCount; }

}  // namespace

ComicsLayer* ComicsLayer::create() { return eng::make<ComicsLayer>(); }

bool ComicsLayer::init() {
    if (!BaseUILayer::init()) return false;
    eng::UserDefaults& store = eng::UserDefaults::instance();
    // The flag is read before it is set, or the first viewing could be skipped too. As it is
    // stored at the start, a viewing broken off halfway counts as seen.
    skippable = store.getBool(s_keyShowed, false);
    if (!skippable) {
        store.setBool(s_keyShowed, true);
        store.flush();
    }
    setupComicsAction1();
    return true;
}

void ComicsLayer::onAfterShow() { setTouchEnabled(true); }

void ComicsLayer::onBeforeHide() { setTouchEnabled(false); }

bool ComicsLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    if (skippable) sendEvent(kEventSkipped);
    return true;
}

float ComicsLayer::delayOfStep(ComicsLayer* /*layer*/, int step) { return isStep(step) ? kSteps[step].delay : 0.0f; }

int ComicsLayer::actionOfStep(ComicsLayer* /*layer*/, int step) { return isStep(step) ? kModeRunning : kModeDone; }

void ComicsLayer::onStep(ComicsLayer* layer, eng::Node* parent, int step) {
    if (!isStep(step)) return;
    const ComicStep& entry = kSteps[step];
    switch (entry.kind) {
    case Panel:
        layer->slidePanel(parent, entry.picture, entry.from, entry.to);
        break;
    case ClearStrip:
        // The parent is the layer, so all its children go. The wait of 3 seconds leaves the third
        // panel at rest for 2.8 of them, after its slide of 0.2.
        parent->removeAllChildren(true);
        break;
    case Finish:
        layer->sendEvent(kEventFinished);
        break;
    }
}

void ComicsLayer::slidePanel(eng::Node* parent, const char* file, const eng::Vec2& from, const eng::Vec2& to) {
    eng::Sprite* panel = UiFactory::sprite(file);
    panel->setPosition(from);
    parent->addChild(panel);
    // One flag is enough, as a slide takes 0.2 seconds and the step after a panel waits at least
    // 1.5.
    animating = true;
    panel->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, to),
                                           eng::CallFunc::create([this] { onActionEnd(); })));
}

void ComicsLayer::onActionEnd() { animating = false; }

void ComicsLayer::runStep() {
    // The last step sends its event from in here, and the index is still written afterwards, so a
    // listener must not destroy the layer during the call.
    onStep(this, this, step);
    step += 1;
}

bool ComicsLayer::stepsRemain() {
    stepMode = actionOfStep(this, step);
    return stepMode == kModeRunning;
}

void ComicsLayer::waitForStep(void (ComicsLayer::*then)(float)) {
    const float delay = delayOfStep(this, step);
    if (delay > 0.0f) {
        scheduleOnce(then, delay);
    } else {
        (this->*then)(0.0f);
    }
}

void ComicsLayer::setupComicsAction1() {
    // This half runs steps 0, 2, 4 and 6, the other one 1, 3, 5 and 7. After step 7 the check here
    // finds no step 8, and the chain ends.
    if (stepsRemain()) comicsDelay1();
}

void ComicsLayer::comicsDelay1() { waitForStep(&ComicsLayer::onComics1); }

void ComicsLayer::onComics1(float /*dt*/) {
    runStep();
    setupComicsAction2();
}

void ComicsLayer::setupComicsAction2() {
    if (stepsRemain()) comicsDelay2();
}

void ComicsLayer::comicsDelay2() { waitForStep(&ComicsLayer::onComics2); }

void ComicsLayer::onComics2(float /*dt*/) {
    runStep();
    setupComicsAction1();
}
