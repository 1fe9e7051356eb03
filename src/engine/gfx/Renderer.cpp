#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

#include "engine/gfx/Batch.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/TextureStorage.h"

namespace engine {
namespace {

constexpr GLuint kAllStencilBits = 0xff;

bool drawingOnlyWhatShows = true;

// Each open shape clip owns one stencil bit, the outermost the lowest.
struct ShapeClips {
    GLuint bits = 0;
    GLuint wanted = 0;  // the value of those bits where drawing is allowed

    void apply() const {
        (bits != 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted), bits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
};

std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {{{box.minX(), box.minY()}, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}}};
}

// From points of a frame's untrimmed box to its texture.
Transform toTexels(const SpriteFrame& frame) {
    const Vec2 texture = frame.texture->pixelSize().toVec();
    const Vec2 scale = frame.pixels.size().toVec() / frame.bounds.size().toVec() / texture * Vec2(1, -1);
    const Vec2 lowerLeft = Vec2(frame.pixels.minX(), frame.pixels.maxY()) / texture;
    return {{scale.x, 0}, {0, scale.y}, lowerLeft - frame.bounds.origin() * scale};
}

// The four edges of three slices along a span, which may run backward.
std::array<float, 4> sliceEdges(float start, float length, float first, float last) {
    const float room = std::abs(length);
    const float scale = std::copysign(first + last > room ? room / (first + last) : 1, length);
    return {start, start + first * scale, start + length - last * scale, start + length};
}

// The part of a convex polygon on the side of a line that its normal points to.
std::vector<Vec2> cutAlong(const std::vector<Vec2>& polygon, Vec2 through, Vec2 normal) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - through, normal);
        const float toSide = glm::dot(to - through, normal);
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide < 0) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

}  // namespace

Rect letterbox(Size surfacePixels, Size designSize) {
    const Vec2 surface = surfacePixels.toVec();
    const Vec2 ratio = surface / designSize.toVec();
    const Vec2 size = glm::max(glm::round(designSize.toVec() * std::min(ratio.x, ratio.y)), 1.0f);
    return Rect::of(glm::floor((surface - size) / 2.0f), {size.x, size.y});
}

struct Renderer::State {
    // Adds the corners, placed by `toWindow`, unless nothing of them can be seen.
    void add(const Ref<Texture>& texture, const std::array<Vec2, 4>& corners, const Transform& toWindow,
             const Transform& toTexture, const Paint& paint, bool solid = false) {
        if (paint.color.a == 0) return;
        Quad quad;
        Vec2 low(INFINITY), high(-INFINITY);
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i] = {toWindow.apply(corners[i]), toTexture.apply(corners[i])};
            low = glm::min(low, quad[i].position);
            high = glm::max(high, quad[i].position);
        }
        if (high.x > visible.minX() && low.x < visible.maxX() && high.y > visible.minY() && low.y < visible.maxY()) {
            batch.add(texture, quad, paint, solid);
        }
    }

    void confineTo(const Rect& box) {
        batch.setClip(box);
        visible = box;
        const glm::ivec2 low = viewport.origin() + glm::round(box.origin() * pixelsPerPoint);
        const glm::ivec2 high = viewport.origin() + glm::round(Vec2(box.maxX(), box.maxY()) * pixelsPerPoint);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        (box == design ? glDisable : glEnable)(GL_SCISSOR_TEST);
    }

    // Sets `bit` of the stencil buffer where the shape is, and clears it elsewhere.
    void markShape(GLuint bit, const std::function<void()>& shape, float threshold) {
        batch.setCutout(threshold);
        // Depth is never used, but it shares its words with the stencil and clearing whole words is faster.
        glStencilMask(shapes.bits == 0 ? kAllStencilBits : bit);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glStencilMask(bit);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        shape();
        batch.setCutout(std::nullopt);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    Batch batch;
    GlyphAtlas glyphs;
    Rect viewport;
    Rect design;
    Rect visible;
    Vec2 pixelsPerPoint{1, 1};
    ShapeClips shapes;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    Texture::Storage::contextBegan();
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    state_.reset();
    Texture::Storage::contextEnded();
}

void Renderer::beginFrame(Size surfacePixels, Size designSize) {
    State& state = *state_;
    state.viewport = letterbox(surfacePixels, designSize);
    state.pixelsPerPoint = state.viewport.size().toVec() / designSize.toVec();
    state.design = Rect::of({}, designSize);
    state.batch.setDesignSize(designSize, state.pixelsPerPoint);
    state.confineTo(state.design);

    const glm::ivec4 viewport(state.viewport.origin(), state.viewport.size().toVec());
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    state_->batch.flush();
}

Rect Renderer::visibleArea() const {
    return state_->visible;
}

