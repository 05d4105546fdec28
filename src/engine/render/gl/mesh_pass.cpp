/*
 * Turns a queue's meshes into instanced draw calls. Prepare runs first in a frame: it uploads
 * meshes that the device lacks, sorts the items so that equal ones are neighbours, merges those
 * into batches and fills the two buffers that all batches share. Draw then walks the batches once
 * for each pass that it is asked for. A batch points into the queue and into the device meshes, so
 * both must outlive the drawing.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/gl/caustics_pass.h"
#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/packed_color.h"

namespace zarv::gl {
namespace {

using Pass = RenderQueue::Pass;

// Locations 0 to 3 hold the vertex, and those from here on hold the copy, as the vertex shader
// declares them.
constexpr GLuint kFirstInstanceAttribute = 4;
// The shader takes locations 4 to 10, seven rows of four floats, so the instance's size and the
// order of its fields must follow them.
constexpr GLuint kInstanceAttributes = sizeof(RenderQueue::Instance) / sizeof(Vec4);
/// Shade is this much plain daylight and this much the colour of the deep.
constexpr float kShadeDaylight = 0.58f;
constexpr float kShadeDepth = 0.27f;

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;
    glm::u8vec4 traits;
};

// Appends without clearing, so that the vertices of many deformed items gather in one list. An
// empty span adds nothing.
void Pack(std::span<const Vertex> vertices, std::vector<PackedVertex>& packed) {
    for (const Vertex& vertex : vertices) {
        packed.push_back({vertex.position, vertex.normal, PackUnit(Channels(vertex.color)),
                          PackUnit({vertex.emissive, vertex.sway, vertex.tint, 0})});
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// The comparisons become 1 or 0, so Flap gives (0, 1, 0, 0). A kind outside these four gives
// zeros, and the shader's bend vanishes.
Vec4 Selector(MotionKind kind) {
    return {kind == MotionKind::Swim, kind == MotionKind::Flap, kind == MotionKind::Sway, kind == MotionKind::Pulse};
}

}  // namespace

// The divisors belong to the vertex array, so setting them once is enough, while the pointers
// change with each batch.
MeshPass::MeshPass() : program(kMeshVertexShader, kMeshFragmentShader) {
    glBindVertexArray(layout);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

void MeshPass::Prepare(const RenderQueue& queue) {
    // The uploads below bind index buffers, and a vertex array records that binding. Without this
    // line they would change whichever array was bound before.
    glBindVertexArray(layout);
    // This must come before the uploads: the map goes by address, and a new mesh may get the
    // address of a dead one and would then be drawn with its buffers.
    std::erase_if(deviceMeshes, [](const auto& entry) { return entry.second.source.expired(); });

    std::vector<Batch> singles;
    // Pointers to the map's values survive further insertions, so earlier batches stay valid while
    // later meshes are uploaded.
    for (const Item& item : queue.Meshes()) singles.push_back({&item, &Upload(item.mesh)});
    std::ranges::stable_sort(singles, {}, [](const Batch& single) {
        const Item& item = *single.first;
        // The floor goes last, so that what stands on it spares its pixels.
        const bool floor = item.instance.motion.w > 0;
        // Transparent items go farthest first: depths 9 and 4 give the keys -9 and -4. Their
        // copies therefore join only where no other item lies between them, while solid ones all
        // get 0 here and group by mesh.
        return std::tuple(item.pass, item.pass == Pass::Transparent ? -item.depth : 0.0f, floor, single.device->serial,
                          item.mirrored, item.deformed.empty(), item.depth);
    });

    std::vector<RenderQueue::Instance> instances;
    std::vector<PackedVertex> deformed;
    batches.clear();
    for (const Batch& single : singles) {
        const Item& item = *single.first;
        const Item* previous = batches.empty() ? nullptr : batches.back().first;
        // Winding is set once per call, so mirrored copies need their own. A deformed item has
        // vertices of its own and can share with nobody.
        const bool joins = previous && previous->mesh == item.mesh && previous->pass == item.pass &&
                           previous->mirrored == item.mirrored && previous->deformed.empty() && item.deformed.empty();
        // Both offsets are taken before the item is added. After three copies of one mesh, a
        // deformed item of 50 vertices starts at instance 3 and vertex 0, and the next deformed
        // one at instance 4 and vertex 50.
        if (!joins) batches.push_back({&item, single.device, instances.size(), 0, deformed.size()});
        ++batches.back().instanceCount;
        instances.push_back(item.instance);
        Pack(item.deformed, deformed);
    }
    // Solid meshes go nearest first, so that what they hide is never shaded; the copies in a batch are in that order
    // too, and a batch goes by its nearest.
    std::ranges::stable_sort(batches, {}, [](const Batch& batch) {
        const Item& item = *batch.first;
        const bool floor = item.instance.motion.w > 0;
        // Transparent batches share the last key, so the stable sort keeps them far to near among
        // those with the same floor flag.
        return std::tuple(item.pass, floor, item.pass == Pass::Transparent ? 0.0f : item.depth);
    });
    // Only the batches were reordered. Each carries its own offsets, so the lists can go up in the
    // order they were gathered.
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, deformedBuffer, deformed, GL_STREAM_DRAW);
    SetLight(queue);
}

void MeshPass::Draw(Pass pass, GLuint floorPattern, FrameStats& stats) {
    const bool solid = pass != Pass::Transparent;
    program.Use();
    glBindVertexArray(layout);
    glBindTexture(GL_TEXTURE_2D, floorPattern);
    glEnable(GL_DEPTH_TEST);
    // Transparent meshes are hidden by what is nearer but leave no depth themselves.
    glDepthMask(solid);
    solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // The stencil ends up marking the pixels where a shadow caster is in front, which ground quads then spare.
    solid ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    // The mark is replaced only where the depth test passes, so a nearer solid mesh that casts no
    // shadow puts 0 back over a caster's 1.
    glStencilFunc(GL_ALWAYS, pass == Pass::Casters ? 1 : 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Batch& batch : batches) {
        if (batch.first->pass != pass) continue;
        DrawBatch(batch);
        stats.CountCall(batch.first->mesh->TriangleCount() * batch.instanceCount);
    }
    // The quad and finish passes do not set culling themselves, and could lose triangles if it
    // stayed on.
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
}

// A mesh's vertices are read only at its first upload, so later changes to them do not show;
// moving shapes come through the item's deformed vertices.
const MeshPass::DeviceMesh& MeshPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
    const auto [entry, added] = deviceMeshes.try_emplace(mesh.get());
    DeviceMesh& device = entry->second;
    if (!added) return device;

    // A weak reference, so that this cache does not keep the mesh alive and Prepare can tell when
    // it has gone.
    device.source = mesh;
    device.serial = uploads++;
    std::vector<PackedVertex> packed;
    Pack(mesh->vertices, packed);
    Fill(GL_ARRAY_BUFFER, device.vertices, packed, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, device.indices, mesh->indices, GL_STATIC_DRAW);
    return device;
}

// Uniforms stay with the program, so one call per frame serves every pass.
void MeshPass::SetLight(const RenderQueue& queue) const {
    const Atmosphere& water = queue.atmosphere;
    const Vec3 sunColor(Channels(water.shallowColor));
    program.Use();
    program.Set("worldToClip", queue.GetView().WorldToClip());
    program.Set("eye", queue.GetView().position);
    // Normalising divides by the length, so the sun's direction must not be zero.
    program.Set("toSun", -glm::normalize(water.sunDirection));
    program.Set("fogColor", Vec3(Channels(water.fogColor)));
    program.Set("deepColor", Vec3(Channels(water.deepColor)));
    program.Set("fogRange", water.FogRange(queue.GetView().position));
    program.Set("edgeHaze", water.edgeHaze);
    program.Set("floorHeight", water.floorHeight);
    program.Set("causticsBrightness", water.causticsBrightness);
    program.Set("patternScale", 1 / CausticsPass::kTileUnits);
    program.Set("sunColor", sunColor);
    // A channel with 1.0 in the sunlight and 0.2 in the deep gives 0.58 + 0.054 = 0.634.
    program.Set("shadeColor", sunColor * kShadeDaylight + Vec3(Channels(water.deepColor)) * kShadeDepth);
    program.Set("rimColor", Vec3(Channels(water.horizonColor)));
}

void MeshPass::DrawBatch(const Batch& batch) const {
    const Item& item = *batch.first;
    const Mesh& mesh = *item.mesh;
    mesh.twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding on screen, so the front face has to be reversed with it.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    program.Set("motionKind", Selector(mesh.motion.kind));
    program.Set("motionShape", Vec2(mesh.motion.amplitude, mesh.motion.wavelength));

    constexpr std::size_t kStride = sizeof(PackedVertex);
    // Deformed vertices are still drawn with the mesh's own indices, so they must match its
    // vertices in number and order.
    const std::size_t start = item.deformed.empty() ? 0 : batch.firstDeformedVertex * kStride;
    // Each pointer remembers the buffer bound when it is set, so this binding has to precede the
    // attributes.
    glBindBuffer(GL_ARRAY_BUFFER, item.deformed.empty() ? batch.device->vertices : deformedBuffer);
    SetAttribute(0, 3, GL_FLOAT, kStride, start + offsetof(PackedVertex, position));
    SetAttribute(1, 3, GL_FLOAT, kStride, start + offsetof(PackedVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, kStride, start + offsetof(PackedVertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, start + offsetof(PackedVertex, traits));

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // The draw call counts copies from zero, so the batch's place in the shared buffer is
        // given by shifting the pointers.
        SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(RenderQueue::Instance),
                     batch.firstInstance * sizeof(RenderQueue::Instance) + i * sizeof(Vec4));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.device->indices);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instanceCount));
}

}  // namespace zarv::gl
