// pelmora-bare: what any 2D game pays on this machine's renderer before it does anything of its own. It opens a
// 1136 x 640 window with an OpenGL ES 2 context, asked for as the game asks for its own, and each frame draws three
// full-screen textured layers and 400 moving 64 x 64 sprites, all blended, then shows the frame. It draws through raw
// GL with a shader of its own, not through the game's renderer, so that it stands for no one engine's choices: one
// buffer of quads a frame, four draw calls. After FRAMES frames (600 unless given), or a signal, it prints how many
// it showed. See docs/performance.md.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

// Sets up the window, context, shader program and textures once, then in each frame rebuilds every
// quad on the processor, uploads them into one buffer and draws them by offset. The ranges that
// main draws rely on the order in which buildFrame appends: layers first, then sprites. A failed
// setup step ends the process through fail, while a signal or the window's closing only sets
// endAsked, so that the frame in hand is finished and the count still printed.
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kLayers = 3;
constexpr int kSprites = 400;
constexpr int kSpriteSize = 64;
// A power of two, which OpenGL ES 2 requires of a texture that repeats.
constexpr int kLayerTexture = 256;
// Two triangles with no index buffer, so two corners are sent twice. The draw offsets in main hold
// only while addQuad pushes exactly this many.
constexpr int kVerticesToAQuad = 6;
constexpr int kDefaultFrames = 600;

// Written by the signal handler as well as the event loop, hence an atomic and not a plain bool.
std::atomic<bool> endAsked = false;

// The order of the fields is fixed by the attribute pointers in main, which read the position at
// byte 0 and the texture place at byte 8 of each 16.
struct Vertex {
    float x, y;  // in pixels, from the top left
    float u, v;
};

// Maps pixels to clip space and turns y over, since GL's y points up: in the 1136 x 640 window,
// (568, 160) becomes (0, 0.5).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 place;
uniform vec2 viewport;
varying vec2 texturePlace;
void main() {
    gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0, 0.0, 1.0);
    texturePlace = place;
}
)";

// The precision line is needed because OpenGL ES 2 gives floats no default precision in a fragment
// shader.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 texturePlace;
void main() {
    gl_FragColor = texture2D(picture, texturePlace);
}
)";

[[noreturn]] void fail(const char* what, const char* why) {
    std::fprintf(stderr, "pelmora-bare: %s: %s\n", what, why);
    std::exit(EXIT_FAILURE);
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so that the text is terminated even if the driver writes no log.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        fail("cannot compile a shader", log.data());
    }
    return shader;
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // A binding takes effect only at the next link, so both come before it; main feeds attributes
    // 0 and 1 by number.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "place");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) fail("cannot link the shaders", "");
    return program;
}

GLuint makeTexture(int size, GLint wrap, auto&& colourAt) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (const unsigned char channel : colourAt(x, y)) pixels.push_back(channel);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // There are no mipmaps, and GL's default minifying filter wants them; without this line the
    // texture would be incomplete and would not sample as drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

using Colour = std::array<unsigned char, 4>;

// Soft diagonal bands in a tint of the layer's own, never quite opaque, so that every layer blends with the one below.
Colour layerColour(int layer, int x, int y) {
    // The wave runs from 0 to 1. Across 256 pixels either way the phase gains whole turns, two
    // along x for layer 0, so the bands meet where the texture repeats.
    const double wave =
        0.5 + 0.5 * std::sin((x + y * (layer + 1)) * 2 * std::numbers::pi / kLayerTexture * (layer + 2));
    // The remainder gives each channel a weight of 0, 0.5 or 1: where the wave is 1, layer 1 gets
    // 135, 210 and 60.
    const auto tint = [&](int shift) {
        return static_cast<unsigned char>(60 + 150 * wave * ((layer + shift) % 3) / 2.0);
    };
    return {tint(0), tint(1), tint(2), static_cast<unsigned char>(120 + 100 * wave)};
}

// A disc with a feathered rim.
Colour spriteColour(int x, int y) {
    const double radius = kSpriteSize / 2.0;
    // Measured from the pixel's centre, hence the 0.5, and scaled so that the rim, 32 pixels out,
    // lies at 1.
    const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
    // Opaque up to 0.75 of the radius, then falling evenly to nothing at the rim: 0.875 gives 0.5.
    const double alpha = std::clamp((1 - distance) * 4, 0.0, 1.0);
    return {240, static_cast<unsigned char>(180 + 60 * distance), 90, static_cast<unsigned char>(255 * alpha)};
}

void addQuad(std::vector<Vertex>& vertices, float left, float top, float width, float height, float u0, float v0,
             float u1, float v1) {
    const Vertex topLeft{left, top, u0, v0}, topRight{left + width, top, u1, v0};
    const Vertex bottomLeft{left, top + height, u0, v1}, bottomRight{left + width, top + height, u1, v1};
    // Both triangles share the diagonal from top right to bottom left.
    for (const Vertex& corner : {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}) {
        vertices.push_back(corner);
    }
}

