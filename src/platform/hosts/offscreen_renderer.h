#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/graphics_device.h"
#include "platform/hosts/gl_window.h"

namespace zarv {

/// Draws the running application's frame at `Screen::Size()` with no display. It makes no graphics context until it
/// is first asked to draw, and then throws `DisplayError` if it cannot.
class OffscreenRenderer {
public:
    /// Returns when the frame has been drawn to the end.
    FrameStats Draw();
    Bitmap Capture();
    /// Writes a PNG. Throws when it cannot.
    FrameStats Screenshot(const std::filesystem::path& file);

    bool HasContext() const { return window.has_value(); }

private:
    std::optional<GlWindow> window;
    std::optional<GraphicsDevice> device;
};

}  // namespace zarv
