// A window with a graphics context, and the renderer that draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/Renderer.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    enum class Mode { Resizable, Fullscreen, Offscreen };

    Window() = default;
    Window(const Window&) = delete;
    ~Window();

    // It stays hidden until `show`.
    Failure open(const std::string& title, Size size, Mode mode);
    void show();
    // Restores it from a minimised state and puts it in front.
    void raise();

    Renderer& renderer() { return *renderer_; }
    void present();

    // The size in the units of mouse positions, which on a dense screen are larger than pixels.
    Size size() const;
    Size pixelSize() const;

private:
    Failure startVideo(Mode mode);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool videoStarted_ = false;
};

}  // namespace engine
