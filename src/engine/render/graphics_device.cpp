#include "engine/render/graphics_device.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gather.h"
#include "engine/render/gl/caustics_pass.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/portrait.h"
#include "engine/render/warm_up.h"

namespace zarv {
namespace {

using Pass = RenderQueue::Pass;
using Depth = gl::Target::Depth;

/// Shadows and markings show on dunes up to this high above them.
constexpr float kGroundLift = 0.7f;
/// A portrait is drawn this many times too large, in each direction, and reduced.
constexpr int kPortraitOversize = 4;

void Clear(const gl::Target& target, Color color) {
    target.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

gl::Target& Sized(std::optional<gl::Target>& target, glm::ivec2 size, Depth depth) {
    if (!target || target->Size() != size) target.emplace(size, depth);
    return *target;
}

}  // namespace

class GraphicsDevice::Passes {
public:
    Passes() {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    FrameStats Draw(Destination destination) {
        Sprite::SetPortraitPainter([this](std::string_view model, int size) { return PaintPortrait(model, size); });
        GatherFrame(queue);
        WarmUp::Continue();
        Sprite::SetPortraitPainter(nullptr);

        FrameStats stats;
        DrawWorld(stats);
        if (destination == Destination::Memory) {
            Sized(memory, queue.ScreenSize(), Depth::Without).Bind();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        finish.Draw(queue, *world, stats);
        quads.Draw(queue.WorldLists(WorldLayer::Overlay), {queue.GetView().WorldToClip()}, stats);
        const Vec2 screen(queue.ScreenSize());
        quads.Draw(queue.ScreenLists(), {glm::ortho(0.0f, screen.x, 0.0f, screen.y)}, stats);
        return stats;
    }

    Bitmap Read() const { return memory.value().Read(); }

private:
    void DrawWorld(FrameStats& stats) {
        const View& view = queue.GetView();
        const Mat4 worldToClip = view.WorldToClip();
        caustics.Draw(queue, stats);
        meshes.Prepare(queue);
        // Open water only shows along the top of the view, where the haze has all but turned deep.
        constexpr float kHorizonDepth = 0.75f;
        const Atmosphere& water = queue.atmosphere;
        Clear(Sized(world, queue.ScreenSize(), Depth::With),
              Lerp(water.fogColor, water.deepColor, kHorizonDepth * water.edgeHaze));
        // What stands up goes before the floor, so that the floor's pixels under it are never shaded. Ground quads
        // then keep to the pixels that the casters left, as though those were drawn over them.
        meshes.Draw(Pass::Casters, caustics.Tile(), stats);
        meshes.Draw(Pass::Receivers, caustics.Tile(), stats);
        quads.Draw(queue.WorldLists(WorldLayer::Ground),
                   {.toClip = worldToClip,
                    .depthTested = true,
                    .lift = kGroundLift,
                    .eye = view.position,
                    .underCasters = true},
                   stats);
        meshes.Draw(Pass::Transparent, caustics.Tile(), stats);
        quads.Draw(queue.WorldLists(WorldLayer::Scene), {worldToClip, true}, stats);
    }

    Bitmap PaintPortrait(std::string_view model, int size) {
        RenderQueue studio;
        GatherPortrait(studio, model, size * kPortraitOversize);
        const gl::Target canvas(studio.ScreenSize(), Depth::With);
        FrameStats unreported;
        meshes.Prepare(studio);
        Clear(canvas, kTransparent);
        for (const Pass pass : {Pass::Casters, Pass::Receivers}) meshes.Draw(pass, caustics.Tile(), unreported);

        Bitmap portrait = canvas.Read();
        while (portrait.width > size) portrait = portrait.Halved();
        return portrait;
    }

    RenderQueue queue;
    gl::CausticsPass caustics;
    gl::MeshPass meshes;
    gl::QuadPass quads;
    gl::FinishPass finish;
    std::optional<gl::Target> world;
    std::optional<gl::Target> memory;
};

GraphicsDevice::GraphicsDevice() : passes(std::make_unique<Passes>()) {}

GraphicsDevice::~GraphicsDevice() = default;

FrameStats GraphicsDevice::Draw(Destination destination) {
    return passes->Draw(destination);
}

void GraphicsDevice::Finish() const {
    glFinish();
}

Bitmap GraphicsDevice::Read() const {
    return passes->Read();
}

}  // namespace zarv
