/*
 * Feeds hand-built SDL events to the desktop input translator and checks the action that comes
 * back for each. The translator remembers the held mouse button, the fingers that are down and
 * whether the game is in the background, so the order of events within a test matters. Positions
 * come out in design points with y growing upwards, while SDL counts from the top left corner.
 */
#include <gtest/gtest.h>

#include "host/desktop/DesktopInput.h"

namespace {

using Action = DesktopInput::Action;
using InputKind = eng::InputEvent::Kind;

constexpr eng::Size kDesign{800, 480};

// The default `which` stands for an ordinary mouse. SDL gives the mouse events it makes from
// touches the id SDL_TOUCH_MOUSEID instead.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL sets `repeat` to a value other than 0 for the events a held key goes on sending.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// For a size change data1 and data2 carry the new width and height; the other window events used
// here leave them at 0.
SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

TEST(DesktopInputTest, MouseGivesTouchZeroInDesignPointsOfAStretchedWindow) {
    DesktopInput input(kDesign);
    const eng::Size doubled{1600, 960};
    struct Case {
        SDL_Event event;
        InputKind kind;
        eng::Vec2 at;
    };
    // The rows form one drag on one translator, and the motion counts only because the button went
    // down before it. With the window at twice the design size, (800, 480) halves to (400, 240)
    // and flips to 480 - 240 = 240, while the bottom right corner (1600, 960) becomes (800, 0).
    const Case cases[] = {
        {mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), InputKind::TouchBegan, {0, 480}},
        {mouseMotion(800, 480), InputKind::TouchMoved, {400, 240}},
        {mouseButton(SDL_MOUSEBUTTONUP, 1600, 960), InputKind::TouchEnded, {800, 0}},
    };
    for (const Case& c : cases) {
        const DesktopInput::Result result = input.translate(c.event, doubled);
        ASSERT_EQ(result.action, Action::Touch);
        EXPECT_EQ(result.touch.kind, c.kind);
        EXPECT_EQ(result.touch.touchId, DesktopInput::kMouseTouchId);
        EXPECT_EQ(result.touch.location, c.at);
    }
}

TEST(DesktopInputTest, MouseEventsThatAreNoTouchAreDropped) {
    DesktopInput input(kDesign);
    EXPECT_EQ(input.translate(mouseMotion(10, 10), kDesign).action, Action::None) << "motion without a button";
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), kDesign).action, Action::None);
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kDesign).action,
              Action::None)
        << "a touch screen's copy of a finger";
    // Still an up without a down: the two presses before it were dropped and left no button held.
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 5, 5), kDesign).action, Action::None) << "up without down";
    // A window of zero size gives no scale to design points, so the press is dropped.
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), {0, 0}).action, Action::None) << "no window size";
}

TEST(DesktopInputTest, FingersGetTheirOwnTouchIdsAndFreeThemWhenLifted) {
    DesktopInput input(kDesign);
    // The SDL ids 901 and 902 are mapped to small ids counted from 1. The place 0.5, 0.25 becomes
    // x = 0.5 * 800 = 400 and y = (1 - 0.25) * 480 = 360.
    const auto first = input.translate(finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f), kDesign);
    const auto second = input.translate(finger(SDL_FINGERDOWN, 902, 0.0f, 1.0f), kDesign);
    ASSERT_EQ(first.action, Action::Touch);
    ASSERT_EQ(second.action, Action::Touch);
    EXPECT_EQ(first.touch.touchId, 1);
    EXPECT_EQ(first.touch.location, (eng::Vec2{400, 360}));
    EXPECT_EQ(second.touch.touchId, 2);
    EXPECT_EQ(second.touch.location, (eng::Vec2{0, 0}));

    const auto moved = input.translate(finger(SDL_FINGERMOTION, 902, 1.0f, 0.0f), kDesign);
    EXPECT_EQ(moved.touch.kind, InputKind::TouchMoved);
    EXPECT_EQ(moved.touch.touchId, 2);
    EXPECT_EQ(moved.touch.location, (eng::Vec2{800, 480}));

    // Finger 1 is lifted while finger 2 stays down, so the next new finger gets the free id 1 and
    // not 3.
    const auto lifted = input.translate(finger(SDL_FINGERUP, 901, 0.5f, 0.5f), kDesign);
    EXPECT_EQ(lifted.touch.kind, InputKind::TouchEnded);
    EXPECT_EQ(lifted.touch.touchId, 1);
    EXPECT_EQ(input.translate(finger(SDL_FINGERMOTION, 901, 0.5f, 0.5f), kDesign).action, Action::None)
        << "a lifted finger moves nothing";
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 903, 0.1f, 0.1f), kDesign).touch.touchId, 1)
        << "the freed id is used again";
}

TEST(DesktopInputTest, KeysForBackAndFullscreen) {
    struct Case {
        SDL_Keycode sym;
        Uint8 repeat;
        Action action;
    };
    // Three keys mean back. The repeat of a held Escape gives nothing, so one long press goes back
    // only once.
    const Case cases[] = {
        {SDLK_ESCAPE, 0, Action::BackKey},  {SDLK_BACKSPACE, 0, Action::BackKey}, {SDLK_AC_BACK, 0, Action::BackKey},
        {SDLK_F11, 0, Action::ToggleFullscreen}, {SDLK_ESCAPE, 1, Action::None},  {SDLK_a, 0, Action::None},
    };
    DesktopInput input(kDesign);
    for (const Case& c : cases) EXPECT_EQ(input.translate(key(c.sym, c.repeat), kDesign).action, c.action) << c.sym;
}

TEST(DesktopInputTest, FocusAndMinimisingSwitchTheLifecycleOnceEachWay) {
    struct Case {
        Uint8 event;
        Action action;
    };
    // The rows are one sequence, not separate cases. Losing focus and being minimised both mean
    // background, and whichever comes first switches; the second changes nothing. In the same way
    // either a restore or a regained focus brings the game back.
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, Action::Background}, {SDL_WINDOWEVENT_MINIMIZED, Action::None},
        {SDL_WINDOWEVENT_RESTORED, Action::Foreground},   {SDL_WINDOWEVENT_FOCUS_GAINED, Action::None},
        {SDL_WINDOWEVENT_MINIMIZED, Action::Background},  {SDL_WINDOWEVENT_FOCUS_GAINED, Action::Foreground},
    };
    DesktopInput input(kDesign);
    for (const Case& c : cases) {
        EXPECT_EQ(input.translate(window(c.event), kDesign).action, c.action) << int(c.event);
    }
    EXPECT_FALSE(input.inBackground());
}

TEST(DesktopInputTest, ResizeAndQuit) {
    DesktopInput input(kDesign);
    // The window size passed in is still the old 800 by 480. The reported size comes from the
    // event itself.
    const auto resized = input.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 600), kDesign);
    EXPECT_EQ(resized.action, Action::Resized);
    EXPECT_EQ(resized.width, 1024);
    EXPECT_EQ(resized.height, 600);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input.translate(quit, kDesign).action, Action::Quit);
}

}  // namespace
