#pragma once

#include "game/app/bridges/puzzle_bus.h"
#include "game/composite/scene/runners.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/progression/conditions/condition_handler.h"
#include "game/puzzles/core/puzzle_r_analytics.h"
#include "game/puzzles/core/puzzle_remote.h"
#include "game/puzzles/pieces/puzzle_hud_controller.h"
#include "game/puzzles/pieces/puzzle_spawner_config.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

class WaitUntilLevelUpHUDClosed;

/// What a scene sequence may set on a puzzle.
class IPuzzleStateHandler {
public:
    virtual ~IPuzzleStateHandler() = default;

    virtual void SetState(PuzzleState newState) = 0;
};

/// The level gate of a puzzle, found among its children.
class PuzzleConditionHandler : public ConditionHandler {
public:
    /// Sets the first player-level condition among its conditions, if it has one.
    void SetRequirementLevel(int level);
};

/// The part of a puzzle that does not depend on its kind's records.
class PuzzleCore : public RBehaviour, public IPuzzleStateHandler {
public:
    /// Waits for the pieces on a frame after the state's announcement, so that an announcement in the same window wins
    /// over nothing but this.
    static constexpr double kStartDelaySeconds = 0.05;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Dispose(); }

    /// Stores and announces the state; entering `InProgress` during play also plays the animated sequence.
    void SetState(PuzzleState newState) override;
    void Dispose() { initializeCts.Cancel(); }

    PuzzleState State() const { return Data().state; }
    int DroppedPieceCount() const { return Data().droppedPieceCount; }
    bool OnRunning() const { return onRunning; }
    Puzzles PuzzleType() const { return puzzleType; }
    int PieceCount() const { return config ? config->Count() : 0; }

protected:
    virtual PuzzleRData& Data() = 0;
    const PuzzleRData& Data() const { return const_cast<PuzzleCore*>(this)->Data(); }
    virtual const PuzzleRemote& Settings() const = 0;
    /// False when the remote keeps the puzzle dormant.
    virtual bool LoadRemote() = 0;
    /// False without a save store.
    virtual bool LoadRData() = 0;
    virtual void SaveRData() = 0;

    /// The start-up that every kind shares; true when the running stage was reached in it.
    Task<bool> InitializeCore();
    virtual void OnPuzzlePieceDropped(Puzzles kind, PuzzleState state, int pieceIndex);
    void CheckForCompletion();
    void OnPuzzleCompleted();
    void HandleBeforeOnRunning();
    virtual void HandleAfterOnRunning();
    virtual void HandleComposites();
    void OnConditionsMet_Before();
    virtual void OnConditionsMet_After();
    /// Points the wait node and the level conditions under the puzzle at the remote's level.
    void ApplyRequirementLevel();
    Puzzles AnnouncedType() const { return config ? config->puzzleType : puzzleType; }

    bool onRunning = false;
    Ref<ConditionHandler> _beforeOnRunningConditions;
    Ref<ConditionHandler> _afterOnRunningConditions;
    Asset<PuzzleSpawnerConfigSO> config;
    Puzzles puzzleType{};
    Ref<PuzzleHUDControllerBase> puzzleHUDController;
    Ref<RunnerManual> deactiveAllRunner;
    Ref<QueueableRunnerManual> beforeOnRunningAnimated;
    Ref<RunnerManual> beforeOnRunningInstant;
    Ref<RunnerManual> afterOnRunningInstant;
    Ref<QueueableRunnerManual> afterOnRunningAnimated;
    Ref<PuzzleConditionHandler> conditionHandler;
    CancellationSource initializeCts;
    Ref<WaitUntilLevelUpHUDClosed> _waitUntilLevelUpHUD;

private:
    Task<> EnterInProgress(PuzzleState newState);
    void StoreAndAnnounce(PuzzleState newState);
    static void Start(const Ref<RunnerManual>& runner);
};

/// A jigsaw puzzle: pieces come one at a time, a tentacle carries each to its slot, and the last one completes it.
/// The claim is a scene sequence that sets `Claimed`; the puzzle pays nothing itself.
template <class TRData, class TRemote>
class Puzzle : public PuzzleCore {
public:
    void Construct(RDataPuzzle& repository) {
        rDataPuzzle = repository;
        Run(Initialize());
    }

    const TRemote& Remote() const { return remote; }

protected:
    virtual TRData Read(RDataPuzzle& repository) const = 0;
    virtual void Write(RDataPuzzle& repository, const TRData& data) const = 0;
    virtual std::optional<TRemote> ReadRemote() const = 0;
    /// What a kind adds to the slot graphics whenever its count is known.
    virtual void RefreshSlots() {}

