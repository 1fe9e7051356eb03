/*
 * Intersects boxes and carries boxes and points through affine transforms and back.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Boxes spanning 0 to 10 and 15 to 20 give 10 - 15 = -5, which is raised to a width of 0.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(box.origin());
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    // Only the negative parts of the two edges move the low corner. A quarter turn of a 4 by 2 box
    // at the origin has edges (0, 4) and (-2, 0), so the low corner is (-2, 0) and the extent (2,
    // 4).
    const Vec2 low = corner + glm::min(across, 0.f) + glm::min(up, 0.f);
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, extent.x, extent.y};
}

Transform Transform::inverse() const {
    constexpr float kOutOfReach = -1e9f;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {kOutOfReach, kOutOfReach}};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The result's origin is still zero here, so this applies the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

}  // namespace engine
