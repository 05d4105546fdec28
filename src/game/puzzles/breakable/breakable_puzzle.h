#pragma once

#include <memory>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/particles/particle_system.h"
#include "game/app/services/expire_service.h"
#include "game/puzzles/core/puzzle.h"
#include "game/puzzles/pieces/puzzle_slots.h"

namespace zarv {

/// The chest that opens again and again. A cycle runs from its start for the remote's minutes, whatever it reaches:
/// the quest takes puzzle currency cracked out of bottles by the crab claws (`InQuest`), its completion sends out a key
/// (`InProgress`), the key flying into the lock opens the chest (`Completed`), and the claim pays (`Claimed`). The
/// chest follows these steps as the screens and the key's sequence announce them on the puzzle bus.
///
/// Its count of placed keys lives only in memory and is never reset, so that after the first completion of a run one
/// key completes it again.
class BreakablePuzzle final : public Puzzle<BreakablePuzzleRData, BreakablePuzzleRemote> {
public:
    static constexpr std::string_view kRewardSource = "breakable_puzzle_reward";

    /// A new cycle has begun: the quest, the bottles and the timer start over.
    Event<> OnPuzzleReset;
    /// The chest has started; raised once.
    Event<> OnPuzzleInitialized;

    void Describe(Fields& fields) override;
    void Construct(RDataPuzzle& repository, IExpireService& service);
    void OnDisable() override;

    PuzzleState CurrentPuzzleState() const { return rData.state; }
    /// Stores a different state without announcing it.
    void SetState(PuzzleState newState) override;

    int GetRequiredLevel() const { return remote.requirementLevel; }
    int GetNeededCurrencyAmount() const { return remote.neededCurrencyAmount; }
    int GetSpawnInterval() const { return remote.spawnInterval; }
    int GetSpawnCount() const { return remote.spawnCount; }
    float GetFillChance() const { return remote.fillChange; }
    const std::vector<ItemDropChange>& GetItemDropChanges() const { return remote.itemDropChanges; }
    std::optional<ItemDropChange> GetRandomDrop() const;
    const std::vector<CurrencyAmount>& GetRewards() const { return remote.rewards; }
    /// The length of a cycle, in minutes.
    double GetExpireDate() const { return remote.expireTimeMinute; }
    /// The current cycle's start in local time; 1601 before the first.
    DateTime GetPuzzleStartTime() const { return DateTime::FromFileTime(rData.LastPuzzleStartFTime); }
    bool IsQuestRestarted() const { return rData.IsQuestRestarted; }
    void SetQuestRestarted(bool restarted) { rData.IsQuestRestarted = restarted; }

private:
    BreakablePuzzleRData Read(RDataPuzzle& repository) const override { return repository.GetBreakablePuzzleRData(); }
    void Write(RDataPuzzle& repository, const BreakablePuzzleRData& data) const override {
        repository.SetBreakablePuzzleRData(data);
    }
    std::optional<BreakablePuzzleRemote> ReadRemote() const override;
    /// Also false while the crab claws are switched off: nothing else cracks the bottles.
    bool LoadRData() override;
    void HandleAfterOnRunning() override;
    void OnConditionsMet_After() override;

    Task<> Initialize();
    void RegisterServices();
    void OnExpired();
    void RegisterState();
    void OnStateChanged(Puzzles kind, PuzzleState state);
    void OnRewardsClaimed();
    void UpdateLastPuzzleStartFTime() { rData.LastPuzzleStartFTime = DateTime::Now().ToFileTime(); }

    Ref<RunnerManual> inProgressAnimation;
    std::vector<CurrencyAmount> rewards;
    Ref<IExpireService> _service;
    std::shared_ptr<ExpireRegisterData> _expireRegisterData;
};

/// The chest's look: shown with its glow while the chest is in a cycle, gone once claimed.
class BreakablePuzzleChestGraphic : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Run(Initialize()); }
    void OnDestroy() override;

private:
    Task<> Initialize();
    void OnStateChanged(Puzzles kind, PuzzleState state);
    void Show(bool shown);

    Puzzles puzzleType = Puzzles::BreakablePuzzle;
    Ref<Object> chestMain;
    Ref<Object> goldCoins;
    Ref<ParticleSystem> rayParticle;
    Ref<ParticleSystem> glowParticle;
    Ref<ParticleSystem> gemParticle;
};

/// Switches a collider on exactly while the chest waits to be claimed.
class BreakablePuzzleStateListener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("collider", collider); }
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStateChanged(Puzzles kind, PuzzleState state);

    Ref<Collider> collider;
};

/// The chest's lock as a board: it takes the key, and puts nothing back after a restart.
class BreakablePuzzlePieceSlotController final : public PuzzlePieceSlotController {
    void GetData() override { currentSlotIndex = 0; }
};

}  // namespace zarv
