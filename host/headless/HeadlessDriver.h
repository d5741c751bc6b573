#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/png/PngWriter.h"
#include "engine/base/Types.h"
#include "engine/input/InputEvent.h"
#include "engine/render/NullRenderer.h"

namespace eng {
class Renderer;
class SoftwareRenderer;
}  // namespace eng

// Drives the director on a virtual clock of 60 frames per virtual second,
// as fast as the machine allows; a picture loaded asynchronously is ready
// by the next frame. Input is queued the way a host queues it
// and reaches the game at the start of the next frame. Frames are drawn by
// a null renderer (it counts what would be drawn); screenshots draw the
// current scene once more into an 800 x 480 software surface, without
// moving the clock.
class HeadlessDriver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    // Installs the null renderer in the director; the destructor puts the
    // previous renderer back.
    HeadlessDriver();
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // The whole frames nearest to a duration of 0 or more virtual seconds.
    static uint64_t framesOf(double seconds);

    // Runs frames until the count is reached or the director has ended;
    // answers how many ran.
    uint64_t runFrames(uint64_t count);
    // Virtual seconds, rounded to whole frames. A negative or non-finite
    // duration runs nothing and is logged.
    uint64_t runSeconds(double seconds);
    // Runs until the condition holds after a frame, at most maxFrames;
    // answers whether it came true.
    bool runUntil(const std::function<bool()>& condition, uint64_t maxFrames);

    // Frames run by this driver, and the virtual time they make.
    uint64_t frame() const { return m_frame; }
    double seconds() const { return static_cast<double>(m_frame) / kFramesPerSecond; }

    // Touches at design points (800 x 480, origin bottom-left). A point
    // that is not finite is logged and dropped.
    void touchDown(int id, const eng::Vec2& at);
    void touchMove(int id, const eng::Vec2& at);
    void touchUp(int id, const eng::Vec2& at);
    void touchCancel(int id);
    void backKey();
    void enterBackground();
    void enterForeground();

    // Draws the current scene into a picture of the screenshot size
    // (800 x 480 unless set) and has it written as a PNG while the run goes
    // on; false, with a log line, when the file cannot be opened.
    bool screenshot(const std::string& path);
    void setScreenshotSize(int width, int height);
    // Waits for the screenshots still being written; false, with a log line
    // for each, when any could not be.
    bool finishScreenshots() { return m_pngWriter.finish(); }

    const eng::NullRenderer& renderer() const { return m_nullRenderer; }

private:
    void queue(eng::InputEvent::Kind kind, int id = 0, const eng::Vec2& at = {});
    void queueTouch(eng::InputEvent::Kind kind, int id, const eng::Vec2& at);

    eng::NullRenderer m_nullRenderer;
    eng::Renderer* m_previousRenderer = nullptr;
    std::unique_ptr<eng::SoftwareRenderer> m_screenshotRenderer;
    int m_screenshotWidth = 800;
    int m_screenshotHeight = 480;
    eng::PngWriter m_pngWriter;
    uint64_t m_frame = 0;
};
