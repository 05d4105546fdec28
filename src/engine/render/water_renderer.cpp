/*
 * Feeds the look of the water into the atmosphere and scatters drifting motes through the view.
 * Fog is written once, at creation, to the current atmosphere, while colours and caustics are
 * written to the queue's atmosphere at each Submit. The motes keep no state: each one's place
 * follows from its index and the queue's time.
 */
#include "engine/render/water_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/render/scatter_hash.h"

namespace zarv {
namespace {

/// Motes repeat through the sea in a box of this size, of which the one around the middle of the view is drawn.
constexpr Vec3 kMoteBox{44, 9, 44};
constexpr std::uint32_t kMoteCount = 380;
constexpr Vec3 kCurrent{0.22f, 0.12f, 0.08f};
constexpr float kSmallestMote = 0.03f;
constexpr float kLargestMote = 0.085f;
constexpr float kMoteAlpha = 0.6f;
/// The middle of the view is sought no farther than this, for a camera that looks at the horizon.
constexpr float kFlattestLook = 0.5f;

void SubmitMotes(RenderQueue& queue) {
    const View& view = queue.GetView();
    const float floor = queue.atmosphere.floorHeight;
    // Follows the line of sight down to the floor. From 10 above it, looking straight down ends
    // right below the camera; looking level divides by 0.5 instead of 0 and ends 20 ahead.
    const Vec3 middle =
        view.position + view.Forward() * (view.position.y - floor) / std::max(-view.Forward().y, kFlattestLook);
    const glm::dvec3 corner(middle.x - kMoteBox.x / 2, floor, middle.z - kMoteBox.z / 2);

    QuadList& quads = queue.WorldQuads(WorldLayer::Scene, 0, view.position);
    for (std::uint32_t i = 0; i < kMoteCount; ++i) {
        // The second argument differs from the one used for the mote's place below, so that size
        // and speed do not go with position.
        const Vec3 traits = ScatterHash(i, 1);
        // Doubles, because the drift grows with time and a large float would lose the small steps
        // between frames.
        const glm::dvec3 drifted =
            glm::dvec3(ScatterHash(i) * kMoteBox) + glm::dvec3(kCurrent * (0.5f + traits)) * queue.time;
        // Wraps the mote into the box around the view: 50 past the corner in a box of 44 becomes
        // 6, and -3 becomes 41. Subtracting the corner first keeps motes in place in the world
        // while the box moves with the camera.
        const Vec3 inBox(glm::fract((drifted - corner) / glm::dvec3(kMoteBox)));
        const auto bob = static_cast<float>(std::sin(queue.time * (0.5 + traits.y) + i));
        const Vec3 center = Vec3(corner) + inBox * kMoteBox + kCurrent * bob;
        // Squaring favours small motes: a trait of 0.5 gives a radius of about 0.044, not the
        // midpoint 0.0575.
        const float radius = Lerp(kSmallestMote, kLargestMote, traits.x * traits.x);
        if (!queue.IsVisible({center, radius})) continue;

        const Vec3 toWall = glm::min(inBox, 1.0f - inBox);
        // Fades a mote out over the outer eighth of the box, 5.5 units in x, so that it is
        // invisible when it wraps to the other side. The bob dims it to as little as 0.4 of that.
        const float alpha = kMoteAlpha * Clamp01(8 * std::min({toWall.x, toWall.y, toWall.z})) * (0.7f + 0.3f * bob);
        const Vec3 right = view.Right() * radius;
        const Vec3 up = view.Up() * radius;
        quads.AddQuad({center - right - up, center - right + up, center + right + up, center + right - up},
                      Atlas::Shared()->SoftDisc(), {.color = queue.atmosphere.horizonColor.WithAlpha(alpha)});
    }
}

}  // namespace

void WaterRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("fogColor", fogColor)("fogStart", fogStart)("fogEnd", fogEnd);
}

void WaterRenderer::OnCreate() {
    // A field that the content leaves unset keeps the atmosphere's value.
    Atmosphere& water = Atmosphere::Current();
    water.fogColor = fogColor.value_or(water.fogColor);
    water.fogStart = fogStart.value_or(water.fogStart);
    water.fogEnd = fogEnd.value_or(water.fogEnd);
}

void WaterRenderer::Submit(RenderQueue& queue) {
    const Material& material = GetMaterial();
    Atmosphere& water = queue.atmosphere;
    water.deepColor = material.GetColor(kDeepColor, water.deepColor);
    water.shallowColor = material.GetColor(kShallowColor, water.shallowColor);
    water.horizonColor = material.GetColor(kHorizonColor, water.horizonColor);
    water.causticsBrightness = material.GetFloat(kCausticsBrightness, water.causticsBrightness);
    if (const Sprite texture = material.GetTexture(kCausticsTexture)) water.causticsTexture = texture;
    // Comes last, since the motes take the horizon colour set above.
    SubmitMotes(queue);
}

}  // namespace zarv
