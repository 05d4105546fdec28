#pragma once

#include <string>

#include "engine/core/fields.h"

namespace zarv {

/// Whether the tutorial's second version, with its stages, gates and guide lines, is in use.
struct Tutorialv2Remote {
    std::string version;
    std::string description;
    bool isActive = false;

    void Describe(Fields& fields) { fields("version", version)("description", description)("isActive", isActive); }
};

}  // namespace zarv
