/*
 * Finds the prop for a type of drop in the configs, takes an instance from the pool and starts its
 * life through `DropController`.
 */
#include "game/economy/drops/drop_manager.h"

#include "engine/scene/object_pool.h"
#include "game/economy/configs_container.h"
#include "game/economy/drops/drop_controller.h"

namespace zarv {

const Template& DropCollection::GetDropByType(DropType type) const {
    if (type != DropType::FishBone) throw OutOfRangeError(fmt::format("type: {} has no prop", type));
    return fishBone;
}

void DropManager::DropObject(DropType type, Vec3 position, Quat rotation) {
    // A type without a prop throws here, before anything is taken from the pool.
    const Template& prop = ConfigsContainer::DropCollection().GetDropByType(type);
    ObjectPool::Spawn(prop, position, rotation)->Require<DropController>().Spawn();
}

}  // namespace zarv
