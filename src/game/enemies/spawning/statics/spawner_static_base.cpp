/*
 * Does the work that the spawner kinds share: ordering copies, taking them from the pool, and
 * keeping the members' quests and drops in step. OrderCopies sets up the scene object through
 * which TakeCopy and ReturnAllCopies reach the pool, so it has to run before them. Quest and drop
 * changes are stored as well as sent to the members present, so that Adopt can give a later member
 * the same state.
 */
#include "game/enemies/spawning/statics/spawner_static_base.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/app/streaming/r_pool.h"
#include "game/enemies/spawning/spawner_activity.h"

namespace zarv {

void SpawnerStaticBase::Describe(Fields& fields) {
    fields("uniqId", uniqId)("type", type)("maxCount", maxCount)("collection", collection)("area", area);
}

void SpawnerStaticBase::OnCreate() {
    if (!area.transform) area.transform = Component::GetTransform();
    activeEnemies.Init(this, nullptr);
}

void SpawnerStaticBase::OnUpdate() {
    activeEnemies.Update(GetTransform(), GetRadius());
}

void SpawnerStaticBase::StopActivity() {
    GetObject().SetActive(false);
    activeEnemies.ForgetEnemiesOutside();
}

void SpawnerStaticBase::SetQuestAreaAndIndex(Ref<IQuestArea> questAreaToTell, const std::vector<int>& indexes) {
    questArea = questAreaToTell;
    questIndexes = indexes;
}

void SpawnerStaticBase::ActivateQuest(const std::shared_ptr<QuestDetails>& quest) {
    // A quest given twice is ignored, so no member is handed it a second time.
    if (std::ranges::count(quests, quest) > 0) return;
    quests.push_back(quest);
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->AddQuest(quest);
}

void SpawnerStaticBase::InactivateQuest(const std::shared_ptr<QuestDetails>& quest) {
    if (std::erase(quests, quest) == 0) return;
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->RemoveQuest(quest);
}

void SpawnerStaticBase::EnableDrops() {
    isDropsDisabled = false;
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->EnableDrops();
}

void SpawnerStaticBase::DisableDrops() {
    isDropsDisabled = true;
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->DisableDrops();
}

PosRot SpawnerStaticBase::GetPositionAndRotation() {
    if (!spawnPositions || spawnPositions->empty()) return {GetRandomPosition()};
    const PosRot pose = spawnPositions->front();
    // This also shortens the caller's list, which is shared; `spawnedPositions` keeps the poses
    // already handed out.
    spawnPositions->erase(spawnPositions->begin());
    spawnedPositions.push_back(pose);
    return pose;
}

const EnemyCollection& SpawnerStaticBase::Collection() const {
    return collection ? *collection : *EnemyExtensions::GetEnemyCollection();
}

void SpawnerStaticBase::FindSpawnerActivity() {
    if (spawnerActivity) return;
    // OnCreate passes null for the volume, and the Init below supplies it. When none is found, the
    // next call searches again.
    spawnerActivity = FindInParents<SpawnerActivity>();
    activeEnemies.Init(this, spawnerActivity.Get());
}

void SpawnerStaticBase::OrderCopies(int copies) {
    if (!addressableSceneObject) addressableSceneObject = Find<AddressableSceneObject>();
    if (!addressableSceneObject) addressableSceneObject = GetObject().Add<AddressableSceneObject>();
    // A repeated call rewrites the order on the same scene object; registering it is left to the
    // OnCreate of each kind.
    addressableSceneObject->reference = Collection().GetEnemyReference(type);
    addressableSceneObject->count = copies;
    addressableSceneObject->needsPooling = true;
}

Object* SpawnerStaticBase::TakeCopy() const {
    return addressableSceneObject ? RPool::Spawn(addressableSceneObject->PoolId()) : nullptr;
}

void SpawnerStaticBase::Adopt(IEnemy& enemy) {
    activeEnemies.AddEnemy(enemy);
    if (isDropsDisabled) enemy.DisableDrops();
    for (const std::shared_ptr<QuestDetails>& quest : quests) enemy.AddQuest(quest);
}

bool SpawnerStaticBase::Release(IEnemy& enemy) {
    // False for an enemy that is not listed, so a loss reported twice changes the count and the
    // quest area once.
    if (!activeEnemies.RemoveEnemy(enemy)) return false;
    if (questArea) questArea->SetData();
    return true;
}

void SpawnerStaticBase::ReturnAllCopies() const {
    if (addressableSceneObject) RPool::DespawnAll(addressableSceneObject->PoolId());
}

void SpawnerStaticBase::ShowSign(Text* text, bool isShown) {
    if (!text) return;
    auto* sign = text->FindInParents<WorldCanvas>();
    Object& shown = sign ? sign->GetObject() : text->GetObject();
    // Compared first because the timer spawner calls this on every update once it is injected.
    if (shown.ActiveSelf() != isShown) shown.SetActive(isShown);
}

}  // namespace zarv
