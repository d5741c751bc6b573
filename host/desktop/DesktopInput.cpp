/*
 * Translates SDL events one at a time into at most one action each, with touch positions scaled to
 * design coordinates and the y axis turned upwards. It remembers whether the left button is down,
 * which finger has which touch number and whether the game is in the background. That memory
 * filters out hovering, repeated presses and doubled focus events, so one object must see the
 * events in order.
 */
#include "host/desktop/DesktopInput.h"

#include <algorithm>

DesktopInput::Result DesktopInput::translate(const SDL_Event& event, const eng::Size& windowSize) {
    switch (event.type) {
        case SDL_QUIT: return {Action::Quit, {}, 0, 0};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return mouse(event, windowSize);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return finger(event);
        case SDL_KEYDOWN:
            // A held key sends repeats; without this check, holding F11 would flip the window back
            // and forth.
            if (event.key.repeat != 0) return {};
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK: return {Action::BackKey, {}, 0, 0};
                case SDLK_F11: return {Action::ToggleFullscreen, {}, 0, 0};
                default: return {};
            }
        case SDL_WINDOWEVENT: return window(event.window);
        default: return {};
    }
}

DesktopInput::Result DesktopInput::touch(eng::InputEvent::Kind kind, int id, const eng::Vec2& at) const {
    Result result;
    result.action = Action::Touch;
    result.touch.kind = kind;
    result.touch.touchId = id;
    result.touch.location = at;
    return result;
}

DesktopInput::Result DesktopInput::mouse(const SDL_Event& event, const eng::Size& windowSize) {
    // Touch screens also send mouse events; their fingers already count.
    if (event.button.which == SDL_TOUCH_MOUSEID || windowSize.width <= 0 || windowSize.height <= 0) return {};
    const bool motion = event.type == SDL_MOUSEMOTION;
    const float x = static_cast<float>(motion ? event.motion.x : event.button.x);
    const float y = static_cast<float>(motion ? event.motion.y : event.button.y);
    // In a 1600 x 960 window with an 800 x 480 design, a click at (400, 240) becomes (200, 360).
    const eng::Vec2 at{x * m_designSize.width / windowSize.width,
                       m_designSize.height - y * m_designSize.height / windowSize.height};
    if (motion) {
        if (!m_mouseDown) return {};
        return touch(eng::InputEvent::Kind::TouchMoved, kMouseTouchId, at);
    }
    if (event.button.button != SDL_BUTTON_LEFT) return {};
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a second press or a release without a press, so that began and ended touches alternate
    // for the mouse.
    if (down == m_mouseDown) return {};
    m_mouseDown = down;
    return touch(down ? eng::InputEvent::Kind::TouchBegan : eng::InputEvent::Kind::TouchEnded, kMouseTouchId, at);
}

// Answers -1 for a finger that moves or lifts without having been seen to land, and the caller
// ignores it.
int DesktopInput::fingerTouchId(SDL_FingerID finger, bool landing) {
    const auto found = m_fingers.find(finger);
    if (found != m_fingers.end()) return found->second;
    if (!landing) return -1;
    // Takes the lowest free number above the mouse's: with 1 and 3 in use, the next finger gets 2.
    int id = kMouseTouchId + 1;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    m_fingers[finger] = id;
    return id;
}

DesktopInput::Result DesktopInput::finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    const int id = fingerTouchId(f.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) return {};
    // SDL gives finger positions as fractions of the window from 0 to 1, so the window size is not
    // needed here.
    const eng::Vec2 at{f.x * m_designSize.width, (1.0f - f.y) * m_designSize.height};
    switch (event.type) {
        case SDL_FINGERDOWN: return touch(eng::InputEvent::Kind::TouchBegan, id, at);
        case SDL_FINGERMOTION: return touch(eng::InputEvent::Kind::TouchMoved, id, at);
        // Forgetting the finger frees its number for the next landing; the ended touch still
        // carries it through the local copy.
        default: m_fingers.erase(f.fingerId); return touch(eng::InputEvent::Kind::TouchEnded, id, at);
    }
}

DesktopInput::Result DesktopInput::window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return lifecycle(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return lifecycle(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return {Action::Resized, {}, event.data1, event.data2};
        default: return {};
    }
}

// Minimising can also take the focus, giving two events for one change; only the first one that
// flips the flag is passed on.
DesktopInput::Result DesktopInput::lifecycle(bool background) {
    if (background == m_background) return {};
    m_background = background;
    return {background ? Action::Background : Action::Foreground, {}, 0, 0};
}
