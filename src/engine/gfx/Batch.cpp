/*
 * Collects quads as vertices in device coordinates and draws them with one call when something
 * they share has to change. add works out the filter, colour and flags of a quad, and flushes by
 * itself when the texture or filter changes or the buffer is full. setClip and setCutout flush as
 * well, but the last quads wait until the caller flushes. flush picks a program from the gathered
 * flags and builds it on first use. The attribute pointers and the blend function are set once, in
 * the constructor, so other code on the same context must leave them alone.
 */
#include "engine/gfx/Batch.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/TextureStorage.h"

namespace engine {
namespace {

constexpr std::size_t kMostQuads = 2048;

// The values are the attribute slots and also index kAttributeNames, so both must keep the same
// order.
enum Attribute : GLuint { kPosition, kTexel, kColor, kChroma, kAttributeCount };
constexpr const char* kAttributeNames[kAttributeCount] = {"position", "texel", "color", "chroma"};

// Only x and y are supplied for `position`; OpenGL fills in z as 0 and w as 1.
constexpr const char* kVertexShader = R"(
attribute vec4 position;
attribute vec2 texel;
attribute vec4 color;
attribute vec2 chroma;
varying vec2 vTexel;
varying vec4 vColor;
varying vec2 vChroma;
void main() {
    gl_Position = position;
    vTexel = texel;
    vColor = color;
    vChroma = chroma;
})";

// Medium precision cannot address every pixel of a large sheet, and a software renderer pays to convert to it.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold;
varying vec2 vTexel;
varying vec4 vColor;
varying vec2 vChroma;
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture2D(picture, vTexel);
#endif
#ifdef RECOLOURED
    vec3 light = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    color.rgb = light + (color.rgb - light) * vChroma.x + cross(vec3(0.57735), color.rgb) * vChroma.y;
#endif
#ifdef CUTOUT
    if (color.a <= threshold) discard;
#endif
    gl_FragColor = color;
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
}

// The area of a convex polygon's part inside a box, by cutting it along each of the box's edges in turn.
float areaWithin(const Quad& quad, const Rect& box) {
    constexpr std::size_t kMostCorners = 8;  // a quad cut by four edges gains at most one corner at each
    std::array<Vec2, kMostCorners> corners{}, cut{};
    std::size_t count = 0;
    for (const Corner& corner : quad) corners[count++] = corner.position;
    // Keeps what lies on the inner side of one edge. `side` is 1 for a lower bound and -1 for an
    // upper one, so that a distance of 0 or more means inside in both cases.
    const auto keepInside = [&](int axis, float edge, float side) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float fromIn = (from[axis] - edge) * side;
            const float toIn = (to[axis] - edge) * side;
            if (fromIn >= 0) cut[kept++] = from;
            if ((fromIn < 0) != (toIn < 0)) {
                // The edge crosses the bound here. From x = -2 to x = 6 with the bound at 0, the
                // share is -2 / (-2 - 6) = 0.25, which lands on x = 0. One distance is negative
                // and the other is not, so the divisor cannot be 0.
                cut[kept++] = from + (to - from) * (fromIn / (fromIn - toIn));
            }
        }
        corners = cut;
        count = kept;
    };
    keepInside(0, box.minX(), 1);
    keepInside(0, box.maxX(), -1);
    keepInside(1, box.minY(), 1);
    keepInside(1, box.maxY(), -1);
    // The shoelace sum is twice the area, with a sign that depends on which way round the corners
    // run. A quad wholly outside the box has no corners left and gives 0.
    float twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % count];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

// Shared by all batches. A change affects the quads added afterwards; those already waiting keep
// the filter chosen for them.
bool samplingNearest = true;

// The shader scales the colour's distance from its grey by the first number and adds a turned part
// scaled by the second. So {0, 0} leaves only the grey, {1, 0} leaves the colour as it was, and a
// hue of 90 degrees gives about {0, 1}.
Vec2 chromaOf(const Paint& paint) {
    if (paint.grey) return {0, 0};
    if (paint.hue == 0) return {1, 0};
    const float radians = paint.hue * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

bool texelsMeetPixels(const Quad& quad, Vec2 textureTexels, Vec2 pixelsPerPoint) {
    // Less than a filter's weights can tell apart, in texels.
    constexpr float kSlack = 1.0f / 512;
    const auto near = [](float value, float wanted) { return std::abs(value - wanted) < kSlack; };
    const auto pixel = [&](std::size_t corner) { return quad[corner].position * pixelsPerPoint; };
    const auto texel = [&](std::size_t corner) { return quad[corner].texel * textureTexels; };
    // The two edges from the first corners run one along each axis of the window, each as many texels as pixels
    // along the same axis of the texture, either way, and none along the other.
    Vec2 direction(0);
    for (const std::size_t from : {0, 1}) {
        const Vec2 pixels = pixel(from + 1) - pixel(from), texels = texel(from + 1) - texel(from);
        const int axis = pixels.x != 0 ? 0 : 1;
        if (pixels[1 - axis] != 0 || pixels[axis] == 0 || !near(std::abs(texels[axis]), std::abs(pixels[axis])) ||
            !near(texels[1 - axis], 0)) {
            return false;
        }
        direction[axis] = texels[axis] * pixels[axis] > 0 ? 1 : -1;
    }
    // A 0 left here means that both edges ran along the same axis, so the quad has no area.
    if (direction.x == 0 || direction.y == 0) return false;
    // A texel is then the pixel, turned that way, plus an offset, and pixels' centres lie on texels' centres when the
    // offset is whole.
    const Vec2 offset = texel(0) - direction * pixel(0);
    // With texel 0 at pixel 10 and a direction of 1 the offset is -10, which is whole. At pixel
    // 10.5 it is -10.5, and filtering would mix neighbouring texels.
    return near(offset.x, std::round(offset.x)) && near(offset.y, std::round(offset.y));
}

void Batch::setSamplesNearest(bool on) {
    samplingNearest = on;
}

Batch::Batch() {
    vertices_.reserve(4 * kMostQuads);
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6, 4, 6,
        // 7. The highest index is 4 * 2047 + 3 = 8191, which fits 16 bits.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
    // The vertices never outgrow what was reserved, so they never move.
    const auto* first = reinterpret_cast<const char*>(vertices_.data());
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, position));
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, texel));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first + offsetof(Vertex, color));
    glVertexAttribPointer(kChroma, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, chroma));
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
    // Suits premultiplied colours: the source is added as it is, over what its alpha lets through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batch::~Batch() {
    glUseProgram(0);
    // Programs are built on demand, so an entry may still be 0, which glDeleteProgram ignores.
    for (const unsigned program : programs_) glDeleteProgram(program);
}