    PuzzleRData& Data() override { return rData; }
    const PuzzleRemote& Settings() const override { return remote; }

    bool LoadRemote() override {
        remote = ReadRemote().value_or(TRemote{});
        ApplyRequirementLevel();
        return remote.isActive;
    }
    bool LoadRData() override {
        if (!rDataPuzzle) return false;
        rData = Read(*rDataPuzzle);
        return true;
    }
    void SaveRData() override {
        if (rDataPuzzle) Write(*rDataPuzzle, rData);
    }

    void OnConditionsMet_After() override {
        RefreshSlots();
        onRunning = true;
        PuzzleCore::OnConditionsMet_After();
    }

    TRData rData;
    TRemote remote;
    Ref<RDataPuzzle> rDataPuzzle;

private:
    Task<> Initialize() {
        if (!co_await InitializeCore()) co_return;
        RefreshSlots();
        onRunning = true;
        SetState(rData.state);
    }
};

class BottlePuzzle final : public Puzzle<BottlePuzzleRData, BottlePuzzleRemote> {
    BottlePuzzleRData Read(RDataPuzzle& repository) const override { return repository.GetBottlePuzzleRData(); }
    void Write(RDataPuzzle& repository, const BottlePuzzleRData& data) const override {
        repository.SetBottlePuzzleRData(data);
    }
    std::optional<BottlePuzzleRemote> ReadRemote() const override;
};

class EnergyPuzzle final : public Puzzle<EnergyPuzzleRData, EnergyPuzzleRemote> {
    EnergyPuzzleRData Read(RDataPuzzle& repository) const override { return repository.GetEnergyPuzzleRData(); }
    void Write(RDataPuzzle& repository, const EnergyPuzzleRData& data) const override {
        repository.SetEnergyPuzzleRData(data);
    }
    std::optional<EnergyPuzzleRemote> ReadRemote() const override;
};

class ShellPuzzle final : public Puzzle<ShellPuzzleRData, ShellPuzzleRemote> {
    ShellPuzzleRData Read(RDataPuzzle& repository) const override { return repository.GetShellPuzzleRData(); }
    void Write(RDataPuzzle& repository, const ShellPuzzleRData& data) const override {
        repository.SetShellPuzzleRData(data);
    }
    std::optional<ShellPuzzleRemote> ReadRemote() const override;
};

class TravelPuzzle final : public Puzzle<TravelPuzzleRData, TravelPuzzleRemote> {
    TravelPuzzleRData Read(RDataPuzzle& repository) const override { return repository.GetTravelPuzzleRData(); }
    void Write(RDataPuzzle& repository, const TravelPuzzleRData& data) const override {
        repository.SetTravelPuzzleRData(data);
    }
    std::optional<TravelPuzzleRemote> ReadRemote() const override;
};

class PhysicalPuzzleSlotGrapics;

/// The balls' puzzle. Its prize table is the live one that the crab boss draws rows from until the next start.
class PhysicalPuzzle final : public Puzzle<PhysicalPuzzleRData, PhysicalPuzzleRemote>, public IPhysicalPuzzle {
public:
    void Describe(Fields& fields) override;

    std::vector<ItemDropChange>* GetRandomItemList() override { return &remote.itemDropChanges; }
    int GetDropCount() const override { return remote.bossDropCount; }

private:
    PhysicalPuzzleRData Read(RDataPuzzle& repository) const override { return repository.GetPhysicalPuzzleRData(); }
    void Write(RDataPuzzle& repository, const PhysicalPuzzleRData& data) const override {
        repository.SetPhysicalPuzzleRData(data);
    }
    std::optional<PhysicalPuzzleRemote> ReadRemote() const override;
    void RefreshSlots() override;
    void OnPuzzlePieceDropped(Puzzles kind, PuzzleState state, int pieceIndex) override;

    Ref<PhysicalPuzzleSlotGrapics> _slotGrapics;
};

/// Sets a puzzle's state from a scene sequence, and succeeds without waiting for the change.
class PuzzleStateChangeComposite : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<Object> targetPuzzle;
    PuzzleState targetPuzzleState{};
};

/// Pays a puzzle's prize and shows it. The claim sequence holds it after the state change to `Claimed`.
class PuzzleRewardComposite : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    std::vector<CurrencyAmount> rewards;
};

}  // namespace zarv
