#pragma once

#include "engine/render/renderer.h"

namespace zarv {

/// Closes a colour in from the screen's edges, under the interface.
class Vignette : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    /// 0 to 1.
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

private:
    Color color{0.9f, 0.05f, 0.1f, 1};
    float intensity = 0;
};

}  // namespace zarv
