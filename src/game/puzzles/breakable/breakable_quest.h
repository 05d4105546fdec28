#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/player/interaction/quest_man.h"
#include "game/puzzles/pieces/puzzle_spawner.h"
#include "game/vocabulary/quest_data.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

class BreakablePuzzle;

/// The chest's deposit quest, on its giver: it takes the puzzle currency that the creature brings, surplus and all,
/// and is complete once a cycle's need is in. Each new cycle starts it from nothing and takes what the wallet still
/// holds of the currency.
class BreakablePuzzleQuest : public RBehaviour, public IQuestMan {
public:
    static constexpr std::string_view kQuestName = "FakeForPuzzle";
    static constexpr std::string_view kResetSource = "breakable_puzzle_quest_reset";

    Event<> OnPuzzleQuestInitialized;
    /// After every deposit and reset.
    Event<> OnPuzzleQuestUpdated;

    void Describe(Fields& fields) override;
    void Construct();
    void OnDestroy() override;

    void Initialize();
    void ResetQuest();
    void Deposit(double amount) override;
    void SetDepositDirectly(double /*amount*/) override {}
    std::shared_ptr<QuestNeed> Need() const override;
    std::string GetQuestNameLibrary() const override;
    float DepositAmount() const;
    QuestState GetQuestState() const { return _questDetails ? _questDetails->state : QuestState::Null; }
    void CompleteWithCheatButton();
    BreakablePuzzle* GetBreakablePuzzle() const { return breakablePuzzle.Get(); }

private:
    void InitializeQuest();
    void Create();
    void CheckQuestState();
    std::shared_ptr<QuestDetails> FreshDetails() const;

    Ref<BreakablePuzzle> breakablePuzzle;
    std::shared_ptr<QuestData> _questData;
    std::shared_ptr<QuestDetails> _questDetails;
    Ref<Button> cheatButton;
};

/// A place for one bottle.
struct BreakablePuzzleSpawnPoint {
    Ref<Transform> SpawnPoint;
    bool IsPointEmpty = true;

    void Describe(Fields& fields) { fields("SpawnPoint", SpawnPoint); }
};

/// Lays out the chest's bottles round it, a batch at each cycle's start and one after the interval for each cracked
/// while the quest still wants currency, and the key once the quest is complete. It clears them all on the claim and
/// at each new cycle; nothing it spawns outlives the run of the game.
class BreakableQuestPuzzleSpawner : public QuestPuzzleSpawner {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPuzzleSpawner& repository);
    void OnDestroy() override;

    void OnPuzzleInitialized();
    void SpawnKeyIfNeeded();
    void CheckForLastSpawnedPiece();
    void SpawnObjectByCount(int count, CancellationSource& source, bool withDelay);
    BreakablePuzzleSpawnPoint* GetRandomEmptyPoint();
    void ClearAll();
    void ResetData();
    int SpawnedCount() const;

protected:
    void OnPuzzleStateChanged(Puzzles kind, PuzzleState state) override;
    void SpawnPiece() override;
    void PuzzlePieceCracked(IBreakableQuestItem* item) override;
    bool IsSpawnIndexOutOfBounds() const override;

private:
    Template keyTemplate;
    Ref<Transform> KeySpawnPoint;
    Ref<Object> questGiver;
    Ref<Transform> breakablePuzzleBottlesParent;
    std::vector<BreakablePuzzleSpawnPoint> _spawnPoints;
    int spawnCount = 0;
    Ref<IQuestMan> _questMan;
    std::vector<Ref<Object>> _spawnedObjects;
    /// The keys among them, which leave their roots when they fly into the lock.
    std::vector<Ref<IPuzzlePiece>> _spawnedKeys;
    Ref<BreakablePuzzle> _breakablePuzzle;
    bool _isPuzzleInitialized = false;
    CancellationSource _cts;
};

}  // namespace zarv
