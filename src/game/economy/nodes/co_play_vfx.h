#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "game/composite/code/co_flow_leaves.h"

namespace zarv::inline Kesra::inline COComposite {

/// Plays a named effect where the target is, moved by `offset` in world axes. A zero scale keeps the effect's own.
class COPlayVFX : public COInstantLeaf {
public:
    COPlayVFX(std::string vfxName, Ref<Transform> target, Vec3 scale = Vec3(0))
        : COPlayVFX(std::move(vfxName), target, Vec3(0), scale) {}
    COPlayVFX(std::string vfxName, Ref<Transform> target, Vec3 offset, Vec3 scale)
        : vfxName(std::move(vfxName)), target(target), offset(offset), scale(scale) {}

private:
    void Perform() override;

    std::string vfxName;
    Ref<Transform> target;
    Vec3 offset;
    Vec3 scale;
};

}  // namespace zarv::inline Kesra::inline COComposite
