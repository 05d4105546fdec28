/*
 * Places and counts the members of one area, and leaves it to a pattern, chosen by spawnerType,
 * how many there should be and when they return. Construct fetches the record and creates the
 * pattern, while OnCreate orders the pooled copies. Starting the area waits for both the system
 * and the injection before the pattern is used. The patterns share activeEnemyCount with this
 * class, and a loss updates it before they hear of it.
 */
#include "game/enemies/spawning/spawner_system.h"

#include <algorithm>

#include "game/app/streaming/r_pool.h"
#include "game/enemies/spawning/patterns/spawner_finite_patterns.h"
#include "game/enemies/spawning/patterns/spawner_standard_pattern.h"
#include "game/enemies/spawning/patterns/spawner_timer_pattern.h"
#include "game/enemies/spawning/patterns/spawner_unit_pattern.h"
#include "game/enemies/spawning/spawner_activity.h"

namespace zarv {

namespace {

std::unique_ptr<SpawnerBasePattern> CreatePattern(SpawnerType spawnerType) {
    switch (spawnerType) {
        case SpawnerType::Standard: return std::make_unique<SpawnerStandardPattern>();
        case SpawnerType::Timer: return std::make_unique<SpawnerTimerPattern>();
        case SpawnerType::Unit: return std::make_unique<SpawnerUnitPattern>();
        case SpawnerType::Quest: return std::make_unique<SpawnerQuestPattern>();
        case SpawnerType::Converter: return std::make_unique<SpawnerConverterPattern>();
        case SpawnerType::Manuel: return std::make_unique<SpawnerManuelPattern>();
    }
    // A value that matches no case stops here, and does not leave the area with a null pattern.
    throw ArgumentError("unknown spawner type");
}

}  // namespace

void SpawnerSystem::Describe(Fields& fields) {
    fields("uniqId", uniqId)("spawnerType", spawnerType)("isTutorialSpawner", isTutorialSpawner);
    fields("respawnTime", respawnTime)("timerTextParentTransform", timerTextParentTransform);
    fields("enemyType", enemyType)("maxCount", maxCount)("costAmount", costAmount)("unitSpawnType", unitSpawnType);
    fields("collection", collection)("otherContainer", otherContainer)("activeEnemyCount", activeEnemyCount);
}

void SpawnerSystem::Construct(SpawnerDataInitializer& initializer) {
    spawnerDataInitializer = initializer;
    systemDataModel = initializer.GetData(std::to_string(uniqId), spawnerType);
    enemyContainer.Init(this, GetSpawnerActivity());
    spawnerBotContainer = {Collection(), enemyType, spawnerType};
    if (spawnerType == SpawnerType::Unit) otherContainer.CreateRandomPoints(maxCount);
    currentSpawnerPattern = CreatePattern(spawnerType);
    // Comes last because a pattern may read the record at once, as SpawnerStandardPattern::Init
    // does for its ActiveCount.
    currentSpawnerPattern->Init(*this);
}

void SpawnerSystem::OnCreate() {
    addressableSceneObject = Find<AddressableSceneObject>();
    if (!addressableSceneObject) addressableSceneObject = GetObject().Add<AddressableSceneObject>();
    // Filled in before Register, so that the object is registered with its reference and count in
    // place.
    OrderCopies();
    addressableSceneObject->Register();
}

void SpawnerSystem::OrderCopies() {
    addressableSceneObject->reference = Collection().GetEnemyReference(enemyType);
    addressableSceneObject->count = maxCount;
    addressableSceneObject->needsPooling = true;
    // Read now, behind the loading screen, and not in the frame in which the player first comes near.
    addressableSceneObject->reference.Prototype();
}

void SpawnerSystem::OnUpdate() {
    if (isActive) enemyContainer.Update(GetTransform(), otherContainer.GetRadius());
}

Task<> SpawnerSystem::StartActivity() {
    if (isActive) co_return;
    co_await SwitchOn();
    currentSpawnerPattern->SpawnAllEnemies();
}

// Goes ahead when the area is already on, unlike StartActivity, so members can be requested more
// than once.
Task<> SpawnerSystem::SpawnEnemyManuel(int enemyCount) {
    if (spawnerType != SpawnerType::Manuel) co_return;
    co_await SwitchOn();
    currentSpawnerPattern->SpawnManuelEnemies(enemyCount);
}

Task<> SpawnerSystem::SwitchOn() {
    co_await WaitForSystemUpAndRunning();
    isActive = true;
    // The callers use the pattern next, and it does not exist until Construct has run.
    if (!IsInjected()) co_await Until([this] { return IsInjected(); });
}

void SpawnerSystem::StopActivity() {
    isActive = false;
    enemyContainer.ForgetEnemiesOutside();
    // Before injection there is neither a record to save nor a pattern to stop.
    if (!addressableSceneObject || !IsInjected()) return;
    // Saved first, so that the record takes the count from before the members go back to their
    // pool.
    Save();
    RPool::DespawnAll(addressableSceneObject->PoolId());
    currentSpawnerPattern->StopSpawn();
}

// Returns null, with the count and the list untouched, when there is no copy to be had.
IEnemy* SpawnerSystem::SpawnEnemy() {
    Object* copy = addressableSceneObject ? RPool::Spawn(addressableSceneObject->PoolId()) : nullptr;
    if (!copy) return nullptr;

    IEnemy& enemy = copy->Require<IEnemy>();
    copy->GetTransform().SetPosition(GetRandomPosition());
    enemy.Spawned(this);
    enemy.StartActivity();
    spawnerQuestContainer.SetQuestIndex(enemy);
    enemyContainer.AddEnemy(enemy);
    // Replaces whatever total a pattern had put in this field: after a recorded 5, the first
    // member placed in an empty area makes it 1. A loop over that total must therefore read it
    // before it starts. The calls below receive the new value as the member's number, so the third
    // gets 3.
    activeEnemyCount = enemyContainer.GetEnemyCount();

    spawnerDropContainer.SetEnemyDrop(enemy);
    spawnerQuestContainer.SetEnemyQuest(enemy);
    // Runs after the random position was set, so that a place chosen here is the one that lasts.
    otherContainer.SetSpecialEnemyPosition(*copy, enemyType, activeEnemyCount);
    if (spawnerType == SpawnerType::Unit) otherContainer.SetUnitEnemyPosition(*copy, unitSpawnType, activeEnemyCount);
    enemy.GetTransform().SetLocalScale(Vec3(1));
    return &enemy;
}

void SpawnerSystem::RemoveMember(IEnemy& enemy) {
    // A death may be reported after the area has gone off, when the empty list says nothing about its count.
    if (!enemyContainer.RemoveEnemy(enemy)) return;
    // Must be current before the pattern is told, since SpawnerCountdownPattern::RemoveMember
    // writes it to the record.
    activeEnemyCount = enemyContainer.GetEnemyCount();
    spawnerQuestContainer.SetQuestData();
    currentSpawnerPattern->RemoveMember();
    RemoveEnemyOutside(enemy);
}

SpawnerActivity* SpawnerSystem::GetSpawnerActivity() const {
    return Find<SpawnerActivity>();
}

void SpawnerSystem::ActivateQuest(std::shared_ptr<QuestDetails> quest) {
    Run(OnceInjected([this, quest] { spawnerQuestContainer.ActivateQuest(quest); }));
}

void SpawnerSystem::SetCatchableState(bool isOn) {
    Run(OnceInjected([this, isOn] { enemyContainer.SetCatchableState(isOn); }));
}

// Acts at once in an injected area, and otherwise holds the action until then. The action can
// outlive the call that made it, so the callers capture their arguments by value.
Task<> SpawnerSystem::OnceInjected(Action action) {
    if (!IsInjected()) co_await Until([this] { return IsInjected(); });
    action();
}

void SpawnerSystem::SetEnemyType(EnemyType type, int count, bool /*needsRespawning*/, float respawnTimer) {
    const bool isNewKind = type != enemyType;
    enemyType = type;
    maxCount = count;
    // A timer of 0 keeps the present respawn time.
    if (respawnTimer != 0) respawnTime = respawnTimer;
    // Before OnCreate there is no order to change, and OnCreate will read the new kind and count
    // itself.
    if (!addressableSceneObject) return;
    OrderCopies();
    // A changed count alone keeps the existing copies, as they are still of the right kind.
    if (isNewKind) Run(RenewCopies());
}

Task<> SpawnerSystem::RenewCopies() {
    // A member that is leaving goes back to its pool in this frame, and is renewed with the others.
    co_await NextFrame();
    const SpawnerActivity* activity = GetSpawnerActivity();
    if (activity && activity->AddrLoader()) activity->AddrLoader()->RenewCopies(*addressableSceneObject);
}

const EnemyCollection& SpawnerSystem::Collection() const {
    return collection ? *collection : *EnemyExtensions::GetEnemyCollection();
}

// Records a full area with no countdown, so that a unit area that is unlocked gets all its members
// straight away. With false, the same call to the pattern shows the offer instead. The area must
// be injected, or GetDataModel throws.
void SpawnerSystem::SetUnlocked(bool isOn) {
    SpawnerSystemDataModel& record = GetDataModel();
    record.Unlocked = isOn;
    record.Activated = false;
    record.ActiveCount = maxCount;
    record.DateTime = DateTime::MinValue();
    currentSpawnerPattern->SpawnAllEnemies();
}

void SpawnerSystem::Save() {
    if (!IsInjected()) return;
    // The pattern brings the record up to date before it is handed to the repository.
    currentSpawnerPattern->Save();
    spawnerDataInitializer->SetData(std::to_string(uniqId), systemDataModel);
}

SpawnerSystemDataModel& SpawnerSystem::GetDataModel() const {
    if (!systemDataModel) throw InvalidOperationError("an area has no record before it is injected");
    return *systemDataModel;
}

float SpawnerSystem::GetRespawnTime() const {
    return IsInjected() ? currentSpawnerPattern->CalculateRemainTimer() : 0;
}

void SpawnerSystem::IncreaseActiveEnemyCount(int count, bool isSave) {
    // Added in 64 bits so that a large count cannot overflow before it is limited. With 3 active
    // and a maximum of 10, adding 9 gives 12 and leaves 10. A negative maximum is taken as 0,
    // which keeps the bounds of the clamp in order.
    const std::int64_t sum = std::int64_t{activeEnemyCount} + count;
    activeEnemyCount = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(maxCount, 0)));
    // SpawnerTimerPattern passes false, and writes the count through RecordCount once the members
    // are placed.
    if (isSave) GetDataModel().ActiveCount = activeEnemyCount;
}

}  // namespace zarv
