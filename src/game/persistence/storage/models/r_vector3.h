#pragma once

#include "engine/core/fields.h"

namespace zarv::inline GAME::inline DAL {

/// A position as it is saved.
struct RVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    void Describe(Fields& fields) { fields("x", x)("y", y)("z", z); }
};

}  // namespace zarv::inline GAME::inline DAL
