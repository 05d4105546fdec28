#pragma once

#include "engine/core/fields.h"

namespace zarv {

/// The creature's experience.
struct LevelData {
    int level = 0;  ///< Counted from 0.
    double minExp = 0;
    double currentExp = 0;

    void Describe(Fields& fields) { fields("level", level)("minExp", minExp)("currentExp", currentExp); }
};

}  // namespace zarv