void Batch::setCutout(std::optional<float> threshold) {
    // The waiting quads belong to the old threshold, and flush reads cutout_ as it draws, so the
    // order matters.
    flush();
    cutout_ = threshold;
}

void Batch::add(const Ref<Texture>& texture, const Quad& quad, const Paint& paint) {
    const bool nearest =
        texture && samplingNearest && texelsMeetPixels(quad, texture->pixelSize().toVec(), pixelsPerPoint_);
    // One draw call has one texture and one filter. The size test keeps push_back within the
    // reserved memory, whose address OpenGL holds.
    if (texture != texture_ || nearest != nearest_ || vertices_.size() == 4 * kMostQuads) {
        flush();
        texture_ = texture;
        nearest_ = nearest;
    }
    const std::uint8_t alpha = paint.color.a;
    // While cutting out, alpha is kept even for additive paint, because the shader compares it
    // with the threshold.
    Color color = paint.color * Color{alpha, alpha, alpha, 255};
    // A premultiplied colour with no alpha covers nothing, so it only adds.
    if (paint.additive && !cutout_) color.a = 0;
    // One quad that needs blending or recolouring switches it on for the whole batch. Additive
    // quads have alpha 0 by now and so count as blended.
    blended_ |= color.a < 255 || (texture && !texture->storage().isOpaque());
    recoloured_ |= paint.grey || paint.hue != 0;

    // With 2 by 2 pixels to a point, a 10 by 10 quad half outside the box adds 50 * 4 = 200.
    pending_ += areaWithin(quad, clip_) * pixelArea_;

    const Vec2 chroma = chromaOf(paint);
    for (const Corner& corner : quad) {
        // Maps 0 to the design size onto -1 to 1: in a width of 800, x = 600 becomes 0.5. Waiting
        // vertices are already converted, so a new design size affects only later quads.
        vertices_.push_back({corner.position * toDevice_ - 1.0f, corner.texel, color, chroma});
    }
}

void Batch::flush() {
    if (vertices_.empty()) return;
    // A cutout takes precedence over recolouring, so the two flags do not meet in one program, and
    // grey or hue has no effect while cutting out.
    const int features = (texture_ ? kTextured : 0) | (cutout_ ? kCutout : recoloured_ ? kRecoloured : 0);
    unsigned& program = programs_[features];
    // The program is kept even if linking failed, so the failure is not logged again at each
    // flush.
    if (program == 0) program = buildProgram(features);
    glUseProgram(program);
    if (cutout_) glUniform1f(glGetUniformLocation(program, "threshold"), *cutout_);
    if (texture_) texture_->storage().bind(nearest_);
    (blended_ ? glEnable : glDisable)(GL_BLEND);
    // Each 4 vertices use 6 indices, so 8 vertices draw 12. The indices, like the vertices, are
    // read from this object's own memory.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, indices_.data());
    drawn_.all += pending_;
    if (blended_) drawn_.blended += pending_;
    if (nearest_) drawn_.nearest += pending_;
    pending_ = 0;

    // clear keeps the capacity, so the pointers given to OpenGL stay good. The flags only gather
    // within a batch and must start the next one false.
    vertices_.clear();
    texture_.reset();
    recoloured_ = blended_ = nearest_ = false;
}

unsigned Batch::buildProgram(int features) {
    std::string defines;
    if (features & kTextured) defines += "#define TEXTURED\n";
    if (features & kRecoloured) defines += "#define RECOLOURED\n";
    if (features & kCutout) defines += "#define CUTOUT\n";

    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    // The defines come first so that the #ifdef lines in the source see them.
    attachShader(program, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
        // A binding takes effect at the next link, so this must precede glLinkProgram. With the
        // same slots in every program, the pointers set in the constructor serve them all.
        glBindAttribLocation(program, attribute, kAttributeNames[attribute]);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logError("cannot build a shader: %s", reason);
    }
    return program;
}

}  // namespace engine
