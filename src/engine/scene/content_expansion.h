#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/field_type.h"

// Settles "extends", "params", "with" and shorthands, so that the rest of the loader sees plain JSON.
// Internal to the scene folder; docs/content-format.md has the rules.
namespace zarv {

Json ExpandRecord(std::string_view folder, std::string_view address);
/// A record written where its address could stand. It may extend a file under config/.
Json ExpandRecordInPlace(const Json& written);
Json ExpandTemplate(std::string_view address);
/// The list of the scene's root objects as the file writes them, for `ExpandSceneRoot` to expand one at a time: the
/// expanded form of a whole scene, the HUD and every feature at once, would be held only to be read once.
Json WrittenSceneRoots(std::string_view name);
Json ExpandSceneRoot(std::string_view name, Json written);

/// Held while a scene or a template is built: the files that it parses are kept for its other expansions, and let go
/// when the outermost build ends.
class ContentBuild {
public:
    ContentBuild();
    ContentBuild(const ContentBuild&) = delete;
    ContentBuild& operator=(const ContentBuild&) = delete;
    ~ContentBuild();
};

/// The addresses of the templates that something expanded in this run extends.
const std::set<std::string>& ExtendedTemplates();

}  // namespace zarv
