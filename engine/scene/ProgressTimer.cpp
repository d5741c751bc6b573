/*
 * Turns a percentage into quads that show part of a sprite. Setters that affect the shape store
 * their value and set m_dirty, so several changes before a frame cost one rebuild, done in the
 * next draw(). The shape is worked out in fractions of the sprite's rectangle, (0, 0) bottom-left;
 * setCorner() then turns each fraction into a position and a texture coordinate. The resulting
 * vertices stay in m_local for later draws.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace eng {

namespace {

constexpr float kTwoPi = 6.28318531f;

Vec2 clampToUnit(const Vec2& v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

// Shown interval along one axis: its length follows the percentage as much
// as the rate says, and it keeps the midpoint where it is.
void barInterval(float midpoint, float rate, float alpha, float& from, float& to) {
    // With midpoint 0.5, rate 1 and alpha 0.25 the length is 0.25, running from 0.375 to 0.625;
    // rate 0 gives 0 to 1 at every alpha.
    const float length = 1.0f - rate * (1.0f - alpha);
    from = midpoint * (1.0f - length);
    to = from + length;
}

// Clockwise angle from straight up, in [0, 2 pi).
float clockAngle(const Vec2& from, const Vec2& to) {
    // Passing x before y puts zero straight up and makes the angle grow clockwise: a point to the
    // right gives pi/2, one to the left -pi/2, wrapped to 3 pi/2.
    const float angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0.0f ? angle + kTwoPi : angle;
}

// Where a ray from `centre` (inside the unit square) leaves the square.
Vec2 edgePoint(const Vec2& centre, float angle) {
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    float t = std::numeric_limits<float>::max();
    // Sides the ray runs almost parallel to are skipped, which avoids dividing by zero; the
    // nearest of the others wins.
    constexpr float kEpsilon = 1e-6f;
    if (dir.x > kEpsilon) t = std::min(t, (1.0f - centre.x) / dir.x);
    if (dir.x < -kEpsilon) t = std::min(t, -centre.x / dir.x);
    if (dir.y > kEpsilon) t = std::min(t, (1.0f - centre.y) / dir.y);
    if (dir.y < -kEpsilon) t = std::min(t, -centre.y / dir.y);
    return centre + dir * t;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = make<ProgressTimer>();
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite.reset(sprite);
    setContentSize(sprite ? sprite->contentSize() : Size{});
    m_dirty = true;
}

void ProgressTimer::setType(Type type) {
    m_type = type;
    m_dirty = true;
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
    m_dirty = true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // edgePoint() relies on the midpoint lying inside the unit square.
    m_midpoint = clampToUnit(midpoint);
    m_dirty = true;
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = clampToUnit(rate);
    m_dirty = true;
}

// draw() takes tint and opacity from the sprite, hence the forwarding; the quads hold neither, so
// no rebuild is needed.
void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

void ProgressTimer::setCorner(Vertex& vertex, const Vec2& fraction) const {
    const Size& size = m_sprite->contentSize();
    const Vec2 uv = m_sprite->textureCoordAt(fraction.x, fraction.y);
    vertex.x = fraction.x * size.width;
    vertex.y = fraction.y * size.height;
    vertex.u = uv.x;
    vertex.v = uv.y;
}

void ProgressTimer::rebuild() {
    m_quadCount = 0;
    m_dirty = false;
    // The count is already zero here, so draw() stops before it touches a null sprite. Zero
    // percent shows nothing, even with a bar change rate of 0.
    if (!m_sprite || m_percentage <= 0.0f) return;
    if (m_type == Type::Bar) {
        buildBar();
    } else {
        buildRadial();
    }
}

void ProgressTimer::buildBar() {
    const float alpha = m_percentage / 100.0f;
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
    barInterval(m_midpoint.x, m_barChangeRate.x, alpha, x0, x1);
    barInterval(m_midpoint.y, m_barChangeRate.y, alpha, y0, y1);
    setCorner(m_local[0], {x0, y0});
    setCorner(m_local[1], {x1, y0});
    setCorner(m_local[2], {x0, y1});
    setCorner(m_local[3], {x1, y1});
    m_quadCount = 1;
}

void ProgressTimer::buildRadial() {
    const float sweep = kTwoPi * m_percentage / 100.0f;
    const Vec2 centre = m_midpoint;
    // The outline of the shown part: where the sweep starts, the square's
    // corners it passes, where it ends.
    std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};
    std::sort(corners.begin(), corners.end(), [&](const Vec2& a, const Vec2& b) {
        return clockAngle(centre, a) < clockAngle(centre, b);
    });
    Vec2 previous = edgePoint(centre, 0.0f);
    // At 30% around the centre the sweep is 108 degrees: it passes (1, 1) at 45 but not (1, 0) at
    // 135, giving two triangles that end near (1, 0.34). At 100% four corners and the closing
    // triangle make five.
    for (const Vec2& corner : corners) {
        const float angle = clockAngle(centre, corner);
        // A corner straight above the midpoint is already the starting point, and one on the
        // midpoint would give a triangle without area.
        if (corner == centre || angle <= 0.0f || angle >= sweep) continue;
        addTriangle(centre, previous, corner);
        previous = corner;
    }
    addTriangle(centre, previous, edgePoint(centre, sweep));
}

void ProgressTimer::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c) {
    // No bounds check: callers must stay within kMaxQuads after rebuild() has reset the count.
    Vertex* quad = &m_local[m_quadCount * 4];
    setCorner(quad[0], a);
    setCorner(quad[1], b);
    setCorner(quad[2], c);
    quad[3] = quad[2];
    ++m_quadCount;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToOutput) {
    if (m_dirty) rebuild();
    if (m_quadCount == 0) return;
    renderer.drawQuads(m_sprite->drawTexture(), m_sprite->blendMode(), m_local.data(), m_quadCount, nodeToOutput,
                       m_sprite->colorWithOpacity());
}

}  // namespace eng

