#include "engine/render/gl/finish_pass.h"

#include <cmath>

#include "engine/render/packed_color.h"

namespace zarv::gl {
namespace {

/// The shafts and the vignette are smooth enough to be worked out on a coarse grid.
constexpr int kColumns = 36;
constexpr int kRows = 12;
constexpr int kIndexCount = kColumns * kRows * 6;
/// Every movement in the shader repeats after this many seconds.
constexpr double kLoopSeconds = 200;

constexpr std::string_view kVertexShader = R"(
uniform vec2 grid;
uniform float aspect;
uniform float loop;
uniform float drift;
uniform float shaftStrength;
uniform vec3 shaftColor;
uniform vec3 deepColor;
uniform vec4 vignette;

out vec2 uv;
out vec4 veil;  // colour added, and how much of the world is kept

const float kTurn = 6.2831853;

vec4 cover(vec4 under, vec3 color, float amount) { return mix(under, vec4(color, 0.0), amount); }

void main() {
    int across = int(grid.x) + 1;
    uv = vec2(gl_VertexID % across, gl_VertexID / across) / grid;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);

    // The shafts fan out from a sun beyond the top left corner.
    float ray = ((uv.x - 0.5) * aspect + 0.75) / (2.5 - uv.y) * 2.0 + drift;
    float shafts = sin(ray * 23.0 + kTurn * loop * 7.0) + 0.8 * sin(ray * 37.0 - kTurn * loop * 11.0)
                 + 0.7 * sin(ray * 11.0 + kTurn * loop * 3.0);
    shafts = (smoothstep(0.0, 2.0, shafts) + 0.15) * smoothstep(0.1, 1.15, uv.y);

    float edge = length((uv - vec2(0.5, 0.56)) * 2.0);
    veil = cover(vec4(0.0, 0.0, 0.0, 1.0), deepColor, 0.34 * smoothstep(0.55, 1.6, edge));
    veil = cover(veil, shaftColor, shafts * shaftStrength);
    float closing = length((uv - 0.5) * 2.0) + vignette.a * 0.7;
    veil = cover(veil, vignette.rgb, smoothstep(0.95, 1.9, closing) * min(vignette.a * 2.0, 0.9));
}
)";

/// Four reads at the pixel's corners tell which way an edge runs; two more blend along it.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in vec4 veil;

uniform sampler2D world;
uniform vec2 pixel;

out vec4 result;

float brightness(vec2 corner) { return dot(texture(world, uv + corner * pixel).rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
    float rising = brightness(vec2(0.5, 0.5)) - brightness(vec2(-0.5, -0.5));
    float falling = brightness(vec2(0.5, -0.5)) - brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    along = along / (max(size.x, size.y) * 0.55 + min(size.x, size.y) * 1.2 + 0.03) * 0.55 * pixel;
    vec3 color = 0.5 * (texture(world, uv + along).rgb + texture(world, uv - along).rgb);
    result = vec4(color * veil.a + veil.rgb, 1.0);
}
)";

}  // namespace

FinishPass::FinishPass() : program(kVertexShader, kFragmentShader) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row < kRows; ++row) {
        for (std::uint32_t column = 0; column < kColumns; ++column) {
            const std::uint32_t low = row * (kColumns + 1) + column;
            const std::uint32_t high = low + kColumns + 1;
            indices.insert(indices.end(), {low, low + 1, high, high, low + 1, high + 1});
        }
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, kIndexCount * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
}

void FinishPass::Draw(const RenderQueue& queue, const Target& world, FrameStats& stats) {
    constexpr float kShaftStrength = 0.2f;
    /// The shafts slide a little as the camera travels, so that they seem to stand in the water.
    constexpr Vec3 kDriftPerUnit{0.012f, 0, 0.004f};
    const Atmosphere& water = queue.atmosphere;
    program.Use();
    program.Set("grid", Vec2(kColumns, kRows));
    program.Set("aspect", queue.GetView().aspect);
    program.Set("loop", static_cast<float>(std::fmod(queue.time / kLoopSeconds, 1)));
    program.Set("drift", glm::dot(queue.GetView().position, kDriftPerUnit));
    program.Set("shaftStrength", kShaftStrength * std::min(water.causticsBrightness, 1.0f));
    program.Set("shaftColor", Vec3(Channels(water.horizonColor)));
    program.Set("deepColor", Vec3(Channels(water.deepColor)));
    program.Set("vignette", Channels(queue.vignette));
    program.Set("pixel", 1.0f / Vec2(world.Size()));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, world.Color());
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, kIndexCount, GL_UNSIGNED_INT, nullptr);
    stats.CountCall(kIndexCount / 3);
}

}  // namespace zarv::gl