// Each layer drifts at a pace of its own, and each sprite bounces about the window on a path of its own.
void buildFrame(std::vector<Vertex>& vertices, int frame) {
    // Clearing keeps the capacity that main reserved, so frames do not allocate again.
    vertices.clear();
    // The window spans 4.4375 by 2.5 repeats, which puts one texel on each pixel.
    const float across = static_cast<float>(kWidth) / kLayerTexture, down = static_cast<float>(kHeight) / kLayerTexture;
    for (int layer = 0; layer < kLayers; ++layer) {
        // Counted in texture widths: layer 0 moves 1/1024 a frame, a quarter of a pixel, and layer
        // 2 three times that.
        const float drift = static_cast<float>(frame * (layer + 1)) / (4 * kLayerTexture);
        addQuad(vertices, 0, 0, kWidth, kHeight, drift, 0, drift + across, down);
    }
    // Folds an ever-growing distance into a path there and back: with 1072 of room, 1500 travelled
    // gives 2144 - 1500 = 644.
    const auto bounce = [](float travelled, float room) {
        const float place = std::fmod(travelled, 2 * room);
        return place < room ? place : 2 * room - place;
    };
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const float speedX = 1.5f + static_cast<float>(sprite % 7), speedY = 1 + static_cast<float>(sprite % 5);
        // The place follows from the sprite's number and the frame alone, so every run draws the
        // same scenes. The room leaves out the sprite's own size, which keeps it wholly inside the
        // window.
        const float x = bounce(static_cast<float>(sprite * 37 + frame) * speedX, kWidth - kSpriteSize);
        const float y = bounce(static_cast<float>(sprite * 53 + frame) * speedY, kHeight - kSpriteSize);
        addQuad(vertices, x, y, kSpriteSize, kSpriteSize, 0, 0, 1, 1);
    }
}

int framesAsked(int argc, char** argv) {
    if (argc == 1) return kDefaultFrames;
    const std::string_view text = argv[1];
    int frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // The whole text must be a positive number that fits an int: "60x" stops short of the end, and
    // "-5" parses but is refused.
    if (argc > 2 || error != std::errc() || end != text.data() + text.size() || frames <= 0) {
        fail("usage", "pelmora-bare [FRAMES]");
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = framesAsked(argc, argv);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { endAsked = true; });

    // Set before SDL_Init, which may otherwise install handlers of its own for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display to open a window on", SDL_GetError());
    // The context the game asks for, so that both draw into the same kind of surface.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // These attributes count only if set before the window and context are made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("pelmora-bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) fail("cannot open a window", SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) fail("cannot make an OpenGL ES 2 context", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    std::fprintf(stderr, "pelmora-bare: drawn by %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    const GLuint program = makeProgram();
    // glUniform calls act on the program in use, so this precedes them.
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewport"), kWidth, kHeight);
    // Unit 0 is the active one by default, and the textures are all bound there.
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    std::array<GLuint, kLayers> layerTextures{};
    for (int layer = 0; layer < kLayers; ++layer) {
        layerTextures[layer] =
            makeTexture(kLayerTexture, GL_REPEAT, [layer](int x, int y) { return layerColour(layer, x, y); });
    }
    // Clamped, so that linear filtering at an edge does not mix in the opposite side.
    const GLuint spriteTexture = makeTexture(kSpriteSize, GL_CLAMP_TO_EDGE, spriteColour);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Each pointer remembers the buffer bound at this moment. Later uploads refill that same
    // buffer, so the pointers are set only once.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnable(GL_BLEND);
    // The textures hold colour not yet multiplied by alpha, so the blend does the multiplying.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.1f, 0.15f, 1);

    std::vector<Vertex> vertices;
    // 403 quads of 6 vertices, 2418 in all.
    vertices.reserve((kLayers + kSprites) * kVerticesToAQuad);
    int shown = 0;
    for (; shown < frames && !endAsked; ++shown) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) endAsked = true;
        }
        buildFrame(vertices, shown);
        // Replaces the buffer's whole store, so the driver need not wait for an earlier frame that
        // still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int layer = 0; layer < kLayers; ++layer) {
            // Blending depends on order, so the layers go from the bottom up and the sprites last.
            glBindTexture(GL_TEXTURE_2D, layerTextures[layer]);
            glDrawArrays(GL_TRIANGLES, layer * kVerticesToAQuad, kVerticesToAQuad);
        }
        glBindTexture(GL_TEXTURE_2D, spriteTexture);
        // The sprites begin at vertex 18, after three layers of 6, and take 2400 in one call.
        glDrawArrays(GL_TRIANGLES, kLayers * kVerticesToAQuad, kSprites * kVerticesToAQuad);
        SDL_GL_SwapWindow(window);
    }
    // GL keeps an error until it is asked for, so one check after the loop also covers the setup;
    // it needs the context still alive.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        std::fprintf(stderr, "pelmora-bare: GL error 0x%x\n", error);
        return EXIT_FAILURE;
    }
    // Fewer than asked for if the run was ended early, which still counts as success.
    std::printf("frames %d\n", shown);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
