#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <optional>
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

// An opaque quad smaller than this on either side, in points, is not worth cutting others by.
constexpr float kSmallestCover = 32;

// An upright box by its corners, so that edges shared with a quad keep exactly its numbers.
struct Box {
    Vec2 low, high;

    bool empty() const { return !(low.x < high.x && low.y < high.y); }
    Box intersection(const Box& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool operator==(const Box&) const = default;
};

Box boxOf(const Rect& rect) {
    return {{rect.minX(), rect.minY()}, {rect.maxX(), rect.maxY()}};
}

// The box of a quad whose edges run along the axes, or nothing for one turned or bent.
std::optional<Box> uprightBox(const Quad& quad) {
    const auto along = [&](int axis, std::size_t from) {
        return quad[from].position[axis] == quad[(from + 1) % 4].position[axis];
    };
    const bool upright = (along(1, 0) && along(0, 1) && along(1, 2) && along(0, 3)) ||
                         (along(0, 0) && along(1, 1) && along(0, 2) && along(1, 3));
    const Box box{glm::min(quad[0].position, quad[2].position), glm::max(quad[0].position, quad[2].position)};
    if (!upright || box.empty()) return std::nullopt;
    return box;
}

// The part of an upright quad over `part`, with its texels where the whole quad puts them.
Quad partOf(const Quad& quad, const Box& whole, const Box& part) {
    const auto cornerAt = [&](float x, float y) {
        return *std::ranges::find_if(quad, [&](const Corner& corner) { return corner.position == Vec2(x, y); });
    };
    const Corner origin = cornerAt(whole.low.x, whole.low.y);
    const Vec2 alongX = (cornerAt(whole.high.x, whole.low.y).texel - origin.texel) / (whole.high.x - whole.low.x);
    const Vec2 alongY = (cornerAt(whole.low.x, whole.high.y).texel - origin.texel) / (whole.high.y - whole.low.y);
    const std::array<Vec2, 4> corners{{part.low, {part.high.x, part.low.y}, part.high, {part.low.x, part.high.y}}};
    Quad result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const Vec2 offset = corners[i] - origin.position;
        result[i] = {corners[i], origin.texel + alongX * offset.x + alongY * offset.y};
    }
    return result;
}

// What of `box` lies outside `hole`: up to four boxes, along whole rows below and above it and beside it between.
void cutAway(const Box& box, const Box& hole, std::vector<Box>& left) {
    const Box inside = box.intersection(hole);
    if (inside.empty()) {
        left.push_back(box);
        return;
    }
    const auto keep = [&](Box kept) {
        if (!kept.empty()) left.push_back(kept);
    };
    keep({box.low, {box.high.x, inside.low.y}});
    keep({{box.low.x, inside.high.y}, box.high});
    keep({{box.low.x, inside.low.y}, {inside.low.x, inside.high.y}});
    keep({{inside.high.x, inside.low.y}, {box.high.x, inside.high.y}});
}

}  // namespace

Rect letterbox(Size surfacePixels, Size designSize) {
    const Vec2 surface = surfacePixels.toVec();
    const Vec2 ratio = surface / designSize.toVec();
    const Vec2 size = glm::max(glm::round(designSize.toVec() * std::min(ratio.x, ratio.y)), 1.0f);
    return Rect::of(glm::floor((surface - size) / 2.0f), {size.x, size.y});
}

