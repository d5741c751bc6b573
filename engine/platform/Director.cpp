/*
 * Runs the game one frame per mainLoopStep, handing queued input to the touch dispatcher, the
 * keypad dispatcher or the application before time advances and the scene is drawn. Queued events
 * are acted on only inside a step.
 */
#include "engine/platform/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TextureCache.h"

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

Vec2 Director::frameToDesign(const Vec2& framePoint) const {
    // Frame pixels have their origin top-left; design space bottom-left.
    const float sx = m_designSize.width / m_frameSize.width;
    const float sy = m_designSize.height / m_frameSize.height;
    // With a 1600 x 960 frame and an 800 x 480 design both factors are 0.5, so (400, 240) gives x
    // = 200 and y = 480 - 120 = 360. Neither frame dimension may be zero.
    return {framePoint.x * sx, m_designSize.height - framePoint.y * sy};
}

void Director::runWithScene(Scene* scene) {
    if (m_scene) m_scene->onExit();
    m_scene.reset(scene);
    if (m_scene) m_scene->onEnter();
}

void Director::mainLoopStep(float dt) {
    deliverInput();
    if (!m_paused) {
        m_scheduler.update(dt);
        m_actions.update(dt);
    }
    drawScene();
    // Drained after drawing, so that objects autoreleased during the updates are still there to be
    // drawn.
    AutoreleasePool::instance().drain();
    ++m_frames;
}

void Director::deliverInput() {
    std::vector<InputEvent> events;
    // Events queued by a callback land in the emptied m_input and wait for the next step, so the
    // vector being looped over does not change.
    events.swap(m_input);
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::TouchBegan: m_touches.touchBegan(e.touchId, e.location); break;
            case InputEvent::Kind::TouchMoved: m_touches.touchMoved(e.touchId, e.location); break;
            case InputEvent::Kind::TouchEnded: m_touches.touchEnded(e.touchId, e.location); break;
            case InputEvent::Kind::TouchCancelled: m_touches.touchCancelled(e.touchId); break;
            case InputEvent::Kind::BackKey: m_keypad.dispatchBack(); break;
            case InputEvent::Kind::EnterBackground:
                if (Application* app = Application::instance()) app->applicationDidEnterBackground();
                break;
            case InputEvent::Kind::EnterForeground:
                if (Application* app = Application::instance()) app->applicationWillEnterForeground();
                break;
        }
    }
}

void Director::drawScene() {
    if (!m_renderer) return;
    m_renderer->beginFrame();
    if (m_scene) m_scene->visit(*m_renderer, m_renderer->designToOutput());
    m_renderer->endFrame();
}

// The renderer, the input observer, both sizes and the animation interval keep their values.
void Director::reset() {
    if (m_scene) {
        m_scene->onExit();
        m_scene->cleanup();
    }
    m_scene.reset();
    TextureCache::instance().dropAsyncLoads();
    AutoreleasePool::instance().drain();
    m_input.clear();
    m_touches.reset();
    m_keypad.removeAllDelegates();
    m_paused = false;
    m_ended = false;
    m_frames = 0;
}

}  // namespace eng
