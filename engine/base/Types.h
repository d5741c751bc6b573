/*
 * Small value types for geometry and colour, passed around by copy and free of any ownership.
 * Rectangles are stored as origin plus size, with their edges derived on demand. Transforms map
 * points with apply, chain with concat and are undone with inverted. Equality compares members
 * exactly, with no tolerance for float rounding.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2& o) const = default;
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }

    // Edges count as inside, so a zero-sized rectangle still contains its origin. With a negative
    // width or height no point is inside.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rectangles that merely touch also intersect: x ranges 0 to 10 and 10 to 20 overlap at 10,
    // provided the y ranges meet too.
    constexpr bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect& o) const = default;
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr bool operator==(const Color3B& o) const = default;
};

// Opaque white by default.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Color4B& o) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which leaves points unchanged.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    constexpr bool operator==(const AffineTransform& o) const = default;

    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Returns this transform followed by `outer` (outer * this).
    constexpr AffineTransform concat(const AffineTransform& outer) const {
        // Order matters. Scaling by 2 and then moving by 10 along x takes x = 3 to 16; moving
        // first and then scaling gives 26.
        return {a * outer.a + b * outer.c,      a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,      c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx, tx * outer.b + ty * outer.d + outer.ty};
    }
    AffineTransform inverted() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse;
        // callers get the identity instead.
        if (det == 0.0f) return identity();
        const float inv = 1.0f / det;
        // For scale 2 with tx = 10, det is 4, so a becomes 0.5 and tx becomes -5, which takes 16
        // back to 3.
        return {d * inv, -b * inv, -c * inv, a * inv,
                (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

// Axis-aligned bounds of a rectangle under a transform.
Rect transformRect(const Rect& r, const AffineTransform& t);

}  // namespace eng
