#pragma once

#include <string>

#include "engine/core/field_type.h"

namespace zarv {

/// `object[name]`, which makes a null an object and adds a missing member at the end, but an object that outgrows its
/// space moves its members rather than copying each of them deeply. Anything else throws as `object[name]` does.
Json& Member(Json& object, const std::string& name);

}  // namespace zarv
