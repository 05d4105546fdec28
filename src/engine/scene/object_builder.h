#pragma once

#include <string_view>

#include "engine/scene/scene.h"

// Makes objects from content files. Internal to the scene folder. A broken file throws `ContentError` and leaves
// no object behind.
namespace zarv {

/// Fills a scene that is not live yet from the file of its name.
void BuildScene(Scene& scene);
/// Builds a template's tree in the store of templates.
Object& BuildTemplate(std::string_view address);

}  // namespace zarv
