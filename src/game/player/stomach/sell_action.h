#pragma once

#include "engine/physics/collider.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// Delivers the stomach's load when the creature swims into a base.
class SellAction : public TransformObject {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zarv
