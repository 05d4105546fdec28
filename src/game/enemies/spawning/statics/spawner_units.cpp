/*
 * Places a group of enemies on a ring, counts down once the last one is gone, then places the next
 * group, and runs the stand that unlocks this. An open flag, an alive count and a start time are
 * kept in RDataUnits under the spawner's tag, so a countdown can resume later. StartActivity reads
 * them, SpawnRoutineManual places the units, RemoveMember starts the next countdown, and
 * StopActivity saves before it clears. Construct must run before any of these, since it supplies
 * the repository and the ring points.
 */
#include "game/enemies/spawning/statics/spawner_units.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/app/services/time_formatter.h"
#include "game/app/streaming/addressable_system.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/spawning/spawner_activity.h"

namespace zarv {

namespace {

constexpr float kRingRadius = 5;
constexpr int kFramesPerRefresh = 5;

}  // namespace

void SpawnerUnits::Describe(Fields& fields) {
    SpawnerStaticBase::Describe(fields);
    fields("configs", configs)("unitSpawnType", unitSpawnType)("timeText", timeText)("respawnTime", respawnTime);
}

void SpawnerUnits::Construct(RDataUnits& data) {
    CreateRandomPoints();
    rDataUnits = data;
    randomIndex = Random::Range(0, 5);
    Init();
}

void SpawnerUnits::OnCreate() {
    SpawnerStaticBase::OnCreate();
    ShowSign(timeText.Get(), false);
    OrderCopies(maxCount);
    addressableSceneObject->Register();
}

void SpawnerUnits::Init() {
    // Construct and HasEnemyBelowLevelAndCapacity both call this, so the flag lets whichever comes
    // first do the lookup, and later calls return at once.
    if (isAwaken) return;
    isAwaken = true;
    FindSpawnerActivity();
    const EnemyPropContainer kind = Collection().GetEnemyLevelCapacityReaction(type);
    enemyLevel = kind.level;
    enemyCapacity = kind.capacity;
    enemyReactionType = kind.reactionType;
    isFlyerEnemy = kind.isFlyingEnemy;
}

int SpawnerUnits::MaxCount() const {
    // The cast drops the fraction: a factor of 1.5 and a group of 5 give 7 points, of which the
    // group fills the first 5. Without configs there is one point for each unit.
    const float factor = configs ? configs->spawnCountIntervalValue : 1;
    return static_cast<int>(factor * static_cast<float>(maxCount));
}

void SpawnerUnits::CreateRandomPoints() {
    if (!spawnPoints.empty()) return;
    const int total = MaxCount();
    for (int index = 0; index < total; ++index)
        spawnPoints.push_back(area.GetCircularPosition(index, total, kRingRadius));
}

std::string SpawnerUnits::GetTag() const {
    return EnumName(SpawnerUnitTag::UNIT_TAG_) + std::to_string(uniqId);
}

bool SpawnerUnits::IsOpen() const {
    return rDataUnits && rDataUnits->GetSpawnerUnitIsOpen(GetTag());
}

void SpawnerUnits::UnlockUnits() const {
    // The full count makes the next StartActivity place the whole group at once; a saved 0 would
    // start a countdown instead.
    rDataUnits->SetSpawnerUnitAliveCount(maxCount, GetTag());
    rDataUnits->SetSpawnerUnitIsOpen(true, GetTag());
}

void SpawnerUnits::StartActivity() {
    isInitialized = true;
    CheckIfUnitActiveAndStartSpawning();
    for (const Ref<IEnemy>& unit : GetActiveEnemies()) unit->StartActivity();
}

void SpawnerUnits::CheckIfUnitActiveAndStartSpawning() {
    if (!IsOpen()) return;
    const int alive = rDataUnits->GetSpawnerUnitAliveCount(GetTag(), maxCount);
    StartSpawnManual(0, alive);
    if (alive != 0) return;
    // The group was eaten before the last save: its countdown started when the last of it went.
    float delay = respawnTime;
    if (const std::optional<DateTime> started = DateTime::TryParse(rDataUnits->GetSpawnerUnitTime(GetTag()))) {
        const double elapsed = (DateTime::Now() - *started).TotalSeconds();
        // With a respawnTime of 10, a start 4 seconds ago leaves 6, and one 25 seconds ago leaves
        // 0. Without a readable start the full respawnTime is waited.
        delay = elapsed >= respawnTime ? 0 : static_cast<float>(respawnTime - elapsed);
    }
    StartSpawnManual(delay, maxCount);
}

void SpawnerUnits::StartSpawnManual(float delay, int count) {
    Run(SpawnRoutineManual(delay, count));
}

Task<> SpawnerUnits::SpawnRoutineManual(float delay, int count) {
    // OnUpdate lowers this number for the sign and the save; the Delay below is what decides when
    // the units appear.
    nextUnitRemainingTimer = delay;
    co_await Delay(delay, Clock::Scaled);
    for (int pass = 0; pass < count; ++pass) {
        // The active count doubles as the index of the next slot: with 2 units placed, the next
        // one goes to spawnPoints[2]. It is read again on each pass, so once the group or the ring
        // is full the remaining passes place nothing.
        const int placed = GetActiveEnemyCount();
        if (placed >= maxCount || placed >= std::ssize(spawnPoints)) continue;
        Object* copy = TakeCopy();
        if (!copy) continue;
        copy->GetTransform().SetParent(&GetTransform());
        const Quat rotation =
            unitSpawnType == UnitSpawnType::Stay ? SpawnerOtherContainer::GetRandomRotation() : kNoRotation;
        copy->GetTransform().SetPose(spawnPoints[placed], rotation);
        IEnemy& unit = copy->Require<IEnemy>();
        unit.Spawned(this);
        unit.StartActivity();
        Adopt(unit);
    }
    // Passes may have been skipped, so the count saved is the one reached, not the one asked for.
    rDataUnits->SetSpawnerUnitAliveCount(GetActiveEnemyCount(), GetTag());
}

void SpawnerUnits::RemoveMember(IEnemy& enemy) {
    if (!Release(enemy)) return;
    // The count is tested after the release, so in a group of 3 only the third loss starts the
    // countdown.
    if (GetActiveEnemyCount() == 0) StartSpawnManual(respawnTime, maxCount);
    rDataUnits->SetSpawnerUnitAliveCount(GetActiveEnemyCount(), GetTag());
    RemoveEnemyOutside(enemy);
}

void SpawnerUnits::OnUpdate() {
    SpawnerStaticBase::OnUpdate();
    if (!isInitialized) return;
    // A locked spawner waits for nothing.
    const bool isWaiting = GetActiveEnemyCount() == 0 && IsOpen();
    ShowSign(timeText.Get(), isWaiting);
    if (!isWaiting) return;
    nextUnitRemainingTimer -= Time::Delta();
    // The timer runs down every frame, but the text is rebuilt only on every fifth. The number can
    // pass below zero before the group appears, hence the clamp.
    if (timeText && Time::FrameCount() % kFramesPerRefresh == 0) {
        timeText->SetText(TimeFormatter::FormatUnitTime(std::max(nextUnitRemainingTimer, 0.f)));
    }
}

void SpawnerUnits::EndGameSave() {
    if (!rDataUnits) return;
    const bool isWaiting = GetActiveEnemyCount() == 0;
    // Turns the time left back into a start time. With a respawnTime of 10 and 4 seconds left, the
    // start is 6 seconds ago; after 3 more seconds away, CheckIfUnitActiveAndStartSpawning finds 9
    // elapsed and waits 1.
    const std::string started =
        isWaiting ? DateTime::Now().AddSeconds(-(respawnTime - nextUnitRemainingTimer)).ToString() : "";
    rDataUnits->SetSpawnerUnitTime(started, GetTag());
    // Before StartActivity no units are placed yet, so saving their number then would overwrite
    // the survivors on record with 0.
    if (isInitialized) rDataUnits->SetSpawnerUnitAliveCount(GetActiveEnemyCount(), GetTag());
}

void SpawnerUnits::StopActivity() {
    // This must come before the units are cleared, or a living group would be saved as eaten.
    EndGameSave();
    const std::vector<Ref<IEnemy>> units = GetActiveEnemies();
    for (std::size_t index = 0; index < units.size(); ++index) {
        units[index]->StopActivity();
        Object* body = units[index]->Body();
        if (body && index < spawnPoints.size()) body->GetTransform().SetPosition(spawnPoints[index]);
    }
    ReturnAllCopies();
    activeEnemies.RemoveAllEnemies();
    SpawnerStaticBase::StopActivity();
}

bool SpawnerUnits::HasEnemyBelowLevelAndCapacity(int maxLevel, int maxCapacity) {
    Init();
    return enemyReactionType == EnemyReactionType::Reckless && enemyCapacity <= maxCapacity && enemyLevel <= maxLevel &&
           !isFlyerEnemy;
}

void SpawnerUnitController::Describe(Fields& fields) {
    fields("button", button)("timerUI", timerUI)("needCurrencyAmount", needCurrencyAmount)("type", type);
    fields("spawnerUnits", spawnerUnits)("amountText", amountText)("icon", icon)("model", model);
}

void SpawnerUnitController::DescribeOperations(Operations& operations) {
    operations("OpenNotification", this, &SpawnerUnitController::OpenNotification);
    operations("CloseNotification", this, &SpawnerUnitController::CloseNotification);
}

void SpawnerUnitController::Construct(RDataUnits& /*data*/) {
    spawnerActivity = Find<SpawnerActivity>();
    Run(Init());
}

Task<> SpawnerUnitController::Init() {
    co_await WaitForSystemUpAndRunning();
    // A locked spawner keeps its model and waits for OnClick; one unlocked earlier is activated
    // without a click.
    if (!spawnerUnits->IsOpen()) co_return;
    if (model) model->SetActive(false);
    ForceLoadAndActivate();
}

void SpawnerUnitController::OnEnable() {
    button->OnClick.Add(this, &SpawnerUnitController::OnClick);
}

void SpawnerUnitController::OnDisable() {
    button->OnClick.Remove(this, &SpawnerUnitController::OnClick);
}

void SpawnerUnitController::OnClick() {
    // The open flag has to be set before the activation below, because StartActivity places
    // nothing while the spawner is locked.
    spawnerUnits->UnlockUnits();
    if (model) model->SetActive(false);
    timerUI->Hide();
    ForceLoadAndActivate();
}

void SpawnerUnitController::ForceLoadAndActivate() {
    if (spawnerActivity) AddressableSystem::Instance()->ForceLoadAndActivate(spawnerActivity->AddrLoader(), this);
}

void SpawnerUnitController::OpenNotification() {
    icon->SetSprite(CurrencyManager::GetIconByType(type));
    amountText->SetText(fmt::format("{}", needCurrencyAmount));
    if (!spawnerUnits->IsOpen()) timerUI->Show();
    // The balance is compared only when the panel opens, so a later change in the wallet shows at
    // the next opening.
    button->SetInteractable(EconomyManager::GetCurrencyAmount(type) >= needCurrencyAmount);
}

}  // namespace zarv
