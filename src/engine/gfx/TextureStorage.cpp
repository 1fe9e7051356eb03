/*
 * Moves a picture's pixels into an OpenGL texture and keeps track of the context which that
 * texture belongs to. The upload happens on construction if there is a context, or else at the
 * first bind, and frees the copy in main memory. Contexts are numbered as they begin, so a texture
 * name left from an ended one is recognised and not used again.
 */
#include "engine/gfx/TextureStorage.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

unsigned contextsSoFar = 0;
unsigned currentContext = 0;  // 0 while there is none

GLenum typeOf(const Pixels& pixels) {
    return pixels.format == PixelFormat::Rgba4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
}

}  // namespace

Texture::Storage::Storage(Pixels pixels) : pixels_(std::move(pixels)) {
    // Uploading now keeps the cost in the loading screen rather than in the frame that first shows the picture.
    if (currentContext != 0) bind();
}

Texture::Storage::~Storage() {
    // A name from an ended context went with it, and the same number may now belong to another
    // texture.
    if (name_ != 0 && context_ == currentContext) glDeleteTextures(1, &name_);
}

void Texture::Storage::contextBegan() {
    currentContext = ++contextsSoFar;
    // Rows of 16-bit pixels are packed without padding: a width of 3 gives 6 bytes, which the
    // default alignment of 4 would read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    setLargestTextureSide(largest);
}

void Texture::Storage::contextEnded() {
    currentContext = 0;
    setLargestTextureSide(0);
}

void Texture::Storage::bind(bool nearest) {
    if (name_ != 0) {
        // The pixels are gone from both memories, so no texture is bound rather than whichever now
        // has this name.
        if (context_ != currentContext) return glBindTexture(GL_TEXTURE_2D, 0);
        glBindTexture(GL_TEXTURE_2D, name_);
        if (nearest != nearest_) sampleNearest(nearest);
        return;
    }
    context_ = currentContext;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // The default minifying filter expects mipmaps, and without any the texture would not be
    // complete. OpenGL ES 2 also needs clamping for sides that are not powers of two.
    sampleNearest(nearest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width, pixels_.height, 0, GL_RGBA, typeOf(pixels_),
                 pixels_.bytes.data());
    // Assigning a new vector gives the memory back, which `clear` would not.
    pixels_.bytes = std::vector<std::uint8_t>();
}

void Texture::Storage::sampleNearest(bool nearest) {
    nearest_ = nearest;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::Storage::overwrite(int x, int y, const Pixels& patch) {
    // Uploads first if that is still to be done, and keeps the sampling as it is.
    bind(nearest_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, typeOf(patch), patch.bytes.data());
}

Ref<Texture> makeTexture(Pixels pixels) {
    // Read before the pixels are moved away.
    const Size size = pixels.size();
    return std::make_shared<Texture>(size, std::make_unique<Texture::Storage>(std::move(pixels)));
}

}  // namespace engine
