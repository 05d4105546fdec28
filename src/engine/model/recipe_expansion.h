#pragma once

#include <string_view>

#include "engine/core/field_type.h"

namespace zarv {

/// Reads content/models/`address`.json and settles "extends", "params", "with", "use", "when", "$names" and
/// "=arithmetic", which leaves plain shapes. A recipe adds its shapes to those of the one that it extends.
Json ExpandRecipe(std::string_view address);

}  // namespace zarv
