#pragma once

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// One map's tile on the map selection screen: a base, a glow, the map's
// picture and name, and a lock while the map is closed. The tile of the
// most advanced open map glows and its picture bobs.
class MapItemNode : public eng::Node {
public:
    static constexpr eng::Size kSize{143.0f, 154.0f};
    // Tags of the two effect actions.
    static constexpr int kTagGlow = 0;
    static constexpr int kTagBob = 1;
    static constexpr float kEffectDelay = 0.1f;
    static constexpr float kEffectHalfSeconds = 0.8f;
    static constexpr eng::Vec2 kPicturePosition{66.0f, 103.0f};
    static constexpr eng::Vec2 kPictureRaised{66.0f, 113.0f};

    static MapItemNode* create();

    bool init() override;

    // Starts the glow (and, on the current tile, the bobbing) a moment later.
    void startEffect();
    // Also puts the glow and the picture back at rest.
    void stopEffect();
    void onDelayFinish(float dt);

    // What it holds, for its owner, the tests and the players to read.
    eng::Sprite* getLockSprite() const { return lockSprite; }
    eng::Sprite* getNameSprite() const { return nameSprite; }
    eng::Sprite* getPictureSprite() const { return pictureSprite; }
    void setIsCurrent(bool value) { isCurrent = value; }
    eng::Sprite* getGlowSprite() const { return glowSprite; }

private:
    eng::Sprite* glowSprite = nullptr;
    eng::Sprite* pictureSprite = nullptr;
    eng::Sprite* nameSprite = nullptr;
    eng::Sprite* lockSprite = nullptr;
    bool isCurrent = false;

    friend class eng::MakeAccess;
    MapItemNode() = default;
    eng::Sprite* addPicture(const char* file, const eng::Vec2& position);
};
