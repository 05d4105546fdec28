/*
 * Keeps the member list and, apart from it, two watch lists: those that may leave the bounds, and
 * those now beyond them. `Update` moves members between the two states, and whether the second
 * list is empty decides if the area's loader is held or let go. `Init` must come first for that,
 * since without an activity the loader is not touched.
 */
#include "game/enemies/spawning/containers/spawner_enemy_container.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/app/streaming/addressable_system.h"
#include "game/enemies/spawning/spawner_activity.h"

namespace zarv {

void SpawnerEnemyContainer::Init(Ref<IAddressableActivator> activator, SpawnerActivity* activity) {
    addressableActivator = activator;
    spawnerActivity = activity;
}

// Ends membership only; the watch lists are cleared by `RemoveEnemyOutside` or
// `ForgetEnemiesOutside`.
bool SpawnerEnemyContainer::RemoveEnemy(IEnemy& enemy) {
    return std::erase(enemies, &enemy) > 0;
}

std::vector<Ref<IEnemy>> SpawnerEnemyContainer::GetActiveEnemies() const {
    std::vector<Ref<IEnemy>> living = enemies;
    // References that have gone null stay in `enemies` but are neither counted nor handed out.
    std::erase(living, nullptr);
    return living;
}

IEnemy* SpawnerEnemyContainer::GetRandomEnemy() const {
    const std::vector<Ref<IEnemy>> living = GetActiveEnemies();
    if (living.empty()) return nullptr;
    return living[Random::Range(0, static_cast<int>(living.size()))].Get();
}

void SpawnerEnemyContainer::SetCatchableState(bool isCatchable) const {
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->SetCatchable(isCatchable);
}

void SpawnerEnemyContainer::AddEnemyOutside(IEnemy& enemy) {
    if (std::ranges::count(potentialOutsideBox, Ref(&enemy)) == 0) potentialOutsideBox.emplace_back(enemy);
}

void SpawnerEnemyContainer::RemoveEnemyOutside(IEnemy& enemy) {
    std::erase(potentialOutsideBox, &enemy);
    if (std::erase(enemiesOutsideBox, &enemy) > 0) ControlEnemiesOutsideBox();
}

void SpawnerEnemyContainer::ForgetEnemiesOutside() {
    potentialOutsideBox.clear();
    // The list is emptied before the call, because `ControlEnemiesOutsideBox` lets go only when it
    // finds it empty.
    if (!std::exchange(enemiesOutsideBox, {}).empty()) ControlEnemiesOutsideBox();
}

void SpawnerEnemyContainer::Update(const Transform& center, float radius) {
    for (const Ref<IEnemy>& enemy : potentialOutsideBox) {
        // A null reference counts as inside, so a member that vanished while out of bounds no
        // longer holds the loader. A distance equal to the radius is still inside.
        const bool isOutside = enemy && glm::distance(enemy->GetTransform().Position(), center.Position()) > radius;
        const bool wasOutside = std::ranges::count(enemiesOutsideBox, enemy) > 0;
        if (isOutside == wasOutside) continue;
        if (isOutside) {
            enemiesOutsideBox.push_back(enemy);
        } else {
            std::erase(enemiesOutsideBox, enemy);
        }
        ControlEnemiesOutsideBox();
    }
}

void SpawnerEnemyContainer::ControlEnemiesOutsideBox() const {
    if (!spawnerActivity || AddressableSystem::IsShuttingDown()) return;
    if (enemiesOutsideBox.empty()) {
        AddressableSystem::Instance()->NeglectLoader(spawnerActivity->AddrLoader(), addressableActivator);
    } else {
        AddressableSystem::Instance()->MaintainLoader(spawnerActivity->AddrLoader(), addressableActivator);
    }
}

}  // namespace zarv
