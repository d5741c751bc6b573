#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// Plays an animation on a Sprite: the first frame at once, frame i from
// i * delayPerUnit seconds on. On any other kind of node it does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* animation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void update(float time) override;
    void stop() override;

private:
    explicit Animate(Animation* animation);
    void showFrame(std::size_t index);

    Ref<Animation> m_animation;
    Ref<SpriteFrame> m_originalFrame;
    std::size_t m_shownIndex = 0;
};

}  // namespace eng
