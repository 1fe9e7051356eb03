/*
 * Renders into a framebuffer whose storage follows the requested size, and reads it back as
 * pixels. `open` must come first, since it makes the context and leaves the framebuffer bound for
 * the other methods.
 */
#include "engine/platform/Offscreen.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {

Failure Offscreen::open() {
    // The window only supplies the context, so one pixel is enough.
    if (auto failure = window_.open({}, {1, 1}, Window::Mode::Offscreen)) return failure;
    // A framebuffer of its own, because an offscreen window cannot change size.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &stencilBuffer_);
    return {};
}

// Gives both buffers new storage, which loses the earlier frame, and attaches them to the bound
// framebuffer.
void Offscreen::resize(Size surfacePixels) {
    size_ = surfacePixels;
    const auto attach = [this](GLuint buffer, GLenum format, GLenum role) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, static_cast<int>(size_.width), static_cast<int>(size_.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    };
    attach(colorBuffer_, GL_RGBA8_OES, GL_COLOR_ATTACHMENT0);
    attach(stencilBuffer_, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
}

void Offscreen::draw(Size surfacePixels, Size designSize, const std::function<void(Renderer&)>& content) {
    // Storage is renewed only when the size changes, so frames of one size reuse it.
    if (surfacePixels != size_) resize(surfacePixels);
    Renderer& renderer = window_.renderer();
    renderer.beginFrame(surfacePixels, designSize);
    content(renderer);
    renderer.endFrame();
    glFinish();
}

Pixels Offscreen::read() const {
    Pixels pixels{.width = static_cast<int>(size_.width), .height = static_cast<int>(size_.height), .opaque = true};
    const std::size_t rowBytes = 4 * pixels.width;
    pixels.bytes.resize(rowBytes * pixels.height);
    // The context counts rows from the bottom.
    for (int row = 0; row < pixels.height; ++row) {
        // Rows are read singly to turn the picture over: at a height of 640, row 0 comes from GL
        // row 639 and row 639 from GL row 0.
        glReadPixels(0, pixels.height - 1 - row, pixels.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &pixels.bytes[row * rowBytes]);
    }
    return pixels;
}

}  // namespace engine
