#include "platform/hosts/gl_window.h"

#include <fmt/format.h>

#include "engine/core/sdl_library.h"
#include "platform/hosts/loader_tables.h"

namespace zarv {
namespace {

/// Leaves room for the title bar.
constexpr float kLargestShareOfDesktop = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{}: {}", what, Sdl().GetError()));
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = Sdl().GetCurrentVideoDriver();
    const char* asked = Sdl().GetEnvironment("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || driver != asked);
}

/// Wayland's library prints a complaint of its own when it is tried on a machine that has no desktop session.
void SkipAbsentWayland() {
    if (std::string_view(Sdl().GetPlatform()) != "Linux" || Sdl().GetEnvironment("XDG_RUNTIME_DIR") ||
        Sdl().GetEnvironment("WAYLAND_DISPLAY"))
        return;
    Sdl().SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen", SDL_HINT_DEFAULT);
}

glm::ivec2 FittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (Sdl().GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size) * kLargestShareOfDesktop;
    return Vec2(size) * std::min(room.x, room.y);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::OnScreen) SkipAbsentWayland();
    if (kind == Kind::OffScreen) Sdl().SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Only a host that reads SDL's events may let it turn an interrupt into one.
    Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::OffScreen ? "1" : "0");
    const bool started = Sdl().InitSubSystem(SDL_INIT_VIDEO) == 0;
    Sdl().ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("Cannot open a display");
    if (kind == Kind::OnScreen && FellBackOnNoDisplay()) {
        Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("Cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

GlWindow::Video::~Video() {
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const std::string& title, glm::ivec2 size)
    : video(kind), window(nullptr, Sdl().DestroyWindow), context(nullptr, Sdl().GlDeleteContext) {
    Sdl().GlSetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    Sdl().GlSetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().GlSetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        Sdl().GlSetAttribute(channel, 8);
    Sdl().GlSetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == Kind::OnScreen) {
        flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FittedToDesktop(size);
    }
    window.reset(
        Sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window) Fail("Cannot open a window");
    context.reset(Sdl().GlCreateContext(window.get()));
    if (!context) Fail("Cannot start OpenGL ES 3.0");
    // SDL, the display's libraries and the graphics driver have been loaded since the program started.
    ReleaseLoaderTables();
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size;
    Sdl().GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size;
    Sdl().GlGetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

}  // namespace zarv
