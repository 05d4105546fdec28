/*
 * Builds a mesh with a collapsing blend shape for a model and shares it between the coils that use
 * the same model name.
 */
#include "game/enemies/core/arm_coil.h"

#include "engine/core/static.h"
#include "engine/model/recipe.h"

namespace zarv {

namespace {

Static<std::map<std::string, std::shared_ptr<const Mesh>>> meshes;

std::shared_ptr<const Mesh> BuildCoil(const std::string& model) {
    // A copy, because the blend shape is added to it.
    auto mesh = std::make_shared<Mesh>(*Recipe::Load(model).WholeMesh());
    const Vec3 top = kUp * mesh->extents.y;
    BlendShape& opened = mesh->blendShapes.emplace_back();
    // Offsets are relative: with the top at (0, 2, 0), a vertex at (1, 0, 0) gets (-1, 2, 0) and
    // lands on the top at full weight.
    for (const Vertex& vertex : mesh->vertices) opened.positionOffsets.push_back(top - vertex.position);
    return mesh;
}

}  // namespace

void ArmCoil::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("model", model);
}

void ArmCoil::OnCreate() {
    SetMeshSource([this] {
        std::shared_ptr<const Mesh>& shared = (*meshes)[model];
        // Built on first request, then reused.
        if (!shared) shared = BuildCoil(model);
        return shared;
    });
}

}  // namespace zarv
