/*
 * Keeps each pool as an available and an active list, in one static map keyed by pool id. Objects
 * leave the available list at its front and come back at its end, so they are used in turn. The
 * lists do not keep objects alive, so references that have become null are skipped or erased
 * before use. Looking up an unknown id makes an empty pool.
 */
#include "game/app/streaming/r_pool.h"

#include <deque>
#include <map>

#include "engine/core/static.h"

namespace zarv {

namespace {

// An object changes list before it is switched, since its callbacks may come back to the pool.
struct Lists {
    std::deque<Ref<Object>> available;
    std::deque<Ref<Object>> active;
};

Static<std::map<Guid, Lists>> pools;

}  // namespace

// The object must be in neither list when this is called, as no duplicate is looked for.
void RPool::AddToPool(Guid poolId, Object& object, bool isActiveSelf) {
    Lists& pool = (*pools)[poolId];
    (isActiveSelf ? pool.active : pool.available).push_back(object);
    object.SetActive(isActiveSelf);
}

Object* RPool::Spawn(Guid poolId) {
    auto& available = (*pools)[poolId].available;
    std::erase(available, nullptr);
    if (available.empty()) return nullptr;
    Object& object = *available.front();
    available.pop_front();
    AddToPool(poolId, object, true);
    return &object;
}

std::vector<Ref<Object>> RPool::SpawnAll(Guid poolId) {
    Lists& pool = (*pools)[poolId];
    // The list is emptied before the loop, so a callback that returns an object to the pool cannot
    // change what is being walked.
    for (const Ref<Object>& object : std::exchange(pool.available, {})) {
        if (object) AddToPool(poolId, *object, true);
    }
    std::erase(pool.active, nullptr);
    return {pool.active.begin(), pool.active.end()};
}

void RPool::Despawn(Object& object) {
    for (auto& [poolId, pool] : *pools) {
        // The search ends at the first pool that had the object active.
        if (std::erase(pool.active, &object) > 0) return AddToPool(poolId, object, false);
    }
}

void RPool::DespawnAll(Guid poolId) {
    for (const Ref<Object>& object : std::exchange((*pools)[poolId].active, {})) {
        if (object) AddToPool(poolId, *object, false);
    }
}

void RPool::ClearPool(Guid poolId) {
    const Lists pool = std::exchange((*pools)[poolId], {});
    for (const auto* list : {&pool.available, &pool.active}) {
        for (const Ref<Object>& object : *list) {
            if (object) Destroy(*object);
        }
    }
}

void RPool::RemoveFromPool(Guid poolId, Object& object, bool destroy) {
    Lists& pool = (*pools)[poolId];
    std::erase(pool.available, &object);
    std::erase(pool.active, &object);
    if (destroy) Destroy(object);
}

}  // namespace zarv
