/*
 * Steps the game without a window, at a fixed frame length and as fast as the machine allows.
 * Running by seconds or until a condition comes down to runFrames(), and input waits in the
 * director's queue until frames are run. Screenshots draw the running scene through a separate
 * software renderer, so taking one advances no frame.
 */
#include "host/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/resources/TextureCache.h"

using eng::Director;
using eng::InputEvent;

namespace {
// Half the processors, at most four, leave the run itself a free core.
unsigned screenshotWorkers() {
    // With 16 threads this gives 4, with 6 it gives 3. A single core, or a count reported as 0
    // because it is unknown, gives 1.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
}
}  // namespace

// The previous renderer is read in the initialiser list, before the body puts the null renderer in
// its place.
HeadlessDriver::HeadlessDriver()
    : m_previousRenderer(Director::instance().renderer()), m_pngWriter(screenshotWorkers()) {
    Director::instance().setRenderer(&m_nullRenderer);
}

HeadlessDriver::~HeadlessDriver() {
    Director& director = Director::instance();
    // The null renderer is a member and dies with this object, so the director must not keep it. A
    // renderer that someone else has set since is left alone.
    if (director.renderer() == &m_nullRenderer) director.setRenderer(m_previousRenderer);
}

uint64_t HeadlessDriver::runFrames(uint64_t count) {
    Director& director = Director::instance();
    uint64_t ran = 0;
    while (ran < count && !director.hasEnded()) {
        // Pictures asked for asynchronously are decoded before the next
        // frame, so their completions come at the same virtual moment on
        // every machine and every run.
        eng::TextureCache::instance().waitForAsyncLoads();
        director.mainLoopStep(kFrameSeconds);
        ++ran;
        ++m_frame;
    }
    // Less than `count` when the director ended on the way, and 0 when it had already ended.
    return ran;
}

uint64_t HeadlessDriver::framesOf(double seconds) {
    // Rounded to the nearest frame: at 60 frames a second, 0.33 s is 19.8 and becomes 20.
    return static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
}

uint64_t HeadlessDriver::runSeconds(double seconds) {
    // A negative or non-finite length has no meaningful unsigned frame count; -1 s would turn into
    // an enormous one.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        eng::log("headless: cannot run %g seconds; running nothing", seconds);
        return 0;
    }
    return runFrames(framesOf(seconds));
}

bool HeadlessDriver::runUntil(const std::function<bool()>& condition, uint64_t maxFrames) {
    for (uint64_t i = 0; i < maxFrames; ++i) {
        // The condition is tested after each frame, not before the first, so one that already
        // holds still costs a frame. Zero frames run means the game has ended, and waiting longer
        // would change nothing.
        if (runFrames(1) == 0) break;
        if (condition()) return true;
    }
    return false;
}

void HeadlessDriver::queue(InputEvent::Kind kind, int id, const eng::Vec2& at) {
    Director::instance().queueInput({kind, id, at});
}

void HeadlessDriver::queueTouch(InputEvent::Kind kind, int id, const eng::Vec2& at) {
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
        eng::log("headless: touch %d at (%g, %g) is not a point on the screen; dropped", id, at.x, at.y);
        return;
    }
    queue(kind, id, at);
}

void HeadlessDriver::touchDown(int id, const eng::Vec2& at) {
    queueTouch(InputEvent::Kind::TouchBegan, id, at);
}

void HeadlessDriver::touchMove(int id, const eng::Vec2& at) {
    queueTouch(InputEvent::Kind::TouchMoved, id, at);
}

void HeadlessDriver::touchUp(int id, const eng::Vec2& at) {
    queueTouch(InputEvent::Kind::TouchEnded, id, at);
}

void HeadlessDriver::touchCancel(int id) {
    queue(InputEvent::Kind::TouchCancelled, id);
}

void HeadlessDriver::backKey() {
    queue(InputEvent::Kind::BackKey);
}

void HeadlessDriver::enterBackground() {
    queue(InputEvent::Kind::EnterBackground);
}

void HeadlessDriver::enterForeground() {
    queue(InputEvent::Kind::EnterForeground);
}

void HeadlessDriver::setScreenshotSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        eng::log("headless: a screenshot of %d x %d pixels cannot be taken; keeping %d x %d", width, height,
                 m_screenshotWidth, m_screenshotHeight);
        return;
    }
    m_screenshotWidth = width;
    m_screenshotHeight = height;
    // The old renderer has the old size; dropping it makes the next screenshot build one at the
    // new size.
    m_screenshotRenderer.reset();
}

bool HeadlessDriver::screenshot(const std::string& path) {
    // Built on first use and kept for later screenshots, so runs that take none do not pay for it.
    if (!m_screenshotRenderer) {
        m_screenshotRenderer = eng::SoftwareRenderer::create(m_screenshotWidth, m_screenshotHeight);
        if (!m_screenshotRenderer) {
            eng::log("headless: no software renderer; screenshot '%s' not taken", path.c_str());
            return false;
        }
        m_screenshotRenderer->setDesignSize(Director::instance().designSize());
    }
    eng::SoftwareRenderer& renderer = *m_screenshotRenderer;
    renderer.beginFrame();
    // Without a running scene the picture is still queued, with nothing drawn between begin and
    // end.
    if (eng::Scene* scene = Director::instance().runningScene()) {
        scene->visit(renderer, renderer.designToOutput());
    }
    renderer.endFrame();
    return m_pngWriter.queue(renderer.surface(), path);
}
