/*
 * Draws frames into memory, using a hidden window and a graphics device made on the first draw and
 * kept. Capture and Screenshot each draw a new frame before reading it back.
 */
#include "platform/hosts/offscreen_renderer.h"

namespace zarv {

FrameStats OffscreenRenderer::Draw() {
    // If this throws, the window stays empty and the next draw tries again.
    if (!window) window.emplace(GlWindow::Kind::OffScreen, "", glm::ivec2(1));
    if (!device) device.emplace();
    const FrameStats stats = device->Draw(GraphicsDevice::Destination::Memory);
    device->Finish();
    return stats;
}

Bitmap OffscreenRenderer::Capture() {
    Draw();
    return device->Read();
}

FrameStats OffscreenRenderer::Screenshot(const std::filesystem::path& file) {
    const FrameStats stats = Draw();
    device->Read().SavePng(file);
    return stats;
}

}  // namespace zarv
