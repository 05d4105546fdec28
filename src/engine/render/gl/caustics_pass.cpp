#include "engine/render/gl/caustics_pass.h"

#include <cmath>

#include "engine/render/floor_pattern.h"

namespace zarv::gl {
namespace {

constexpr int kTileSize = 256;
/// Every movement in the shader repeats after this many seconds.
constexpr double kLoopSeconds = 100;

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
    float caustic = near * (0.55 + wobble.x * 0.9) + far * 0.22 + near * far * 0.8;
    result = vec4(caustic, texture(pattern, uv).g, 0.0, 1.0);
}
)";

}  // namespace

CausticsPass::CausticsPass()
    : program(kVertexShader, kFragmentShader), tile(glm::ivec2(kTileSize), Target::Depth::Without, GL_REPEAT) {
    AllocateTexture(pattern, glm::ivec2(kTileSize), 1, GL_REPEAT);
}

void CausticsPass::Draw(const RenderQueue& queue, FrameStats& stats) {
    glBindTexture(GL_TEXTURE_2D, pattern);
    UsePattern(queue.atmosphere.causticsTexture);
    tile.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program.Use();
    program.Set("loop", static_cast<float>(std::fmod(queue.time / kLoopSeconds, 1)));
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    stats.CountCall(2);
}

void CausticsPass::UsePattern(const Sprite& sprite) {
    if (patternSource == sprite) return;
    patternSource = sprite;
    const Bitmap pixels = MakeFloorPattern(kTileSize, sprite);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTileSize, kTileSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
}

}  // namespace zarv::gl
