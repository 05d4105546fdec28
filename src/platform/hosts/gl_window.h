#pragma once

#include <memory>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/math.h"

struct SDL_Window;

namespace zarv {

/// There is no display or graphics driver to draw with. The message is one line, fit to show the player.
class DisplayError : public Error {
public:
    using Error::Error;
};

/// An SDL window with an OpenGL ES 3.0 context that stays current while it lives. There is one at a time.
class GlWindow {
public:
    enum class Kind { OnScreen, OffScreen };

    /// An on-screen window is made smaller when the desktop has no room for `size`. Throws `DisplayError`.
    GlWindow(Kind kind, const std::string& title, glm::ivec2 size);

    SDL_Window* Get() const { return window.get(); }
    /// In the desktop's points, which mouse positions are given in.
    glm::ivec2 Size() const;
    /// In pixels: more than `Size` on a dense display.
    glm::ivec2 DrawableSize() const;

private:
    class Video {
    public:
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace zarv
