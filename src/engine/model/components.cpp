/*
 * Makes the model components known to the registry, along with a shorthand for Model and a handler
 * for the "models" content folder.
 */
#include "engine/model/components.h"

#include "engine/model/model.h"
#include "engine/model/recipe.h"
#include "engine/model/scatter.h"
#include "engine/model/sea_floor.h"
#include "engine/model/tentacle_mesh.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterModels(Registry& registry) {
    registry.Add<Clearing, Model, Scatter, SeaFloor, TentacleMesh>();
    registry.AddShorthand<Model>("model", "address");
    // Loads the recipe at the address and asks for its whole mesh; the result is not kept here.
    registry.AddContentFolder("models", [](const std::string& address) { Recipe::Load(address).WholeMesh(); });
}

}  // namespace zarv