Vec2 Renderer::pixelsPerPoint() const {
    return state_->pixelsPerPoint;
}

void Renderer::setDrawsOnlyWhatShows(bool on) {
    drawingOnlyWhatShows = on;
}

bool Renderer::drawsOnlyWhatShows() {
    return drawingOnlyWhatShows;
}

const DrawnPixels& Renderer::drawnPixels() const {
    return state_->batch.drawnPixels();
}

GlyphAtlas& Renderer::glyphAtlas() {
    return state_->glyphs;
}

void Renderer::fill(const Rect& target, const Paint& paint) {
    state_->add(nullptr, cornersOf(target), paint.transform, {}, paint);
}

void Renderer::draw(const SpriteFrame& frame, const Rect& source, const Rect& target, const Paint& paint) {
    const Rect shown = source.intersection(frame.bounds);
    if (shown.empty() || !frame.texture) return;
    const Vec2 scale = target.size().toVec() / source.size().toVec();
    const Transform toTarget{{scale.x, 0}, {0, scale.y}, target.origin() - source.origin() * scale};
    const Transform toWindow = paint.transform * toTarget;
    const Transform toTexture = toTexels(frame);
    // Parts that meet along a line must put their shared corners on it exactly, or pixels there would be covered
    // twice or not at all; a turned picture cannot promise that, so it is drawn whole.
    const bool upright = toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0;
    if (!drawingOnlyWhatShows || !upright || (frame.solid.empty() && frame.seen.empty())) {
        state_->add(frame.texture, cornersOf(shown), toWindow, toTexture, paint);
        return;
    }
    for (const auto* parts : {&frame.solid, &frame.seen}) {
        for (const Rect& part : *parts) {
            const Rect kept = part.intersection(shown);
            if (!kept.empty()) {
                state_->add(frame.texture, cornersOf(kept), toWindow, toTexture, paint, parts == &frame.solid);
            }
        }
    }
}

void Renderer::drawSliced(const SpriteFrame& frame, const Insets& borders, const Rect& target, const Paint& paint) {
    const auto fromX = sliceEdges(0, frame.size.width, borders.left, borders.right);
    const auto fromY = sliceEdges(0, frame.size.height, borders.bottom, borders.top);
    const auto toX = sliceEdges(target.x, target.width, borders.left, borders.right);
    const auto toY = sliceEdges(target.y, target.height, borders.bottom, borders.top);
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    // Borders that meet leave no middle, so the line between them is what stretches.
    constexpr float kHairline = 0.01f;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect to = cell(toX, toY, column, row);
            if (to.width == 0 || to.height == 0) continue;
            Rect from = cell(fromX, fromY, column, row);
            from.width = std::max(from.width, kHairline);
            from.height = std::max(from.height, kHairline);
            draw(frame, from, to, paint);
        }
    }
}

void Renderer::drawSector(const SpriteFrame& frame, float share, const Paint& paint) {
    if (frame.bounds.empty() || !frame.texture) return;
    const auto corners = cornersOf(frame.bounds);
    const Vec2 centre = frame.size.centre();
    // The direction in which a clock hand moves when it has swept that share.
    const auto onward = [](float swept) {
        const float angle = swept * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle), -std::sin(angle));
    };
    // Half a turn at a time, since that much is convex.
    for (const float start : {0.0f, 0.5f}) {
        if (share <= start) break;
        auto sector = cutAlong({corners.begin(), corners.end()}, centre, {start == 0 ? 1 : -1, 0});
        if (share < start + 0.5f) sector = cutAlong(sector, centre, -onward(share));
        for (std::size_t i = 2; i < sector.size(); ++i) {
            state_->add(frame.texture, {sector[0], sector[i - 1], sector[i], sector[i]}, paint.transform,
                        toTexels(frame), paint);
        }
    }
}

void Renderer::clipToBox(const Rect& box, const std::function<void()>& content) {
    const Rect outer = state_->visible;
    const Rect inner = outer.intersection(box);
    if (inner.empty()) return;
    state_->confineTo(inner);
    content();
    state_->confineTo(outer);
}

void Renderer::clipToShape(const std::function<void()>& stencil, float threshold, bool inverted,
                           const std::function<void()>& content) {
    State& state = *state_;
    const ShapeClips outer = state.shapes;
    // A clip inside a stencil, or nested deeper than there are bits, cuts nothing.
    if (state.batch.isCuttingOut() || outer.bits == kAllStencilBits) return content();

    const GLuint bit = outer.bits + 1;
    state.markShape(bit, stencil, threshold);
    state.shapes = {outer.bits | bit, inverted ? outer.wanted : outer.wanted | bit};
    state.shapes.apply();
    content();
    state.batch.flush();
    state.shapes = outer;
    state.shapes.apply();
}

}  // namespace engine
