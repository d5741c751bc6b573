#pragma once

#include <SDL.h>

#include <map>

#include "engine/base/Types.h"
#include "engine/input/InputEvent.h"

// Turns the window's SDL events into what the game understands: the mouse
// and touch screens give touches in design coordinates (800 x 480, origin
// bottom-left, the window stretched on each axis); Escape, Backspace and
// the AC Back key give the back key; losing focus or minimising sends the
// game to the background once, and getting focus back brings it to the
// foreground once.
class DesktopInput {
public:
    enum class Action { None, Touch, BackKey, Background, Foreground, ToggleFullscreen, Resized, Quit };

    struct Result {
        Action action = Action::None;
        eng::InputEvent touch;  // for Action::Touch
        int width = 0;          // for Action::Resized
        int height = 0;
    };

    explicit DesktopInput(const eng::Size& designSize) : m_designSize(designSize) {}

    // `windowSize` is the window's size in the units of mouse positions.
    Result translate(const SDL_Event& event, const eng::Size& windowSize);

    bool inBackground() const { return m_background; }

    // The mouse is touch 0; fingers get 1, 2, ... in the order they land.
    static constexpr int kMouseTouchId = 0;

private:
    Result mouse(const SDL_Event& event, const eng::Size& windowSize);
    Result finger(const SDL_Event& event);
    Result window(const SDL_WindowEvent& event);
    Result lifecycle(bool background);
    Result touch(eng::InputEvent::Kind kind, int id, const eng::Vec2& at) const;
    int fingerTouchId(SDL_FingerID finger, bool landing);

    eng::Size m_designSize;
    std::map<SDL_FingerID, int> m_fingers;
    bool m_mouseDown = false;
    bool m_background = false;
};
