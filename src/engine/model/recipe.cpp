/*
 * Keeps one recipe per address and builds its meshes on demand. `Load` reads the file for parts
 * and shadow and lets the shapes go; the first mesh reads it again through `Full`, which then
 * holds on to them. `PartMesh` and `WholeMesh` gather shapes into a surface, and both pass it to
 * `Finish` for paint, scale and motion.
 */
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

// A map does not move its entries, so references from `Load` stay valid as more recipes are added.
Static<std::map<std::string, Recipe, std::less<>>> loadedRecipes;

}  // namespace

Recipe& Recipe::Load(std::string_view address) {
    if (const auto found = loadedRecipes->find(address); found != loadedRecipes->end()) return found->second;

    const Shapes read = Read(address);
    Recipe recipe;
    recipe.address = address;
    recipe.shadow = read.shadow;
    for (const Shape& shape : read.shapes) {
        if (shape.part.empty() || std::ranges::find(recipe.parts, shape.part, &Part::name) != recipe.parts.end())
            continue;
        // The first shape that names a part sets its pivot. It is scaled here because `Finish`
        // subtracts it after scaling.
        recipe.parts.push_back({shape.part, shape.at * read.scale.value});
    }
    // Stored only once the reading has succeeded, so a recipe that throws leaves no entry behind.
    return loadedRecipes->emplace(address, std::move(recipe)).first->second;
}

Recipe::Shapes Recipe::Read(std::string_view address) {
    Shapes read;
    try {
        ReadField(ExpandRecipe(address), FieldOf(read), {.strict = true});
        for (const Shape& shape : read.shapes) shape.Check();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("models/{}.json: {}", address, error.what()));
    }
    return read;
}

void Recipe::Shapes::Describe(Fields& fields) {
    fields("shapes", shapes)("paint", paint)("scale", scale)("motion", motion)("shadow", shadow);
}

const Recipe::Shapes& Recipe::Full() {
    if (!full) full = std::make_unique<const Shapes>(Read(address));
    return *full;
}

const std::shared_ptr<const Mesh>& Recipe::PartMesh(const std::string& name) {
    if (const auto found = partMeshes.find(name); found != partMeshes.end()) return found->second;

    // With no named parts the nameless rest is everything, so the mesh is shared instead of built
    // twice.
    if (parts.empty() && name.empty()) return WholeMesh();
    Surface surface;
    for (const Shape& shape : Full().shapes) {
        if (shape.part == name) surface.Append(shape.Build());
    }
    const auto part = std::ranges::find(parts, name, &Part::name);
    // A null result is stored too, so an empty part is not gathered again.
    return partMeshes[name] = Finish(std::move(surface), part == parts.end() ? Vec3(0) : part->pivot);
}

const std::shared_ptr<const Mesh>& Recipe::WholeMesh() {
    if (wholeMesh) return wholeMesh;
    Surface surface;
    for (const Shape& shape : Full().shapes) surface.Append(shape.Build());
    return wholeMesh = Finish(std::move(surface), Vec3(0));
}

std::shared_ptr<const Mesh> Recipe::Finish(Surface surface, Vec3 origin) {
    if (surface.faces.empty()) return nullptr;
    const Shapes& read = Full();
    for (const Paint& coat : read.paint) coat.ApplyTo(surface);
    // Coats come before this step, so they measure in the recipe's own units. Scale applies before
    // the shift: a corner at 2 with scale 3 goes to 6, and its pivot, already 6, brings it to 0.
    surface.Apply(glm::translate(-origin) * glm::scale(read.scale.value));

    Mesh mesh = surface.ToMesh();
    mesh.motion = read.motion;
    mesh.motion.amplitude *= read.scale.value.x;
    mesh.motion.wavelength *= read.scale.value.z;
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace zarv
