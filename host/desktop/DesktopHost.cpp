/*
 * Runs the game in a window, from opening the display to the exit code. run() starts video,
 * renderer and sound, lets GameSession start the game, then loops: SDL events go through
 * DesktopInput and deliver() into the director or NativeEntry, the director steps one frame, and
 * the rest of the frame's time is slept away. The director is a shared singleton holding a plain
 * pointer to the renderer, so the order of set-up and teardown matters. With a record file the
 * loop swaps real elapsed time for fixed steps and a clock derived from the frame count.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/sdl/SdlMixerBackend.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Director.h"
#include "engine/resources/TextureCache.h"
#include "game/entry/NativeEntry.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/FullscreenToggle.h"
#include "host/desktop/ToastOverlay.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/InputRecorder.h"
#include "host/players/AutoPlayer.h"

namespace {

// While SDL looks for a display, the libraries it tries write lines of
// their own (libwayland: "XDG_RUNTIME_DIR is invalid or not set in the
// environment."), before and beside ours; the player gets our one line
// instead, so the standard error goes to /dev/null meanwhile.
class StandardErrorSetAside {
public:
    // Flushing first lets text already buffered reach the real standard error. The descriptor is
    // redirected only when both the copy and /dev/null were obtained; without the copy there would
    // be no way back, so the stream is then left as it is.
    StandardErrorSetAside() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    // Flushes again before the switch back, so that anything buffered meanwhile goes to /dev/null
    // and does not surface afterwards. With no saved copy nothing was redirected and there is
    // nothing to undo.
    ~StandardErrorSetAside() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StandardErrorSetAside(const StandardErrorSetAside&) = delete;
    StandardErrorSetAside& operator=(const StandardErrorSetAside&) = delete;

private:
    // The duplicate of the original standard error, owned by this object; -1 when dup failed.
    int m_saved = -1;
};

// The result is worked out before `quiet` is destroyed, so standard error is back in place by the
// time the caller prints SDL's reason.
bool initialiseVideo() {
    const StandardErrorSetAside quiet;
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

// The size in window coordinates, the units of SDL's mouse positions, which can differ from the
// pixels drawn on a high-density display.
eng::Size windowSize(SDL_Window* window) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Tells a driver with a real window from those that draw unseen, ignoring case: "x11" gives true,
// "Dummy" and a null name give false.
bool showsAWindow(const char* videoDriver) {
    if (videoDriver == nullptr) return false;
    for (const char* hidden : {"offscreen", "dummy", "evdev"}) {
        if (SDL_strcasecmp(videoDriver, hidden) == 0) return false;
    }
    return true;
}

// Feeds one window event to the game; false once the window closed.
bool deliver(const DesktopInput::Result& input, SDL_Window* window, FullscreenToggle& fullscreen) {
    // Touches are queued for the director, while the back key, pause and resume go straight to
    // NativeEntry during event handling, before the frame is stepped.
    eng::Director& director = eng::Director::instance();
    switch (input.action) {
        case DesktopInput::Action::Touch: director.queueInput(input.touch); break;
        case DesktopInput::Action::BackKey: NativeEntry::onBackKey(); break;
        case DesktopInput::Action::Background: NativeEntry::onPause(); break;
        case DesktopInput::Action::Foreground: NativeEntry::onResume(); break;
        case DesktopInput::Action::ToggleFullscreen: fullscreen.toggle(window); break;
        case DesktopInput::Action::Resized:
            director.setFrameSize({static_cast<float>(input.width), static_cast<float>(input.height)});
            break;
        case DesktopInput::Action::Quit: return false;
        case DesktopInput::Action::None: break;
    }
    return true;
}

// What run() set up for the window, taken down in the reverse order on
// every way out: the game session (its stop does nothing if it never
// started), the sound, the renderer, SDL.
class WindowTeardown {
public:
    WindowTeardown(GameSession& session, std::unique_ptr<eng::SdlRenderer>& renderer)
        : m_session(session), m_renderer(renderer) {}
    // Each step removes a user of what the next one destroys: the game stops while sound and
    // renderer still exist, the director lets go of its pointer before the renderer is deleted,
    // and SDL quits last because the renderer was built on it.
    ~WindowTeardown() {
        m_session.stop();
        eng::AudioEngine::instance().setBackend(nullptr);
        eng::Director::instance().setRenderer(nullptr);
        m_renderer.reset();
        SDL_Quit();
    }
    WindowTeardown(const WindowTeardown&) = delete;
    WindowTeardown& operator=(const WindowTeardown&) = delete;

private:
    GameSession& m_session;
    // The caller's own pointer, by reference, so that it can be emptied before SDL_Quit; left to
    // run()'s end, the renderer would be deleted after SDL had gone.
    std::unique_ptr<eng::SdlRenderer>& m_renderer;
};

}  // namespace

int DesktopHost::run(const HostOptions& given) {
    HostOptions options = given;
    if (!initialiseVideo()) {
        std::fprintf(stderr, "lastwall: no display: %s (try --headless)\n", SDL_GetError());
        return 1;
    }
    // Without a usable display SDL falls back to drivers that draw into
    // memory: the game would run unseen for ever.
    const char* driver = SDL_GetCurrentVideoDriver();
    // From here until the teardown object exists, each early return has to call SDL_Quit itself.
    if (!showsAWindow(driver)) {
        std::fprintf(stderr, "lastwall: no display: SDL found only its '%s' video driver, which shows nothing (try --headless)\n",
                     driver != nullptr ? driver : "none");
        SDL_Quit();
        return 1;
    }
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::create("Last Wall", kWidth, kHeight);
    if (!renderer) {
        std::fprintf(stderr, "lastwall: cannot open the window (try --headless)\n");
        SDL_Quit();
        return 1;
    }
    eng::Director& director = eng::Director::instance();
    director.setRenderer(renderer.get());
    eng::AudioEngine::instance().setBackend(std::make_unique<eng::SdlMixerBackend>());

    ToastOverlay toast;
    GameSession session;
    // Declared after the session and the renderer, so it is destroyed before them and finds both
    // alive. The returns below rely on it for the clean-up.
    const WindowTeardown teardown(session, renderer);
    GameSession::Bridge bridge;
    bridge.doLog = [](int a, int b, int c) { eng::log("usage report %d %d %d", a, b, c); };
    // The toast is captured by reference and so has to outlive the session, which its earlier
    // declaration ensures. SDL_GetTicks is also the clock passed to update() in the loop; the two
    // must stay the same for the line to expire on time.
    bridge.toast = [&toast](const std::string& text, bool) {
        eng::log("toast: %s", text.c_str());
        toast.show(text, SDL_GetTicks());
    };
    std::string error;
    // A recorded run steps whole frames of the director's interval on a
    // clock that follows them, and takes the pictures decoded in the
    // background at the next frame: the headless host replays it so.
    InputRecorder recorder;
    const bool recording = !options.recordFile.empty();
    const InputRecorder::Start start = recording ? InputRecorder::prepare(options) : InputRecorder::Start{};
    if (recording) {
        // Zone, time and seed are set before the session starts, so that whatever the start-up
        // draws or reads from them is already the recorded run's.
        eng::Clock::setTimeZone(start.zone);
        eng::Clock::setFixedTime(start.time);
        srand48(start.seed);
        if (!recorder.open(options.recordFile, start, error)) {
            std::fprintf(stderr, "lastwall: %s\n", error.c_str());
            return 1;
        }
    } else if (options.seed) {
        srand48(*options.seed);
    }
    if (!session.start(options, bridge, kWidth, kHeight, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return 1;
    }
    if (!GameSession::applyStartOptions(options, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return 2;
    }

    std::unique_ptr<AutoPlayer> player;
    if (options.autoplay) {
        // A recorded run gives the player the recording's seed, the same one given to srand48;
        // otherwise it is the seed option, or 0 without one.
        player = std::make_unique<AutoPlayer>(AutoPlayer::Settings{
            static_cast<std::uint64_t>(recording ? start.seed : options.seed.value_or(0)), options.campaign,
            options.autoplayGuns, &options.skill()});
    }
    // How many outcomes have been logged. When the list grows from 2 to 3, only the entry at index
    // 2 is printed.
    std::size_t told = 0;

    // Written as the frames go, so a run stopped from outside keeps them.
    std::FILE* frameTimes = nullptr;
    if (!options.frameTimesFile.empty()) {
        frameTimes = std::fopen(options.frameTimesFile.c_str(), "w");
        if (frameTimes == nullptr) {
            std::fprintf(stderr, "lastwall: cannot write the frame times '%s'\n", options.frameTimesFile.c_str());
            return 1;
        }
        std::setvbuf(frameTimes, nullptr, _IOLBF, 0);
    }

    DesktopInput input(director.designSize());
    FullscreenToggle fullscreen;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool open = true;
    while (open && !director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // SDL reports here that textures or render targets lost their contents. The game is
            // told to rebuild its surface, and the event does not go on to the input translation.
            if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
                NativeEntry::onSurfaceCreated(kWidth, kHeight);
                continue;
            }
            // Once a quit has made `open` false, the remaining events are still drained but no
            // longer translated or delivered. The frame below runs one last time before the loop
            // ends.
            open = open && deliver(input.translate(event, windowSize(renderer->window())), renderer->window(), fullscreen);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the top of the previous pass, so it includes that pass's sleep as well as
        // its work.
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (player) {
            player->step();
            for (; told < player->outcomes().size(); ++told) {
                eng::log("autoplay: %s", AutoPlayer::describe(player->outcomes()[told]).c_str());
            }
        }
        if (recording) {
            eng::TextureCache::instance().waitForAsyncLoads();
            director.mainLoopStep(static_cast<float>(director.animationInterval()));
            // The clock moves in whole seconds after the step, for the next frame to read: at 60
            // frames a second, frame 150 gives 2.5, cut to start.time + 2.
            eng::Clock::setFixedTime(start.time +
                                     static_cast<std::int64_t>(director.frameCount() / HeadlessDriver::kFramesPerSecond));
        } else {
            director.mainLoopStep(static_cast<float>(std::min(elapsed, kLongestStep)));
        }
        toast.update(SDL_GetTicks());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (frameTimes != nullptr) std::fprintf(frameTimes, "%.3f\n", spent * 1000.0);
        const double frame = director.animationInterval();
        // Rounded down to whole milliseconds: a 16.67 ms frame that took 5 ms sleeps 11. A frame
        // that overran does not sleep, which also keeps a negative value out of the unsigned cast.
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }

    const bool recorded = recorder.close(error);
    // A recording that could not be completed makes the exit code 1, even though the game itself
    // ran to its end.
    if (!recorded) std::fprintf(stderr, "lastwall: %s\n", error.c_str());
    return recorded ? 0 : 1;
}
