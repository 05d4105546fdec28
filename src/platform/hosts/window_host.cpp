/*
 * Runs the application in an on-screen window. Each turn of Run handles the waiting events,
 * settles any request to quit, then steps the application, presents the frame and sleeps until the
 * next is due. While the application is paused the turn ends before the step, and the loop mostly
 * waits for events.
 */
#include "platform/hosts/window_host.h"

#include <thread>

#include "engine/core/sdl_library.h"
#include "engine/input/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "platform/hosts/window_input.h"

namespace zarv {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 240};
constexpr int kIconSize = 128;
constexpr int kMinimisedWaitMilliseconds = 250;

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

void SetIcon(SDL_Window* window, const Sprite& icon) {
    if (!icon.Exists()) return;
    constexpr int kBitsPerPixel = 32;
    Bitmap bitmap = icon.Rasterize(glm::ivec2(kIconSize));
    // The surface borrows the bitmap's pixels, so the bitmap must live until the surface is freed.
    // SDL copies the icon, so both may go afterwards.
    SDL_Surface* surface =
        Sdl().CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, kBitsPerPixel,
                                             bitmap.width * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32);
    Sdl().SetWindowIcon(window, surface);
    Sdl().FreeSurface(surface);
}

void HandleWindowEvent(Uint8 kind, Application& application) {
    // Several events can ask for the same state, such as restored and then shown; only a change
    // reaches the application.
    const auto setPaused = [&](bool paused) {
        if (paused != Application::IsPaused()) application.SetPaused(paused);
    };
    const auto setFocused = [&](bool focused) {
        if (focused != Application::IsFocused()) application.SetFocused(focused);
    };
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setPaused(false); break;
        default: break;
    }
}

}  // namespace

WindowHost::WindowHost(const std::string& title, glm::ivec2 size) : window(GlWindow::Kind::OnScreen, title, size) {
    Sdl().SetWindowMinimumSize(window.Get(), kSmallestSize.x, kSmallestSize.y);
    // Lets the click that brings the window into focus reach the game as a click too.
    Sdl().SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Sdl().StopTextInput();
}

void WindowHost::Attach() {
    Screen::SetSize(window.DrawableSize());
    SetIcon(window.Get(), Sprite("icons/application"));
}

void WindowHost::Run(Application& application) {
    audio = AudioDevice::Open();
    Instant lastFrame = frameDue = steady_clock::now();
    for (;;) {
        bool quit = application.QuitRequested();
        // The null event leaves whatever arrives in the queue for the loop below. The timeout lets
        // the loop look again at the quit request and the paused state even when no event comes.
        if (Application::IsPaused() && !quit) Sdl().WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
        // Handle runs for every queued event, even after one has asked to quit.
        for (SDL_Event event; Sdl().PollEvent(&event);) quit |= Handle(event, application);
        // The application may refuse to quit; the loop then goes on, and the request is gathered
        // afresh next turn.
        if (quit && application.TryQuit()) return;
        // Set before the paused turn is cut short, or the sound would play on through the pause.
        if (audio) audio->SetPaused(Application::IsPaused());
        if (Application::IsPaused()) continue;

        // Read again each frame, because the window can be resized or moved to a display of
        // another density.
        Screen::SetSize(window.DrawableSize());
        const Instant now = steady_clock::now();
        application.Step(Seconds(now - std::exchange(lastFrame, now)).count());
        if (motor) motor->Update();
        Present();
        Pace();
    }
}

bool WindowHost::Handle(const SDL_Event& event, Application& application) {
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event, application);
    ReportInputEvent(event, window.Size());
    return event.type == SDL_QUIT;
}

void WindowHost::Present() {
    // The swap interval is set only when the application's choice differs from the one last
    // applied.
    if (verticalSync != Application::VerticalSync()) {
        verticalSync = Application::VerticalSync();
        Sdl().GlSetSwapInterval(*verticalSync ? 1 : 0);
    }
    device.Draw(GraphicsDevice::Destination::Window);
    Sdl().GlSwapWindow(window.Get());
}

// At a rate of 50, frames fall due 20 ms apart. If the last was due at 100 ms and it is now 105,
// this sleeps until 120; if it is already 130, it does not sleep, and the next frame is due at
// 150. A rate of zero or less means no pacing here.
void WindowHost::Pace() {
    const int rate = Application::TargetFrameRate();
    if (rate <= 0) return;
    // A late frame is not made up for by hurrying the ones after it.
    frameDue =
        std::max(frameDue + std::chrono::round<steady_clock::duration>(Seconds(1.0 / rate)), steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}

}  // namespace zarv
