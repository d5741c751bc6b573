#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/sprites/IGameWorld.h"
#include "game/core/IEventListener.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class BaseSprite;
class WallSprite;

// A battlefield picture with just enough world around the sprites put on it
// to watch them: it drives them every frame, takes out the ones that may
// go, and answers their events the way a battle would (bullets fly from the
// gunner's muzzle, bombs fall on the field, bosses' shots fly at the wall,
// zombies' blows flash the wall) without any rules of winning or losing.
class SandboxWorld : public eng::Layer, public IGameWorld, public IEventListener {
public:
    // Called every frame with the seconds since the sandbox began.
    using Script = std::function<void(SandboxWorld& world, float elapsed)>;

    static constexpr int kGroundZ = 0;
    static constexpr int kWallZ = 4;
    static constexpr int kBossZ = 2;
    static constexpr int kShotZ = 6;
    static constexpr int kBombZ = 10;
    static constexpr int kButtonZ = 11;
    // A battle keeps the gunner on a layer above the whole field.
    static constexpr int kPlayerZ = 20;
    // The gunner stands below the wall; bullets leave 130 points out.
    static constexpr float kMuzzleDistance = 130.0f;

    static SandboxWorld* create(const std::string& background);

    // Puts a sprite on the field, listening to its events and driving it.
    void addSprite(BaseSprite* sprite, int zOrder);
    PlayerSprite* addPlayer();
    void setScript(Script script) { m_script = std::move(script); }

    void update(float dt) override;

    float getLeft() const override { return -20.0f; }
    float getTop() const override { return 500.0f; }
    float getRight() const override { return 820.0f; }
    float getBottom() const override { return -20.0f; }
    PlayerSprite* getPlayer() const override { return m_player; }
    std::optional<eng::Vec2> getBulletPos() const override { return m_bulletPos; }

    void onSpriteEvent(const Event& event);

private:
    friend class eng::MakeAccess;
    SandboxWorld() = default;
    bool initWithBackground(const std::string& background);
    void onPlayerEvent(const Event& event);
    void onBoss01Event(const Event& event);
    void onBoss02Event(const Event& event);
    void dropSpentShots();

    std::vector<eng::Ref<BaseSprite>> m_sprites;
    PlayerSprite* m_player = nullptr;
    WallSprite* m_wall = nullptr;
    eng::Vec2 m_playerPos{400.0f, -30.0f};
    eng::Vec2 m_bulletPos{400.0f, 130.0f};
    Script m_script;
    float m_elapsed = 0.0f;
};
