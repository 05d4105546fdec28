#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

namespace zarv {

/// Draws the scene with OpenGL ES 3.0. A host makes a context current before it makes one, and keeps it current until
/// the device is gone. It may outlive an application and serve the next.
class GraphicsDevice {
public:
    /// `Window` is the context's own framebuffer; `Memory` can be read back.
    enum class Destination { Window, Memory };

    GraphicsDevice();
    ~GraphicsDevice();

    /// Draws what the main camera sees, and the interface, at the screen's size.
    FrameStats Draw(Destination destination);
    /// Returns when the last frame has been drawn to the end.
    void Finish() const;
    /// The last frame that was drawn to memory.
    Bitmap Read() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace zarv
