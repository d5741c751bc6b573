#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"

// The host's toast: one short line over the bottom of the game for a few
// seconds. It sits on top of the running scene and goes by the host's own
// clock, so a paused game still loses it.
class ToastOverlay {
public:
    static constexpr std::uint32_t kShowMilliseconds = 2500;
    static constexpr float kFontSize = 20.0f;
    static constexpr int kZOrder = 1 << 20;

    ~ToastOverlay();

    void show(const std::string& text, std::uint32_t nowMs);
    // Takes the line away once its time is up.
    void update(std::uint32_t nowMs);
    bool isShowing() const { return m_label && m_label->parent() != nullptr; }

private:
    void removeLabel();

    eng::Ref<eng::Label> m_label;
    std::uint32_t m_hideAtMs = 0;
};
