#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Scheduler.h"
#include "engine/scene/Scene.h"

namespace eng {

class Renderer;

// Owns the running scene and the main loop. One step, in order: deliver the
// queued input (touches, back key, lifecycle), run the scheduler (posted
// work such as asynchronous load completions, updates, timers) and the
// actions, draw, drain the autorelease pool.
class Director {
public:
    static Director& instance();

    Scheduler& scheduler() { return m_scheduler; }
    ActionManager& actionManager() { return m_actions; }
    TouchDispatcher& touchDispatcher() { return m_touches; }
    KeypadDispatcher& keypadDispatcher() { return m_keypad; }

    // The renderer is not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* renderer() const { return m_renderer; }

    // Design space: what the game sees. Frame size: the surface in pixels.
    // Exact fit stretches the design space to the frame on each axis.
    void setDesignResolution(const Size& size) { m_designSize = size; }
    const Size& designSize() const { return m_designSize; }
    void setFrameSize(const Size& size) { m_frameSize = size; }
    const Size& frameSize() const { return m_frameSize; }
    Vec2 frameToDesign(const Vec2& framePoint) const;

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double animationInterval() const { return m_animationInterval; }

    void runWithScene(Scene* scene);
    Scene* runningScene() const { return m_scene.get(); }

    void queueInput(const InputEvent& event) {
        if (m_inputObserver) m_inputObserver(event, m_frames);
        m_input.push_back(event);
    }
    // Sees every input event as it is queued, with the number of frames run
    // before it (a bug report's recorder). Null: none.
    using InputObserver = std::function<void(const InputEvent& event, uint64_t framesRun)>;
    void setInputObserver(InputObserver observer) { m_inputObserver = std::move(observer); }
    void mainLoopStep(float dt);

    // A paused director delivers input and draws, but time stands still.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Ends the run; the host stops calling mainLoopStep.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    uint64_t frameCount() const { return m_frames; }

    // Removes the scene, every queued event and every pending asynchronous
    // picture load (their call-backs never run) and resets the state;
    // between tests, and when a host shuts down.
    void reset();

private:
    void deliverInput();
    void drawScene();

    Scheduler m_scheduler;
    ActionManager m_actions;
    TouchDispatcher m_touches;
    KeypadDispatcher m_keypad;
    Renderer* m_renderer = nullptr;
    Ref<Scene> m_scene;
    std::vector<InputEvent> m_input;
    InputObserver m_inputObserver;
    Size m_designSize{800.0f, 480.0f};
    Size m_frameSize{800.0f, 480.0f};
    double m_animationInterval = 1.0 / 60.0;
    uint64_t m_frames = 0;
    bool m_paused = false;
    bool m_ended = false;
};

}  // namespace eng
