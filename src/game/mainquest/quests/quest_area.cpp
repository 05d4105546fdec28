/*
 * Hands a quest to a spawner area and, for quests that place objects, puts what is left of them at
 * fixed points. StartImmediately reads the recorded indexes, sets up the spawner and loads it;
 * SetData later writes back the indexes of the members still active. Activate makes placed objects
 * catchable, and its flag is kept so that the two calls can come in either order. Loading and
 * unloading go through the addressable system with this area as the activator.
 */
#include "game/mainquest/quests/quest_area.h"

#include <numeric>

#include "game/app/streaming/addressable_system.h"

namespace zarv {

namespace {

template <class Record>
std::vector<int> IndexesOf(const std::vector<Record>& records) {
    std::vector<int> indexes;
    indexes.reserve(records.size());
    for (const Record& record : records) indexes.push_back(record.index);
    return indexes;
}

template <class Record>
std::vector<Record> RecordsOf(const std::vector<int>& indexes) {
    std::vector<Record> records;
    records.reserve(indexes.size());
    for (const int index : indexes) records.push_back({.index = index});
    return records;
}

}  // namespace

void QuestArea::Describe(Fields& fields) {
    fields("spawnerSystem", spawnerSystem)("spawnerActivity", spawnerActivity)("spawnPositions", spawnPositions);
}

void QuestArea::Construct(RInfestationQuestData& spinWheels, RStrayAnchorsQuestData& anchors) {
    infestationQuestData = spinWheels;
    strayAnchorsQuestData = anchors;
    isInjected = true;
}

bool QuestArea::PlacesObjects(QuestNameLibrary name) {
    return name == QuestNameLibrary::Infestation || name == QuestNameLibrary::StrayAnchors;
}

void QuestArea::Activate(std::shared_ptr<QuestDetails> quest) {
    questDetails = quest;
    // A quest with this reward is remembered, but it neither reaches the spawner nor makes objects
    // catchable.
    if (quest->reward.type == CurrencyType::mq_farmLevel) return;
    if (spawnerSystem) spawnerSystem->ActivateQuest(quest);
    if (!PlacesObjects(quest->name)) return;
    spawnerActivity->SetCatchableState(true);
    // Kept for a StartImmediately that sets up the spawner later and passes this flag on.
    areObjectsCatchable = true;
}

void QuestArea::Inactivate() {
    if (spawnerSystem && questDetails) spawnerSystem->InactivateQuest(questDetails);
}

Task<> QuestArea::StartImmediately(std::shared_ptr<QuestDetails> details) {
    // Construct may come after this call, and the records read below are unset until then.
    co_await Until([this] { return isInjected; });
    if (details->state == QuestState::Completed) co_return;
    questDetails = details;
    if (!PlacesObjects(details->name)) co_return;

    std::vector<int> pointsLeft = RecordedObjects();
    // Without recorded indexes every point is filled: 4 spawn points give 0, 1, 2, 3, which are
    // recorded at once.
    if (pointsLeft.empty()) {
        pointsLeft.resize(spawnPositions.size());
        std::iota(pointsLeft.begin(), pointsLeft.end(), 0);
        RecordObjects(pointsLeft);
    }
    const SharedList<PosRot> poses = NewList<PosRot>();
    // The poses cover all points, the count and indexes only those left: with 1 object of 4 gone,
    // 4 poses go with 3 indexes.
    for (const Ref<Transform>& point : spawnPositions) poses->push_back({point->Position(), point->Rotation()});

    const EnemyType type = Serves(QuestNameLibrary::Infestation) ? EnemyType::SpinWheel : EnemyType::Anchor;
    spawnerActivity->SetSpawnerType(type, static_cast<int>(pointsLeft.size()), false, 0);
    spawnerActivity->SetSpawnPositions(poses);
    spawnerActivity->SetQuestAreaAndIndex(this, pointsLeft);
    spawnerActivity->SetCatchableState(areObjectsCatchable);
    spawnerActivity->didBlockActivate = false;
    co_await ForceLoad();
}

void QuestArea::SetData() {
    std::vector<int> pointsLeft;
    // A point without an active member drops out of the record, so a partly cleared area starts
    // next time with only the rest.
    for (const Ref<IEnemy>& member : spawnerSystem->enemyContainer.GetActiveEnemies()) {
        pointsLeft.push_back(member->QuestIndex());
    }
    RecordObjects(pointsLeft);
}

// Any quest but Infestation reads the anchors' record, so callers check PlacesObjects first.
std::vector<int> QuestArea::RecordedObjects() const {
    return Serves(QuestNameLibrary::Infestation) ? IndexesOf(infestationQuestData->GetControlPanelDetails())
                                                 : IndexesOf(strayAnchorsQuestData->GetDetails());
}

// For a quest that places nothing, or before the first quest, neither branch runs and both records
// stay as they are.
void QuestArea::RecordObjects(const std::vector<int>& pointsLeft) {
    if (Serves(QuestNameLibrary::Infestation)) {
        infestationQuestData->SetControlPanelDetails(
            RecordsOf<RInfestationQuestData::InfestationQuestDetails>(pointsLeft));
    } else if (Serves(QuestNameLibrary::StrayAnchors)) {
        strayAnchorsQuestData->SetDetails(RecordsOf<RStrayAnchorsQuestData::StrayAnchorsQuestDetails>(pointsLeft));
    }
}

Task<Ref<QuestTransform>> QuestArea::SpawnSpecial(EnemyType type) {
    // The old members must go first, or the wait below could be met by one of them instead of the
    // special one.
    co_await ForceUnload();
    spawnerActivity->SetSpawnerType(type, 1, false, 0);
    co_await ForceLoad();
    // The end of the load need not mean that a member has spawned, and the lines below dereference
    // it.
    co_await Until([this] { return spawnerActivity->GetRandomEnemy() != nullptr; });
    spawnerActivity->SetCatchableState(true);
    co_return spawnerActivity->GetRandomEnemy()->GetSceneObject().Add<QuestTransform>();
}

Task<> QuestArea::ForceLoad() {
    // The callback holds its own share of the flag, so it can still write if this coroutine's
    // frame is gone.
    const auto isLoaded = std::make_shared<bool>();
    AddressableSystem::Instance()->ForceLoadAndActivate(spawnerActivity->AddrLoader(), this,
                                                        [isLoaded] { *isLoaded = true; });
    co_await Until([isLoaded] { return *isLoaded; });
}

Task<> QuestArea::ForceUnload() {
    // The request is dropped while the loader is busy or held by another, such as the hint camera: keep asking.
    co_await Until([this] {
        const Ref<IAddressableLoader> loader = spawnerActivity->AddrLoader();
        if (loader->LoadingState() == AssetLoadingState::Loading) return false;
        bool isUnloaded = false;
        AddressableSystem::Instance()->ForceUnloadAndDeactivate(loader, this, [&isUnloaded] { isUnloaded = true; });
        return isUnloaded;
    });
}

}  // namespace zarv
