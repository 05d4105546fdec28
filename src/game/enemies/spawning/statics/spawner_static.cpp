/*
 * Refills a spawner from a saved count and a saved time. Each start reloads both, adds the whole
 * respawn periods gone since that time and places that many members up to `maxCount`, or a full
 * batch the first time; SpawnRoutine then brings the rest one by one. Each placing and loss copies
 * the length of the base's member list into `ActiveEnemyCount`; while the spawner is off, the
 * count runs on by itself. The special variant reuses SpawnEnemy but never starts the refill.
 */
#include "game/enemies/spawning/statics/spawner_static.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/random.h"
#include "game/app/bridges/progress_flags.h"
#include "game/enemies/spawning/r_spawner.h"

namespace zarv {

namespace {

/// Most patterns share these three: the kinds that no bot ever hunts.
bool IsNeverHunted(EnemyType type) {
    return type == EnemyType::Bomb || type == EnemyType::BarrelMelting || type == EnemyType::BarrelMold ||
           type == EnemyType::BarrelResearch;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

void SpawnerStatic::DescribeShared(Fields& fields) {
    SpawnerStaticBase::Describe(fields);
    fields("isTutorialSpawner", isTutorialSpawner);
}

void SpawnerStatic::Describe(Fields& fields) {
    DescribeShared(fields);
    fields("respawnTime", respawnTime);
}

void SpawnerStatic::Construct(RDataSpawnerStatic& data) {
    rDataSpawnerStatic = data;
    randomIndex = Random::Range(0, 5);
    Init();
    injected = true;
}

void SpawnerStatic::OnCreate() {
    SpawnerStaticBase::OnCreate();
    OrderCopies(maxCount);
    addressableSceneObject->Register();
}

void SpawnerStatic::Init() {
    if (isAwaken) return;
    isAwaken = true;
    // The opening's own prey comes as a whole batch again each time the opening is played.
    if (rDataSpawnerStatic && isTutorialSpawner && *TutorialFlag::isTutorial) {
        // Must come before LoadData below, which reads this flag back; false sends FirstSpawn to
        // the branch that places a full batch.
        rDataSpawnerStatic->SetSpawnerIsOpened(GetTag(), false);
    }
    const EnemyPropContainer kind = Collection().GetEnemyLevelCapacityReaction(type);
    enemyLevel = kind.level;
    enemyCapacity = kind.capacity;
    enemyReactionType = kind.reactionType;
    isFlyerEnemy = kind.isFlyingEnemy;
    enemyCatchingType = kind.enemyCatchingType;
    seaArea = kind.enemyArea == EnemyArea::DeepSea ? 2 : 1;
    FindSpawnerActivity();
    LoadData();
}

std::string SpawnerStatic::GetTag() const {
    return std::string(EnumName(SpawnerStaticTag::STATIC_TAG_)) + std::string(EnumName(type)) + std::to_string(uniqId);
}

void SpawnerStatic::LoadData() {
    if (!rDataSpawnerStatic) return;
    const std::string tag = GetTag();
    dataTime = DateTime::TryParse(rDataSpawnerStatic->GetSpawnerTime(tag)).value_or(DateTime::MinValue());
    ActiveEnemyCount = rDataSpawnerStatic->GetSpawnerAliveCount(tag, maxCount);
    hasItEverBeenSpawned = rDataSpawnerStatic->GetSpawnerIsOpened(tag);
}

int SpawnerStatic::NeedAliveCount() const {
    if (dataTime == DateTime::MinValue()) return 0;
    // With a `respawnTime` of 10, 47 seconds give 4.7 and so 4 periods, and a clock set back by 25
    // seconds gives -2.
    const double periods = (DateTime::Now() - dataTime).TotalSeconds() / respawnTime;
    if (!std::isfinite(periods)) return INT_MIN;
    return static_cast<int>(std::clamp<double>(std::trunc(periods), INT_MIN, INT_MAX));
}

void SpawnerStatic::StartActivity() {
    isActive = true;
    Run(FirstSpawn());
}

Task<> SpawnerStatic::FirstSpawn() {
    firstSpawn = true;
    while (!injected) co_await NextFrame();
    LoadData();
    // The sum may pass `maxCount`: 2 saved and 4 periods make 6, of which a spawner of 5 places 5.
    ActiveEnemyCount = ClampToInt(std::int64_t{ActiveEnemyCount} + NeedAliveCount());
    if (hasItEverBeenSpawned) {
        // Taken before the loop, because SpawnEnemy overwrites `ActiveEnemyCount` with the number
        // of listed members, 1 after the first.
        const int owed = std::min(ActiveEnemyCount, maxCount);
        for (int spawned = 0; spawned < owed; ++spawned) SpawnEnemy();
    } else {
        hasItEverBeenSpawned = true;
        rDataSpawnerStatic->SetSpawnerIsOpened(GetTag(), true);
        for (int spawned = 0; spawned < maxCount && !reSpawnIsStart; ++spawned) SpawnEnemy();
    }
    if (ActiveEnemyCount < maxCount && needsRespawning) Run(SpawnRoutine());
}

IEnemy* SpawnerStatic::SpawnEnemy() {
    Object* copy = TakeCopy();
    if (!copy) return nullptr;

    IEnemy& enemy = copy->Require<IEnemy>();
    copy->GetTransform().SetPosition(GetRandomPosition());
    enemy.Spawned(this);
    enemy.StartActivity();
    // Anchors and spin wheels are quest objects that stand where the quest put them.
    if (type == EnemyType::SpinWheel || type == EnemyType::Anchor) {
        const PosRot pose = GetPositionAndRotation();
        copy->GetTransform().SetPose(pose.position, pose.rotation);
    }
    // Indexes are dealt out in order, one to a member: with 4 and 7 queued, the next two members
    // get them and a third gets none.
    if (!questIndexes.empty()) {
        enemy.SetQuestIndex(questIndexes.front());
        assignedQuestIndexes.push_back(questIndexes.front());
        questIndexes.erase(questIndexes.begin());
    }
    Adopt(enemy);
    ActiveEnemyCount = GetActiveEnemyCount();
    return &enemy;
}

Task<> SpawnerStatic::SpawnRoutine() {
    if (reSpawnIsStart) co_return;
    reSpawnIsStart = true;
    while (ActiveEnemyCount < maxCount) {
        co_await Delay(respawnTime, Clock::Scaled);
        // The count may have been filled during the wait; `continue` returns to the loop test,
        // which then ends the refill.
        if (ActiveEnemyCount >= maxCount) continue;
        if (isActive) {
            // An empty pool leaves the count as it was, so the loop waits another period and tries
            // again.
            SpawnEnemy();
        } else {
            // Nothing is placed while the spawner is off; the saved count grows instead, and the
            // next start places it.
            IncreaseActiveEnemyCount(1, true);
        }
        dataTime = DateTime::Now();
    }
    reSpawnIsStart = false;
}

void SpawnerStatic::RemoveMember(IEnemy& enemy) {
    // A death may be reported after the spawner has stopped, when the empty list says nothing about its count.
    if (!Release(enemy)) return;
    ActiveEnemyCount = GetActiveEnemyCount();
    if (!reSpawnIsStart && needsRespawning) Run(SpawnRoutine());
    RemoveEnemyOutside(enemy);
}

void SpawnerStatic::StopActivity() {
    // Cleared first, so that a refill waking from now on counts its member instead of placing it.
    isActive = false;
    if (!addressableSceneObject) return;
    EndGameSave();
    ReturnAllCopies();
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) {
        enemy->StopActivity();
        // A fish that fled or fought is put back on its ground rather than left where the chase ended.
        Object* body = enemy->Body();
        if (enemy->GetConfig().enemyReactionType != EnemyReactionType::Reckless && body) {
            body->GetTransform().SetPosition(GetRandomPosition());
        }
    }
    activeEnemies.RemoveAllEnemies();
    SpawnerStaticBase::StopActivity();
    firstSpawn = false;
}

// Saves the count, and the time from which the next start reckons. Less than one full period since
// a recorded time leaves the saved time alone, so 7 seconds of 10 already waited still count.
void SpawnerStatic::EndGameSave() {
    if (!rDataSpawnerStatic) return;
    const std::string tag = GetTag();
    if (ActiveEnemyCount >= maxCount) {
        rDataSpawnerStatic->SetSpawnerTime("", tag);
    } else if (const int owed = NeedAliveCount(); owed >= 1) {
        // Since a start the live refill has kept the count, so only the time moves on. Otherwise
        // the periods are added: 3 of 5 with 4 owed becomes 5.
        if (!firstSpawn) IncreaseActiveEnemyCount(owed, false);
        // The credited periods are spent: a second save must not credit them again.
        dataTime = DateTime::Now();
        rDataSpawnerStatic->SetSpawnerTime(dataTime.ToString(), tag);
    } else if (dataTime == DateTime::MinValue()) {
        dataTime = DateTime::Now();
        rDataSpawnerStatic->SetSpawnerTime(dataTime.ToString(), tag);
    }
    rDataSpawnerStatic->SetSpawnerAliveCount(ActiveEnemyCount, tag);
}

void SpawnerStatic::IncreaseActiveEnemyCount(int count, bool isSave) {
    // Summed in 64 bits so that a large `count` cannot overflow; the inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    ActiveEnemyCount =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{ActiveEnemyCount} + count, 0, std::max(maxCount, 0)));
    if (isSave && rDataSpawnerStatic) rDataSpawnerStatic->SetSpawnerAliveCount(ActiveEnemyCount, GetTag());
}

bool SpawnerStatic::IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) {
    // A bot may ask before injection; Init reads the kind's properties without the saved data and
    // does its work once.
    Init();
    if (IsNeverHunted(type)) return false;
    return enemyReactionType == EnemyReactionType::Reckless && enemyCatchingType == EnemyCatchingType::Standard &&
           enemyCapacity <= maxCapacity && enemyLevel <= maxLevel && area == seaArea && !isFlyerEnemy;
}

void SpawnerStatic::SetEnemyType(EnemyType newType, int count, bool respawns) {
    type = newType;
    maxCount = count;
    OrderCopies(count);
    needsRespawning = respawns;
    if (!respawns) hasItEverBeenSpawned = false;
}

void SpawnerStatic::SetSpawnerConfig(EnemyType newType, int count, float respawnTimer) {
    type = newType;
    maxCount = count;
    respawnTime = respawnTimer;
    if (addressableSceneObject) OrderCopies(count);
}

void SpawnerStaticSpecial::RemoveMember(IEnemy& enemy) {
    if (!Release(enemy)) return;
    ActiveEnemyCount = GetActiveEnemyCount();
    RemoveEnemyOutside(enemy);
}

void SpawnerStaticSpecial::OnSpawnUnit(EnemyType /*requested*/, int count) {
    // `maxCount` is not consulted; the pool sets the limit, as SpawnEnemy places nothing once it
    // is empty.
    for (int spawned = 0; spawned < count; ++spawned) SpawnEnemy();
}

void SpawnerStaticSpecial::SetSpawnerConfig(EnemyType newType, int count, float /*respawnTimer*/) {
    type = newType;
    maxCount = count;
    if (addressableSceneObject) OrderCopies(count);
}

}  // namespace zarv
