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
uniform vec3 fogColor;
uniform vec4 vignette;

out vec3 kept;
out vec3 added;

const float kTurn = 6.2831853;

void cover(vec3 color, float amount) {
    kept *= 1.0 - amount;
    added = mix(added, color, amount);
}

void main() {
    int across = int(grid.x) + 1;
    vec2 uv = vec2(gl_VertexID % across, gl_VertexID / across) / grid;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);

    // The shafts fan out from a sun beyond the top left corner.
    float ray = ((uv.x - 0.5) * aspect + 0.75) / (2.5 - uv.y) * 2.0 + drift;
    float shafts = sin(ray * 23.0 + kTurn * loop * 7.0) + 0.8 * sin(ray * 37.0 - kTurn * loop * 11.0)
                 + 0.7 * sin(ray * 11.0 + kTurn * loop * 3.0);
    shafts = smoothstep(0.0, 1.8, shafts) * smoothstep(0.15, 1.1, uv.y);

    // Toward the edges the water mostly filters, which keeps shapes crisp where plain fog would turn them milky.
    float edge = length((uv - vec2(0.5, 0.47)) * vec2(1.7, 2.0));
    float depth = smoothstep(0.25, 1.6, edge);
    vec3 water = mix(fogColor, deepColor, depth * 0.7);
    kept = mix(vec3(1.0), water * 0.55 / max(max(water.r, water.g), max(water.b, 0.01)), depth * 0.26);
    added = water * depth * 0.1;
    cover(shaftColor, shafts * shaftStrength);
    float closing = length((uv - 0.5) * 2.0) + vignette.a * 0.7;
    cover(vignette.rgb, smoothstep(1.05, 1.95, closing) * min(vignette.a * 1.5, 0.9));
}
)";

/// Where a pixel differs sharply from its neighbours on one axis, it is blended with those on the other, along the
/// edge. The world is read unfiltered at pixel centres: on a software rasteriser such reads are a third of the price
/// of filtered ones, and cheaper still than fetching texels by their index. Multisampling there costs more than all
/// the rest of the frame.
constexpr std::string_view kFragmentShader = R"(
in vec3 kept;
in vec3 added;

uniform sampler2D world;
uniform vec2 pixel;  // the size of one in the world's texture

out vec4 result;

float difference(vec3 a, vec3 b) { return dot(abs(a - b), vec3(0.35, 0.45, 0.2)); }

void main() {
    vec2 here = gl_FragCoord.xy * pixel;
    vec3 middle = texture(world, here).rgb;
    vec3 left = texture(world, here - vec2(pixel.x, 0.0)).rgb;
    vec3 right = texture(world, here + vec2(pixel.x, 0.0)).rgb;
    vec3 below = texture(world, here - vec2(0.0, pixel.y)).rgb;
    vec3 above = texture(world, here + vec2(0.0, pixel.y)).rgb;

    vec2 change = vec2(difference(left, right), difference(below, above));
    vec2 weight = change.yx * 0.33 / (max(change.x, change.y) + 0.8 * min(change.x, change.y) + 0.02);
    vec3 color = middle + (left + right - 2.0 * middle) * weight.x + (below + above - 2.0 * middle) * weight.y;
    color = color * kept + added;
    result = vec4(mix(vec3(dot(color, vec3(0.27, 0.5, 0.17))), color, 1.2), 1.0);  // richer and a little brighter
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
    program.Set("fogColor", Vec3(Channels(water.fogColor)));
    program.Set("deepColor", Vec3(Channels(water.deepColor)));
    program.Set("vignette", Channels(queue.vignette));
    program.Set("pixel", 1.0f / Vec2(world.Size()));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, world.Color());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, kIndexCount, GL_UNSIGNED_INT, nullptr);
    stats.CountCall(kIndexCount / 3);
}

}  // namespace zarv::gl