struct Renderer::State {
    // A quad that waits to be drawn until the rest of its run of quads is known.
    struct Waiting {
        Ref<Texture> texture;
        Quad quad;
        Paint paint;
        bool solid;
        Rect clip;
    };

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
        if (high.x <= visible.minX() || low.x >= visible.maxX() || high.y <= visible.minY() ||
            low.y >= visible.maxY()) {
            return;
        }
        // A stencil is drawn at once, before what it clips.
        if (batch.isCuttingOut()) {
            scissor(visible);
            return batch.add(texture, quad, paint);
        }
        waiting.push_back({texture, quad, paint, solid, visible});
    }

    // Whether the quad hides all that was drawn before it within its box.
    bool covers(const Waiting& each, const Box& box) const {
        const bool opaque = !each.texture || each.solid || each.texture->storage().isOpaque();
        const Vec2 size = box.high - box.low;
        return opaque && each.paint.color.a == 255 && !each.paint.additive && size.x >= kSmallestCover &&
               size.y >= kSmallestCover && (each.clip == design || boxOf(each.clip).intersection(box) == box);
    }

    // Draws the quads that wait, in order, but none of what a later opaque quad covers. Drawing only what shows
    // saves what the pixel code would spend on the rest; the parts left of a quad meet the quad that covers it
    // along the same lines, so every pixel is still drawn once by one of them. The quads that wait together share
    // one stencil, so one inside a shape clip hides only what the same clip lets through.
    void drawWaiting() {
        std::vector<Box> covered, parts, cut;
        if (pieces.size() < waiting.size()) pieces.resize(waiting.size());
        for (std::size_t i = 0; i < waiting.size(); ++i) pieces[i].clear();
        for (std::size_t i = waiting.size(); i-- > 0;) {
            const Waiting& each = waiting[i];
            const std::optional<Box> box = uprightBox(each.quad);
            if (!box || !drawingOnlyWhatShows) {
                pieces[i] = {each.quad};
                continue;
            }
            parts = {*box};
            for (const Box& cover : covered) {
                cut.clear();
                for (const Box& part : parts) cutAway(part, cover, cut);
                std::swap(parts, cut);
                if (parts.empty()) break;
            }
            if (parts.size() == 1 && parts[0] == *box) {
                pieces[i] = {each.quad};
            } else {
                for (const Box& part : parts) pieces[i].push_back(partOf(each.quad, *box, part));
            }
            if (covers(each, *box)) covered.push_back(box->intersection(boxOf(design)));
        }
        clearUnlessCovered(covered);
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const Waiting& each = waiting[i];
            if (pieces[i].empty()) continue;
            scissor(each.clip);
            for (const Quad& piece : pieces[i]) batch.add(each.texture, piece, each.paint);
        }
        waiting.clear();
    }

    // Clears the surface before the first quads of a frame are drawn, unless opaque quads among them cover all of
    // it: then every pixel is drawn over anyway, and the software renderer spends a millisecond on a clear.
    void clearUnlessCovered(const std::vector<Box>& covered) {
        if (!clearing) return;
        clearing = false;
        // Bands beside the design area are drawn by nothing.
        const bool needed = viewport != Rect::of({}, surface);
        std::vector<Box> open{boxOf(design)}, cut;
        for (std::size_t i = 0; i < covered.size() && !needed && !open.empty(); ++i) {
            cut.clear();
            for (const Box& part : open) cutAway(part, covered[i], cut);
            std::swap(open, cut);
        }
        if (!needed && open.empty()) return;
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        if (scissored != design) glEnable(GL_SCISSOR_TEST);
    }

    // Confines the graphics context to a box in window points.
    void scissor(const Rect& box) {
        if (box == scissored) return;
        batch.setClip(box);
        scissored = box;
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
    std::vector<Waiting> waiting;
    std::vector<std::vector<Quad>> pieces;  // what is drawn of each, kept from frame to frame to save allocating
    Rect viewport;
    Size surface;
    bool clearing = false;  // the surface waits to be cleared before anything is drawn on it
    Rect design;
    Rect visible;    // what drawing can reach now
    Rect scissored;  // what the graphics context is confined to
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
    state.visible = state.design;
    state.scissored = {};
    state.scissor(state.design);

    const glm::ivec4 viewport(state.viewport.origin(), state.viewport.size().toVec());
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    state.surface = surfacePixels;
    state.clearing = true;
}

void Renderer::endFrame() {
    state_->drawWaiting();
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
    state_->visible = inner;
    content();
    state_->visible = outer;
}

void Renderer::clipToShape(const std::function<void()>& stencil, float threshold, bool inverted,
                           const std::function<void()>& content) {
    State& state = *state_;
    const ShapeClips outer = state.shapes;
    // A clip inside a stencil, or nested deeper than there are bits, cuts nothing.
    if (state.batch.isCuttingOut() || outer.bits == kAllStencilBits) return content();

    // What waits is drawn before the stencil changes under it.
    state.drawWaiting();
    const GLuint bit = outer.bits + 1;
    state.scissor(state.visible);
    state.markShape(bit, stencil, threshold);
    state.shapes = {outer.bits | bit, inverted ? outer.wanted : outer.wanted | bit};
    state.shapes.apply();
    content();
    state.drawWaiting();
    state.batch.flush();
    state.shapes = outer;
    state.shapes.apply();
}

}  // namespace engine
