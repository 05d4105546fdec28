/*
 * Keeps the chest's quest and lays out the bottles and the key that serve it. The chest's two
 * events start and reset both classes, while state announcements tell the spawner which stage to
 * prepare. The quest holds its details and a saved record; after a load or the first deposit both
 * point to one need, so progress is counted once. The spawner reads that need, with the stomach
 * and the wallet, to decide whether bottles are still wanted. A reset comes before the next
 * InQuest, so the old cycle's objects are cleared before new ones are laid out.
 */
#include "game/puzzles/breakable/breakable_quest.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/app/bridges/feedback.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/core/puzzle_r_analytics.h"

namespace zarv {

void BreakablePuzzleQuest::Describe(Fields& fields) {
    fields("breakablePuzzle", breakablePuzzle)("cheatButton", cheatButton);
}

void BreakablePuzzleQuest::Construct() {
    if (!breakablePuzzle) return;
    breakablePuzzle->OnPuzzleInitialized.Add(this, &BreakablePuzzleQuest::Initialize);
    breakablePuzzle->OnPuzzleReset.Add(this, &BreakablePuzzleQuest::ResetQuest);
}

void BreakablePuzzleQuest::OnDestroy() {
    if (!breakablePuzzle) return;
    breakablePuzzle->OnPuzzleInitialized.Remove(this, &BreakablePuzzleQuest::Initialize);
    breakablePuzzle->OnPuzzleReset.Remove(this, &BreakablePuzzleQuest::ResetQuest);
}

void BreakablePuzzleQuest::Initialize() {
    InitializeQuest();
    OnPuzzleQuestInitialized.Invoke();
    const bool cheats = RemoteManager::IsInCheatMode();
    if (!cheatButton) return;
    cheatButton->GetObject().SetActive(cheats);
    if (cheats) cheatButton->OnClick.Add(this, &BreakablePuzzleQuest::CompleteWithCheatButton);
}

std::shared_ptr<QuestDetails> BreakablePuzzleQuest::FreshDetails() const {
    auto details = std::make_shared<QuestDetails>();
    details->name = QuestNameLibrary::FakeForPuzzle;
    details->state = QuestState::Ongoing;
    details->need->type = CurrencyType::puzzle_currency;
    details->need->amount = breakablePuzzle ? breakablePuzzle->GetNeededCurrencyAmount() : 0;
    return details;
}

// A stored record keeps what was collected, and takes this start's need; its details share the record's need.
void BreakablePuzzleQuest::InitializeQuest() {
    const std::string name(kQuestName);
    if (QuestManager::HasDataWithThatName(name)) {
        const std::shared_ptr<QuestData> stored = QuestManager::GetQuestDetails(name);
        if (stored && stored->questDetailData && stored->questDetailData->questNeed) {
            _questData = stored;
            _questDetails = FreshDetails();
            _questDetails->state = stored->questDetailData->state;
            // Progress outlives a changed need: a stored 40 of 50 becomes 40 of 60 when the
            // settings now ask for 60.
            stored->questDetailData->questNeed->amount = _questDetails->need->amount;
            _questDetails->need = stored->questDetailData->questNeed;
            return;
        }
    }
    Create();
}

void BreakablePuzzleQuest::Create() {
    _questDetails = FreshDetails();
    _questData = std::make_shared<QuestData>();
    _questData->questName = std::string(kQuestName);
    _questData->questDetailData = std::make_shared<QuestDetailData>();
    _questData->questDetailData->state = QuestState::Ongoing;
    // Here the record gets a need of its own, apart from the one in the details. The two carry the
    // same type and amount, and the first Deposit joins them.
    _questData->questDetailData->questNeed = std::make_shared<QuestNeed>(
        QuestNeed{.type = CurrencyType::puzzle_currency, .amount = _questDetails->need->amount});
    CheckQuestState();
}

void BreakablePuzzleQuest::CheckQuestState() {
    if (!_questDetails || !_questData) return;
    const QuestNeed& need = *_questData->questDetailData->questNeed;
    // Reaching the need exactly is enough: 50 of 50 is Completed, 49 of 50 is Ongoing.
    _questDetails->state = need.collectAmount >= need.amount ? QuestState::Completed : QuestState::Ongoing;
}

void BreakablePuzzleQuest::Deposit(double amount) {
    if (!_questDetails || !_questData) return;
    // The amount is neither capped nor taken from the wallet here: 45 of 50 plus 10 gives 55.
    const std::shared_ptr<QuestNeed> need = _questDetails->need;
    need->collectAmount += amount;
    // Points the record at the details' need, so that the save below includes this deposit even
    // after Create, which made two.
    _questData->questDetailData->questNeed = need;
    CheckQuestState();
    QuestManager::SetQuestDetails(_questData);
    if (amount > 0) {
        Feedback::PlaySFX(SFXType::quest_give);
        PuzzleRAnalytics::BreakableQuestDeposit(static_cast<int>(need->amount), static_cast<int>(need->collectAmount));
    }
    OnPuzzleQuestUpdated.Invoke();
}

std::shared_ptr<QuestNeed> BreakablePuzzleQuest::Need() const {
    // Null until the quest has been initialized; the spawner takes null as no further demand.
    return _questData && _questData->questDetailData ? _questData->questDetailData->questNeed : nullptr;
}

std::string BreakablePuzzleQuest::GetQuestNameLibrary() const {
    return _questDetails ? std::string(EnumName(_questDetails->name)) : std::string();
}

float BreakablePuzzleQuest::DepositAmount() const {
    const std::shared_ptr<QuestNeed> need = Need();
    return need ? static_cast<float>(need->collectAmount) : 0;
}

void BreakablePuzzleQuest::CompleteWithCheatButton() {
    if (const std::shared_ptr<QuestNeed> need = Need()) Deposit(need->amount);
}

void BreakablePuzzleQuest::ResetQuest() {
    // Read before anything changes, as both the analytics and the emptying of the wallet need it.
    // The chest still holds the old cycle's state here, since OnExpired announces InQuest after
    // the reset.
    const double owned = EconomyManager::GetCurrencyAmount(CurrencyType::puzzle_currency);
    const PuzzleState state = breakablePuzzle ? breakablePuzzle->CurrentPuzzleState() : PuzzleState::Inactive;
    PuzzleRAnalytics::BreakablePuzzleResetted(state, static_cast<int>(owned));
    // Create builds the new quest in memory; the save after it replaces the record under the same
    // name, so a restart does not bring the old progress back. Puzzle currency left in the wallet
    // does not carry over either.
    Create();
    QuestManager::SetQuestDetails(_questData);
    EconomyManager::DecreaseCurrency(CurrencyType::puzzle_currency, owned, std::string(kResetSource));
    OnPuzzleQuestUpdated.Invoke();
}

void BreakableQuestPuzzleSpawner::Describe(Fields& fields) {
    PuzzleSpawnerBase::Describe(fields);
    fields("keyTemplate", keyTemplate)("KeySpawnPoint", KeySpawnPoint)("questGiver", questGiver);
    fields("breakablePuzzleBottlesParent", breakablePuzzleBottlesParent)("spawnPoints", _spawnPoints);
}

void BreakableQuestPuzzleSpawner::Construct(RDataPuzzleSpawner& repository) {
    dataPuzzleSpawner = repository;
    GetData();
    _breakablePuzzle = FindInParents<BreakablePuzzle>();
    if (questGiver) _questMan = questGiver->Find<IQuestMan>();
    if (!_breakablePuzzle) return;
    _breakablePuzzle->OnPuzzleReset.Add(this, &BreakableQuestPuzzleSpawner::ResetData);
    _breakablePuzzle->OnPuzzleInitialized.Add(this, &BreakableQuestPuzzleSpawner::OnPuzzleInitialized);
}

void BreakableQuestPuzzleSpawner::OnDestroy() {
    _cts.Cancel();
    if (_breakablePuzzle) {
        _breakablePuzzle->OnPuzzleReset.Remove(this, &BreakableQuestPuzzleSpawner::ResetData);
        _breakablePuzzle->OnPuzzleInitialized.Remove(this, &BreakableQuestPuzzleSpawner::OnPuzzleInitialized);
    }
    SaveData();
}

void BreakableQuestPuzzleSpawner::OnPuzzleInitialized() {
    if (!_breakablePuzzle) return;
    spawnInterval = static_cast<float>(_breakablePuzzle->GetSpawnInterval());
    spawnCount = _breakablePuzzle->GetSpawnCount();
    _isPuzzleInitialized = true;
    Init();
}

void BreakableQuestPuzzleSpawner::OnPuzzleStateChanged(Puzzles kind, PuzzleState state) {
    if (!config || kind != config->puzzleType) return;
    switch (state) {
        case PuzzleState::InQuest:
            currentSpawnerState = PuzzleSpawnerState::Active;
            CheckForLastSpawnedPiece();
            break;
        // The chest announces its stored state at each start, so InProgress also brings the key
        // back after a restart.
        case PuzzleState::InProgress: SpawnKeyIfNeeded(); break;
        case PuzzleState::Completed: OnAllPiecesCollected(); break;
        case PuzzleState::Claimed: ClearAll(); break;
        default: break;
    }
    SaveData();
}

// A cycle that has cracked nothing yet lays out its whole batch at once; one under way waits out the interval first.
void BreakableQuestPuzzleSpawner::CheckForLastSpawnedPiece() {
    if (!_isPuzzleInitialized) return;
    _cts.Renew();
    SpawnObjectByCount(spawnCount, _cts, currentSpawnIndex != 0);
}

void BreakableQuestPuzzleSpawner::SpawnObjectByCount(int count, CancellationSource& source, bool withDelay) {
    // The tasks run side by side: a delayed batch of 3 waits through the same interval together,
    // rather than one after another.
    for (int i = 0; i < count; ++i) Run(SpawnNextPieceAsync(withDelay, source.Token()));
}

// The spawn index picks the bottle while it is inside the list; past it, any but the last, or the only one.
void BreakableQuestPuzzleSpawner::SpawnPiece() {
    if (!config || !_breakablePuzzle) return;
    const int count = config->Count();
    int index = currentSpawnIndex;
    // With 4 bottles, index 2 picks bottle 2, while index 7 draws from 0 to 2, as the upper bound
    // is exclusive.
    if (index < 0 || index >= count) index = count >= 2 ? Random::Range(0, count - 1) : 0;
    const Template bottle = config->GetTemplate(index);
    if (!bottle) return;
    BreakablePuzzleSpawnPoint* point = GetRandomEmptyPoint();
    if (!point) return;
    Object& copy = Instantiate(bottle, point->SpawnPoint->Position(), point->SpawnPoint->Rotation(),
                               breakablePuzzleBottlesParent.Get());
    if (auto* item = copy.FindInChildren<BreakableQuestItem>(Search::IncludeInactive))
        item->Initialize(*_breakablePuzzle, *point);
    _spawnedObjects.emplace_back(copy);
    point->IsPointEmpty = false;
    currentSpawnerState = PuzzleSpawnerState::Spawned;
    SaveData();
}

BreakablePuzzleSpawnPoint* BreakableQuestPuzzleSpawner::GetRandomEmptyPoint() {
    std::vector<BreakablePuzzleSpawnPoint*> empty;
    // Taken by reference, as the addresses collected here are written through later and kept by
    // the bottles. Resizing the list while bottles stand would leave them dangling.
    for (BreakablePuzzleSpawnPoint& point : _spawnPoints) {
        if (point.IsPointEmpty && point.SpawnPoint) empty.push_back(&point);
    }
    if (empty.empty()) {
        Log::Warning("No empty spawn points available.");
        return nullptr;
    }
    return empty[static_cast<std::size_t>(Random::Range(0, static_cast<int>(empty.size())))];
}

void BreakableQuestPuzzleSpawner::PuzzlePieceCracked(IBreakableQuestItem* item) {
    if (auto* bottle = dynamic_cast<BreakableQuestItem*>(item)) {
        // References to objects already gone are dropped as well. A bottle whose item sits on the
        // spawned object itself leaves the list here, so a ClearAll in its last seconds does not
        // cut its label short.
        std::erase_if(_spawnedObjects, [bottle](const Ref<Object>& spawned) {
            return !spawned || spawned.Get() == &bottle->GetObject();
        });
        if (BreakablePuzzleSpawnPoint* point = bottle->GetSpawnPoint()) point->IsPointEmpty = true;
    }
    // The base class goes last, when the place is free again, so that a replacement can use it.
    QuestPuzzleSpawner::PuzzlePieceCracked(item);
}

// Once the creature holds or has handed in enough, cracked bottles are not replaced.
bool BreakableQuestPuzzleSpawner::IsSpawnIndexOutOfBounds() const {
    const std::shared_ptr<QuestNeed> need = _questMan ? _questMan->Need() : nullptr;
    // The spawn index is not consulted. With a need of 50, 20 handed in, 5 in the stomach and 25
    // in the wallet make 50 and stop the bottles; one less lets them go on. Without a need the
    // answer is also to stop.
    if (!need) return true;
    const double held = need->collectAmount + CapacityManager::GetCurrencyByType(CurrencyType::puzzle_currency) +
                        EconomyManager::GetCurrencyAmount(CurrencyType::puzzle_currency);
    return need->amount <= held;
}

void BreakableQuestPuzzleSpawner::SpawnKeyIfNeeded() {
    if (!keyTemplate || !KeySpawnPoint) {
        Log::Warning("The chest's key or its spawn point is not set.");
        return;
    }
    Object& key = Instantiate(keyTemplate, KeySpawnPoint->Position(), KeySpawnPoint->Rotation());
    _spawnedObjects.emplace_back(key);
    if (IPuzzlePiece* piece = key.FindInChildren<IPuzzlePiece>(Search::IncludeInactive)) {
        _spawnedKeys.emplace_back(piece);
        PuzzleRAnalytics::PuzzlePieceSpawned(piece->GetPuzzlePieceType(), 0);
    }
}

void BreakableQuestPuzzleSpawner::ClearAll() {
    // Keys are destroyed through their own list, as a key moved under the chest may no longer be
    // below its spawned object. The list is emptied before the first call, so that anything
    // reacting to a key's destruction finds it empty.
    for (const Ref<IPuzzlePiece>& key : std::exchange(_spawnedKeys, {})) {
        if (key) key->DestroyPuzzlePiece();
    }
    for (const Ref<Object>& spawned : _spawnedObjects) {
        if (!spawned) continue;
        if (auto* bottle = spawned->FindInChildren<BreakableQuestItem>(Search::IncludeInactive)) {
            bottle->DestroyItem(0);
        } else if (IPuzzlePiece* piece = spawned->FindInChildren<IPuzzlePiece>(Search::IncludeInactive)) {
            piece->DestroyPuzzlePiece();
        } else {
            Destroy(*spawned);
        }
    }
    for (BreakablePuzzleSpawnPoint& point : _spawnPoints) point.IsPointEmpty = true;
    _spawnedObjects.clear();
}

void BreakableQuestPuzzleSpawner::ResetData() {
    // CheckForLastSpawnedPiece reads this index: 0 makes the new cycle's batch appear without
    // waiting out the interval.
    currentSpawnIndex = 0;
    elapsedTime = 0;
    SaveData();
    ClearAll();
}

int BreakableQuestPuzzleSpawner::SpawnedCount() const {
    // Destroyed objects can stay in the list as empty references, so its size would count too
    // many.
    return static_cast<int>(
        std::ranges::count_if(_spawnedObjects, [](const Ref<Object>& spawned) { return static_cast<bool>(spawned); }));
}

}  // namespace zarv
