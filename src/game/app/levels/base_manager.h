#pragma once

#include "engine/core/static.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// Marks the home base of a level.
class BaseManager : public TransformObject {
public:
    void Describe(Fields& fields) override { fields("canBotDrop", canBotDrop); }
    void Construct() { *latest = GetTransform(); }

    Transform& GetBaseTransform() const { return GetTransform(); }
    /// The base that was injected last.
    static Ref<Transform> GetStaticTransform() { return *latest; }

    /// Whether bots unload here: set in content, or once the base is bought.
    bool canBotDrop = false;

private:
    static inline Static<Ref<Transform>> latest;
};

}  // namespace zarv
