/*
 * Tints the frame's edges through a single shared value: a vignette replaces it only when its
 * intensity exceeds the alpha already there, so overlapping ones do not add up.
 */
#include "engine/render/vignette.h"

#include "engine/render/render_queue.h"

namespace zarv {

void Vignette::Describe(Fields& fields) {
    fields("color", color)("intensity", intensity);
}

void Vignette::Submit(RenderQueue& queue) {
    if (intensity > queue.vignette.a) queue.vignette = color.WithAlpha(Clamp01(intensity));
}

}  // namespace zarv
