#pragma once

#include "engine/core/static.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// Marks the home base of a level.
class BaseManager : public TransformObject {
public:
    void Construct() { *latest = GetTransform(); }

    Transform& GetBaseTransform() const { return GetTransform(); }
    /// The base that was injected last.
    static Ref<Transform> GetStaticTransform() { return *latest; }

    /// Set once the base is bought.
    bool canBotDrop = false;

private:
    static inline Static<Ref<Transform>> latest;
};

}  // namespace zarv
