/*
 * Shows a text as a label added to the running scene and removes it once its time is up; a new
 * text replaces the old one and restarts the time.
 */
#include "host/desktop/ToastOverlay.h"

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace {
constexpr char kFont[] = "Thonburi";
constexpr eng::Vec2 kPosition{400.0f, 80.0f};
}  // namespace

ToastOverlay::~ToastOverlay() { removeLabel(); }

void ToastOverlay::show(const std::string& text, std::uint32_t nowMs) {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (scene == nullptr) return;
    removeLabel();
    m_label.reset(eng::Label::create(text, kFont, kFontSize));
    if (!m_label) return;
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setPosition(kPosition);
    scene->addChild(m_label.get(), kZOrder);
    m_hideAtMs = nowMs + kShowMilliseconds;
}

void ToastOverlay::update(std::uint32_t nowMs) {
    // The signed difference survives the wrap of the millisecond counter: 16 ms before the wrap,
    // with a hide time of 100, it is -116 and the label stays.
    if (isShowing() && static_cast<std::int32_t>(nowMs - m_hideAtMs) >= 0) removeLabel();
}

void ToastOverlay::removeLabel() {
    if (m_label && m_label->parent() != nullptr) m_label->removeFromParent(true);
}
