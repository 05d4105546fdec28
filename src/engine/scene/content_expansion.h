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
/// The list of the scene's root objects.
Json ExpandScene(std::string_view name);

/// The addresses of the templates that something expanded in this run extends.
const std::set<std::string>& ExtendedTemplates();

}  // namespace zarv
