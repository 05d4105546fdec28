#include "engine/render/gl/caustics_pass.h"

#include <cmath>

#include "engine/render/floor_pattern.h"

namespace zarv::gl {
namespace {

constexpr int kTileSize = 256;
/// Every movement in the shader repeats after this many seconds.
constexpr double kLoopSeconds = 100;
/// The caustics drift by a fraction of a pixel in a frame, so the tile is drawn anew no more than about thirty times a
/// second, every other frame at sixty: each time, the rasteriser has to finish it before the world can read it.
constexpr double kSecondsShown = 0.03;

constexpr std::string_view kVertexShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec2 uv;

uniform sampler2D pattern;  // caustics, ripples, and two smooth waves
uniform float loop;

out vec4 result;

void main() {
    vec2 wobble = texture(pattern, uv + loop * vec2(5.0, 3.0)).ba - 0.5;
    float near = texture(pattern, uv + wobble * 0.05 + loop * vec2(1.0, -1.0)).r;
    float far = texture(pattern, uv.yx - wobble * 0.06 + loop * vec2(2.0, -1.0) + 0.37).r;
    result = vec4(near * (0.55 + wobble.x * 0.9) + far * 0.22 + near * far * 0.8, 0.0, 0.0, 1.0);
}
)";

/// The ripples stand still, so they are copied into the tile only when the pattern changes.
constexpr std::string_view kRipplesShader = R"(
in vec2 uv;

uniform sampler2D pattern;

out vec4 result;

void main() {
    result = vec4(0.0, texture(pattern, uv).g, 0.0, 1.0);
}
)";

}  // namespace

CausticsPass::CausticsPass()
    : program(kVertexShader, kFragmentShader),
      ripples(kVertexShader, kRipplesShader),
      tile(glm::ivec2(kTileSize), Target::Depth::Without, GL_REPEAT) {
    AllocateTexture(pattern, glm::ivec2(kTileSize), 1, GL_REPEAT);
}

void CausticsPass::Draw(const RenderQueue& queue, FrameStats& stats) {
    const bool samePattern = patternSource == queue.atmosphere.causticsTexture;
    if (samePattern && shownTime && std::abs(queue.time - *shownTime) < kSecondsShown) return;
    shownTime = queue.time;
    glBindTexture(GL_TEXTURE_2D, pattern);
    tile.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(layout);
    UsePattern(queue.atmosphere.causticsTexture);
    program.Use();
    program.Set("loop", static_cast<float>(std::fmod(queue.time / kLoopSeconds, 1)));
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    stats.CountCall(2);
}

void CausticsPass::UsePattern(const Sprite& sprite) {
    if (patternSource == sprite) return;
    patternSource = sprite;
    const Bitmap pixels = MakeFloorPattern(kTileSize, sprite);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTileSize, kTileSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    // Like the upload, this is no part of any one frame's cost.
    ripples.Use();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace zarv::gl
