/*
 * Joins quad lists into one vertex and one index buffer and draws them run by run, in the order
 * given, switching between a textured program and one that computes discs. The atlas is brought up
 * to date first, since the textured runs read from it. Only entries added since the last upload
 * are sent, unless the atlas or its page array is replaced. Blending is turned on here, but its
 * function is left as the context has it.
 */
#include "engine/render/gl/quad_pass.h"

namespace zarv::gl {
namespace {

// The lift moves a point along its line to the eye, which changes its depth but not its place on a
// perspective screen. With the eye 10 above and a lift of 0.5, it moves by a twentieth of the way
// and so rises 0.5. The minimum of 4 keeps the division sound when the eye is level with the
// point. Flat outputs come from one corner of a triangle, so all its corners should agree on them.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 shading;
layout(location = 5) in float page;

uniform mat4 toClip;
uniform vec3 eye;
uniform float lift;

out vec3 place;
out vec4 fill;
flat out vec4 outline;
flat out vec4 style;
flat out float layer;

void main() {
    vec3 toEye = eye - position;
    gl_Position = toClip * vec4(position + toEye * lift / max(abs(toEye.y), 4.0), 1.0);
    place = uv;
    fill = color;
    outline = vec4(outlineColor.rgb, 1.0) * outlineColor.a;
    style = shading;
    layer = page;
}
)";

// With an edge above zero, the texture's alpha is a distance field; otherwise the texel is a
// picture to be tinted. Dividing by the slope keeps the edge about a pixel wide at every size:
// edge 0.5, alpha 0.55 and a slope of 0.1 give 0.05 * 10 * 0.9 + 0.5 = 0.95 cover. The third
// coordinate draws a gleam toward white, at most 0.7 near zero and gone at 1 and beyond.
constexpr std::string_view kFragmentShader = R"(
in vec3 place;
in vec4 fill;
flat in vec4 outline;
flat in vec4 style;  // the field's edge, its outline's edge, grey, opacity

flat in float layer;
uniform sampler2DArray pages;

out vec4 result;

void main() {
    vec4 texel = texture(pages, vec3(place.xy, layer), -0.3);
    vec2 slope = vec2(dFdx(texel.a), dFdy(texel.a));
    float sharpness = inversesqrt(max(dot(slope, slope), 1e-6));
    vec2 cover = clamp((texel.a - style.xy) * sharpness * 0.9 + 0.5, 0.0, 1.0) * min(texel.a * 40.0, 1.0);
    vec4 paint = vec4(fill.rgb, 1.0);
    vec4 color = style.x > 0.0 ? mix(outline * cover.y, paint, cover.x) : texel * paint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), style.z);
    color.rgb += (color.a - color.rgb) * clamp(1.2 - 1.2 * abs(place.z), 0.0, 0.7);
    result = vec4(color.rgb, color.a * style.w) * fill.a;
}
)";

// The coordinates run from the disc's centre, with its rim at length 1. The disc is full up to a
// squared distance of 0.2; at 0.6 the ramp is 0.5 and the smoothed cover also 0.5.
constexpr std::string_view kDiscFragmentShader = R"(
in vec3 place;
in vec4 fill;
flat in vec4 style;

out vec4 result;

void main() {
    float inside = clamp((1.0 - dot(place.xy, place.xy)) * 1.25, 0.0, 1.0);
    result = vec4(fill.rgb, style.w) * (fill.a * inside * inside * (3.0 - 2.0 * inside));
}
)";

void UploadWithReductions(Bitmap bitmap, int page, glm::ivec2 corner) {
    // Level 0 is the full size, so there is one level more than there are reductions. Corners are
    // halved along with the bitmap: 64 becomes 16 at level 2. A corner that does not divide evenly
    // would be rounded down.
    for (int level = 0; level <= Atlas::kReductions; ++level) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, corner.x >> level, corner.y >> level, page, bitmap.width,
                        bitmap.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        bitmap = bitmap.Halved();
    }
}

}  // namespace

QuadPass::QuadPass() : textured(kVertexShader, kFragmentShader), disc(kVertexShader, kDiscFragmentShader) {
    using Vertex = QuadList::PackedVertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so Draw need not repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, outlineColor));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, shading));
    SetAttribute(5, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, page));
}

void QuadPass::Draw(std::span<const QuadList* const> lists, const Placement& placement, FrameStats& stats) {
    if (lists.empty()) return;
    UploadAtlas();

    vertices.clear();
    indices.clear();
    std::vector<QuadList::Run> runs;
    for (const QuadList* list : lists) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), list->Vertices().begin(), list->Vertices().end());
        // Indices count from the start of their own list. If the first list has 8 vertices, index
        // 0 of the second becomes 8.
        for (const std::uint32_t index : list->Indices()) indices.push_back(first + index);
        for (const QuadList::Run& run : list->Runs()) QuadList::AppendRun(runs, run);
    }
    glBindVertexArray(layout);
    // Unlike the index buffer, this binding is not kept by the vertex array, so it has to be made
    // again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);

    for (const Program* program : {&textured, &disc}) {
        program->Use();
        program->Set("toClip", placement.toClip);
        program->Set("eye", placement.eye);
        program->Set("lift", placement.lift);
    }
    placement.depthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    if (placement.underCasters) {
        glEnable(GL_STENCIL_TEST);
        // Pixels that the mesh pass marked with 1 are skipped, so the solid meshes must already be
        // drawn in this framebuffer. The marks themselves are kept.
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    // Quads write no depth and so cannot hide one another. The mask stays off afterwards, and
    // whoever needs depth writes next must turn them on.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);

    std::size_t drawn = 0;
    for (const QuadList::Run& run : runs) {
        (run.computed ? disc : textured).Use();
        // The runs lie back to back in the index buffer, so the count so far gives the offset:
        // after a run of 12 indices the next starts at byte 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(drawn * sizeof(std::uint32_t)));
        drawn += run.indexCount;
        stats.CountCall(run.indexCount / 3);
    }
    glDisable(GL_STENCIL_TEST);
}

void QuadPass::UploadAtlas() {
    const std::shared_ptr<Atlas>& atlas = Atlas::Shared();
    // A different atlas starts again from its first entry, but the pages are kept if there are
    // enough of them.
    if (uploadedAtlas.lock() != atlas) {
        uploadedAtlas = atlas;
        uploadedEntries = 0;
    }
    // This must come before the binding below, because it may replace the texture, and it resets
    // the count so that every entry is sent again.
    if (atlas->PageCount() > pageCount) AllocatePages(atlas->PageCount());

    glBindTexture(GL_TEXTURE_2D_ARRAY, *pages);
    // Counting is enough to find the new entries as long as the atlas only appends.
    for (const Atlas::Entry& entry : std::span(atlas->Entries()).subspan(uploadedEntries)) {
        UploadWithReductions(entry.padded, entry.page, entry.corner);
    }
    uploadedEntries = atlas->Entries().size();
}

void QuadPass::AllocatePages(int count) {
    pageCount = count;
    uploadedEntries = 0;
    // Texture storage cannot grow, so more pages mean a new texture; the old one is deleted here
    // with its contents.
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages.emplace());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, Atlas::kReductions + 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize, count);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (int page = 0; page < count; ++page) {
        // New storage has no defined contents, so the white block in each page's corner is written
        // here, apart from the entries.
        UploadWithReductions(Bitmap(Atlas::kWhiteSize, Atlas::kWhiteSize, Bitmap::Pixel(255)), page, {0, 0});
    }
}

}  // namespace zarv::gl
