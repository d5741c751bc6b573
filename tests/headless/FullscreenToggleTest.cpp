#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/desktop/FullscreenToggle.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// An X server of its own with no window manager, as on a bare X session.
class BareXServer {
public:
    BareXServer() {
        int numberPipe[2];
        if (pipe(numberPipe) != 0) return;
        m_server = fork();
        if (m_server == 0) {
            close(numberPipe[0]);
            const std::string fd = std::to_string(numberPipe[1]);
            const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        // The server writes its display number and a line end, perhaps in
        // more than one piece.
        std::string number;
        for (char c = 0; read(numberPipe[0], &c, 1) == 1 && c != '\n';) number += c;
        close(numberPipe[0]);
        if (!number.empty()) m_display = ":" + number;
    }
    ~BareXServer() {
        if (m_server <= 0) return;
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_server = -1;
    std::string m_display;
};

// What SDL believes and what the X server has agree on the size, once the
// window system has answered (waited for up to two seconds).
bool sizesAgree(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return false;
    for (int i = 0; i < 200; ++i) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        XWindowAttributes real{};
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &real);
        if (w == width && h == height && real.width == width && real.height == height) return true;
        SDL_Delay(10);
    }
    return false;
}

// Runs in a child process: SDL is set up for that X server only.
int toggleTwice(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 10;
    SDL_Window* window = SDL_CreateWindow("Last Wall", 100, 100, 800, 480, SDL_WINDOW_RESIZABLE);
    if (window == nullptr || !sizesAgree(window, 800, 480)) return 11;
    FullscreenToggle fullscreen;
    fullscreen.toggle(window);
    if (!fullscreen.isFullscreen() || !sizesAgree(window, kScreenWidth, kScreenHeight)) return 12;
    fullscreen.toggle(window);
    if (fullscreen.isFullscreen() || !sizesAgree(window, 800, 480)) return 13;
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Without a window manager SDL's own fullscreen leaves the window as it was
// while SDL takes it for the display's size (exit 12 here).
TEST(FullscreenToggleTest, F11CoversTheDisplayAndComesBackWithoutAWindowManager) {
    if (std::system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed (scripts/bootstrap installs it)";
    BareXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(toggleTwice(server.display()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11 windowed, 12 fullscreen, 13 back: SDL and the X server disagree";
}

}  // namespace
