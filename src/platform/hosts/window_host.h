#pragma once

#include <chrono>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/render/graphics_device.h"
#include "platform/haptics/rumble_motor.h"
#include "platform/hosts/gl_window.h"

union SDL_Event;

namespace zarv {

class Application;

/// The game's window. Make it before the application, so that a machine with no display fails before any file is
/// touched, and call `Attach` before the first scene loads.
class WindowHost {
public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};

    /// Throws `DisplayError`.
    explicit WindowHost(const std::string& title, glm::ivec2 size = kDefaultSize);

    /// Tells the new application how large the screen is, and gives the window its icon from the content.
    void Attach();
    /// Steps and draws the application until it accepts a quit: its own, the window's closing or an interrupt.
    /// While the window is minimised the application is paused and no frame runs.
    void Run(Application& application);

private:
    using Instant = std::chrono::steady_clock::time_point;

    /// Returns whether the event asks to quit.
    bool Handle(const SDL_Event& event, Application& application);
    void Present();
    /// Sleeps until the next frame is due under the application's frame rate.
    void Pace();

    GlWindow window;
    GraphicsDevice device;
    /// Null on a machine that lacks them.
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<RumbleMotor> motor = RumbleMotor::Open();
    std::optional<bool> verticalSync;
    Instant frameDue;
};

}  // namespace zarv
