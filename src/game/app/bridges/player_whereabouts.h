#pragma once

#include "engine/core/ref.h"
#include "engine/core/static.h"
#include "engine/scene/transform.h"

namespace zarv {

/// Where the creature is, for features below the player that must sample the world at it.
struct PlayerWhereabouts {
    /// The object that carries the navigation agent; empty until the creature is injected.
    static inline Static<Ref<Transform>> agent;
};

}  // namespace zarv
