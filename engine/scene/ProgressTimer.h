#pragma once

#include <array>
#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

// Shows part of a sprite by percentage (0-100).
// Bar: along each axis the shown part is scaled by the bar change rate (1 =
// follows the percentage, 0 = always whole) and grows out of the midpoint;
// midpoint (0, 0.5) with rate (1, 0) fills from left to right.
// Radial: a clockwise sweep from twelve o'clock around the midpoint.
// The sprite is drawn by the timer, not added as a child; colour and opacity
// set on the timer go to the sprite.
class ProgressTimer : public Node {
public:
    enum class Type { Bar, Radial };

    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return m_sprite.get(); }
    void setType(Type type);
    Type type() const { return m_type; }
    // Clamped to 0-100.
    void setPercentage(float percentage);
    float percentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& midpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& barChangeRate() const { return m_barChangeRate; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToOutput) override;

private:
    friend class MakeAccess;
    // The radial sweep needs at most five triangles, each sent as a quad
    // whose last two corners coincide.
    static constexpr std::size_t kMaxQuads = 5;

    ProgressTimer() = default;
    void rebuild();
    void buildBar();
    void buildRadial();
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c);
    void setCorner(Vertex& vertex, const Vec2& fraction) const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0.0f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 1.0f};
    std::array<Vertex, kMaxQuads * 4> m_local{};
    std::size_t m_quadCount = 0;
    bool m_dirty = true;
};

}  // namespace eng
