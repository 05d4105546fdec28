#include "engine/model/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtx/transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/static.h"
#include "engine/model/recipe_expansion.h"

namespace zarv {
namespace {

Static<std::map<std::string, Recipe, std::less<>>> loadedRecipes;

}  // namespace

Recipe& Recipe::Load(std::string_view address) {
    if (const auto found = loadedRecipes->find(address); found != loadedRecipes->end()) return found->second;

    Recipe recipe;
    try {
        ReadField(ExpandRecipe(address), FieldOf(recipe), {.strict = true});
        for (const Shape& shape : recipe.shapes) shape.Check();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("models/{}.json: {}", address, error.what()));
    }
    return loadedRecipes->emplace(address, std::move(recipe)).first->second;
}

void Recipe::Describe(Fields& fields) {
    fields("shapes", shapes)("paint", paint)("scale", scale)("motion", motion)("shadow", shadow);
}

std::vector<Recipe::Part> Recipe::Parts() const {
    std::vector<Part> parts;
    for (const Shape& shape : shapes) {
        if (shape.part.empty() || std::ranges::find(parts, shape.part, &Part::name) != parts.end()) continue;
        parts.push_back({shape.part, shape.at * scale.value});
    }
    return parts;
}

const std::shared_ptr<const Mesh>& Recipe::PartMesh(const std::string& name) {
    if (const auto found = partMeshes.find(name); found != partMeshes.end()) return found->second;

    const std::vector<Part> parts = Parts();
    if (parts.empty() && name.empty()) return WholeMesh();
    Surface surface;
    for (const Shape& shape : shapes) {
        if (shape.part == name) surface.Append(shape.Build());
    }
    const auto part = std::ranges::find(parts, name, &Part::name);
    return partMeshes[name] = Finish(std::move(surface), part == parts.end() ? Vec3(0) : part->pivot);
}

const std::shared_ptr<const Mesh>& Recipe::WholeMesh() {
    if (wholeMesh) return wholeMesh;
    Surface surface;
    for (const Shape& shape : shapes) surface.Append(shape.Build());
    return wholeMesh = Finish(std::move(surface), Vec3(0));
}

std::shared_ptr<const Mesh> Recipe::Finish(Surface surface, Vec3 origin) const {
    if (surface.faces.empty()) return nullptr;
    for (const Paint& coat : paint) coat.ApplyTo(surface);
    surface.Apply(glm::translate(-origin) * glm::scale(scale.value));

    Mesh mesh = surface.ToMesh();
    mesh.motion = motion;
    mesh.motion.amplitude *= scale.value.x;
    mesh.motion.wavelength *= scale.value.z;
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace zarv
