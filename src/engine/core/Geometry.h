// Points, boxes and transforms. Distances are design points; x grows to the right and y upward.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 toVec() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

// An upright box given by its lower-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr float minX() const { return x; }
    constexpr float maxX() const { return x + width; }
    constexpr float minY() const { return y; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& o) const {
        return x <= o.maxX() && o.x <= maxX() && y <= o.maxY() && o.y <= maxY();
    }
    // The shared area; empty when there is none.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

// An affine transform: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The upright box around the transformed box.
    Rect apply(const Rect& box) const;
    // A transform that flattens the plane has no inverse; it then maps every point out of reach.
    Transform inverse() const;

    // Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

}  // namespace engine
