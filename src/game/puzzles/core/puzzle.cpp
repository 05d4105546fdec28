/*
 * Takes a puzzle from Inactive through BeforeOnRunning and InProgress to Completed, with Claimed
 * set from outside through SetState. InitializeCore loads the remote settings and the saved data,
 * replays the look of the saved state, then lets two sets of conditions move the puzzle forward at
 * once or when they are met later. Dropped pieces arrive over the puzzle bus and are counted until
 * the puzzle is complete. State lives in the saved data, and changes during play are announced on
 * the bus. The concrete puzzles supply their remote settings, and two sequence steps let scenes
 * set a state or pay a reward.
 */
#include "game/puzzles/core/puzzle.h"

#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/nodes/level_waits.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/conditions/level_conditions.h"
#include "game/puzzles/pieces/physical_slot_graphics.h"

namespace zarv {

namespace {

constexpr std::string_view kRewardSource = "puzzle_reward";

/// The screen's grid is three by three.
constexpr int kMaxPuzzleIndex = 9;

}  // namespace

// Changes the first level condition found among the children; with none there, the level goes
// nowhere.
void PuzzleConditionHandler::SetRequirementLevel(int level) {
    GetConditions();
    if (auto* condition = GetObject().FindInChildren<PlayerLevelCondition>()) condition->requirmentLevel = level;
}

void PuzzleCore::Describe(Fields& fields) {
    fields("beforeOnRunningConditions", _beforeOnRunningConditions)("afterOnRunningConditions",
                                                                    _afterOnRunningConditions);
    fields("config", config)("puzzleType", puzzleType)("puzzleHUDController", puzzleHUDController);
    fields("deactiveAllRunner", deactiveAllRunner)("beforeOnRunningAnimated", beforeOnRunningAnimated);
    fields("beforeOnRunningInstant", beforeOnRunningInstant)("afterOnRunningInstant", afterOnRunningInstant);
    fields("afterOnRunningAnimated", afterOnRunningAnimated)("ConditionHandler", conditionHandler);
}

void PuzzleCore::OnEnable() {
    // Tied to being enabled: a piece dropped while this component is disabled is not counted by
    // it.
    PuzzleBusSystem::OnPuzzlePieceDropped.Add(this, &PuzzleCore::OnPuzzlePieceDropped);
}

void PuzzleCore::OnDisable() {
    PuzzleBusSystem::OnPuzzlePieceDropped.Remove(this, &PuzzleCore::OnPuzzlePieceDropped);
}

// True means that the puzzle is already past its opening conditions. False covers both a failed
// load and conditions still unmet; in the second case a listener is left behind to carry on later.
Task<bool> PuzzleCore::InitializeCore() {
    co_await WaitForSystemUpAndRunning();
    if (!LoadRemote() || !LoadRData()) co_return false;
    if (puzzleHUDController) puzzleHUDController->Init(puzzleType, State(), DroppedPieceCount(), kMaxPuzzleIndex);
    // Restores the saved state's look before the conditions are checked, as the handlers below
    // only add the steps still to come. A saved Inactive with both sets passed runs nothing here,
    // then the before runner, then the after runner, and ends InProgress.
    HandleComposites();

    if (!_beforeOnRunningConditions || co_await _beforeOnRunningConditions->DidConditionPassed()) {
        HandleBeforeOnRunning();
    } else {
        _beforeOnRunningConditions->OnConditionsMet.Add(this, &PuzzleCore::OnConditionsMet_Before);
    }
    if (!_afterOnRunningConditions || co_await _afterOnRunningConditions->DidConditionPassed()) {
        HandleAfterOnRunning();
        co_return true;
    }
    _afterOnRunningConditions->OnConditionsMet.Add(this, &PuzzleCore::OnConditionsMet_After);
    co_return false;
}

// Gives one level to both the step that waits for the level-up screen and the conditions under
// this object, so that the two agree.
void PuzzleCore::ApplyRequirementLevel() {
    _waitUntilLevelUpHUD = GetObject().FindInChildren<WaitUntilLevelUpHUDClosed>(Search::IncludeInactive);
    if (_waitUntilLevelUpHUD) _waitUntilLevelUpHUD->targetLevel = Settings().requirementLevel;
    ConditionHelper::OverrideRequirmentLevel(GetObject(), Settings().requirementLevel);
}

void PuzzleCore::HandleComposites() {
    switch (State()) {
        case PuzzleState::Inactive: return;
        case PuzzleState::BeforeOnRunning: return Start(beforeOnRunningInstant);
        // These three share one look in the scene, so a reload in any of them runs the same
        // instant runner.
        case PuzzleState::InProgress:
        case PuzzleState::InQuest:
        case PuzzleState::Completed: return Start(afterOnRunningInstant);
        case PuzzleState::Claimed: return Start(deactiveAllRunner);
    }
}

void PuzzleCore::HandleBeforeOnRunning() {
    if (State() == PuzzleState::Inactive) {
        // Written straight into the data, without the save and the announcement that SetState
        // makes. The state check above keeps a later saved state from being pulled back.
        Data().state = PuzzleState::BeforeOnRunning;
        HandleComposites();
    }
    if (_beforeOnRunningConditions)
        _beforeOnRunningConditions->OnConditionsMet.Remove(this, &PuzzleCore::OnConditionsMet_Before);
}

void PuzzleCore::HandleAfterOnRunning() {
    if (State() == PuzzleState::Inactive || State() == PuzzleState::BeforeOnRunning) {
        Data().state = PuzzleState::InProgress;
        HandleComposites();
    }
    if (_afterOnRunningConditions)
        _afterOnRunningConditions->OnConditionsMet.Remove(this, &PuzzleCore::OnConditionsMet_After);
}

// A level reached during play only moves an earlier puzzle forward: a saved `Completed` or `Claimed` stays.
void PuzzleCore::OnConditionsMet_Before() {
    if (State() != PuzzleState::Inactive) return;
    // With no more than one opening condition unmet, the instant runner is used; with two or more,
    // the animated one. No opening conditions at all also counts as nearly open.
    const bool nearlyOpen = !_afterOnRunningConditions || _afterOnRunningConditions->GetUnmetConditions() < 2;
    if (nearlyOpen) {
        Start(beforeOnRunningInstant);
    } else if (beforeOnRunningAnimated) {
        beforeOnRunningAnimated->StartRunningTask();
    }
    SetState(PuzzleState::BeforeOnRunning);
}

void PuzzleCore::OnConditionsMet_After() {
    const bool earlier = State() == PuzzleState::Inactive || State() == PuzzleState::BeforeOnRunning;
    // A later state is passed back unchanged, which saves and announces it again without moving
    // the puzzle.
    SetState(earlier ? PuzzleState::InProgress : State());
}

void PuzzleCore::SetState(PuzzleState newState) {
    // Only a fresh entry into InProgress takes the delayed path. Until the delay has passed,
    // State() still gives the old value and nothing new is saved.
    if (newState == PuzzleState::InProgress && State() != PuzzleState::InProgress) {
        Run(EnterInProgress(newState));
        return;
    }
    StoreAndAnnounce(newState);
}

Task<> PuzzleCore::EnterInProgress(PuzzleState newState) {
    co_await Delay(kStartDelaySeconds, Clock::Scaled);
    if (afterOnRunningAnimated) afterOnRunningAnimated->StartRunningTask();
    PuzzleRAnalytics::PuzzleStarted(AnnouncedType());
    StoreAndAnnounce(newState);
}

void PuzzleCore::StoreAndAnnounce(PuzzleState newState) {
    // Stored before the event, so a listener that asks the puzzle for its state gets the new one.
    Data().state = newState;
    SaveRData();
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(AnnouncedType(), newState);
}

// Each matching event counts as one piece; the index and state are ignored. The new count is saved
// before the completion check.
void PuzzleCore::OnPuzzlePieceDropped(Puzzles kind, PuzzleState /*state*/, int /*pieceIndex*/) {
    if (kind != puzzleType) return;
    ++Data().droppedPieceCount;
    SaveRData();
    CheckForCompletion();
}

void PuzzleCore::CheckForCompletion() {
    // At least, not exactly: with 9 pieces needed, a count of 8 waits and 9 completes, and so does
    // a count already above the total.
    if (DroppedPieceCount() >= PieceCount()) OnPuzzleCompleted();
}

void PuzzleCore::OnPuzzleCompleted() {
    Data().state = PuzzleState::Completed;
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(AnnouncedType(), PuzzleState::Completed);
    PuzzleRAnalytics::PuzzleCompleted(AnnouncedType());
    // Comes last here, so changes that listeners make to this puzzle's data during the
    // announcement go into the same save.
    SaveRData();
}

void PuzzleCore::Start(const Ref<RunnerManual>& runner) {
    if (runner) runner->StartFromContext();
}

std::optional<BottlePuzzleRemote> BottlePuzzle::ReadRemote() const {
    return RemoteManager::GetBottlePuzzleRemote<BottlePuzzleRemote>();
}

std::optional<EnergyPuzzleRemote> EnergyPuzzle::ReadRemote() const {
    return RemoteManager::GetEnergyPuzzleRemote<EnergyPuzzleRemote>();
}

std::optional<ShellPuzzleRemote> ShellPuzzle::ReadRemote() const {
    return RemoteManager::GetShellPuzzleRemote<ShellPuzzleRemote>();
}

std::optional<TravelPuzzleRemote> TravelPuzzle::ReadRemote() const {
    return RemoteManager::GetTravelPuzzleRemote<TravelPuzzleRemote>();
}

std::optional<PhysicalPuzzleRemote> PhysicalPuzzle::ReadRemote() const {
    return RemoteManager::GetPhysicalPuzzleRemote<PhysicalPuzzleRemote>();
}

void PhysicalPuzzle::Describe(Fields& fields) {
    fields("slotGrapics", _slotGrapics);
    Puzzle::Describe(fields);
}

void PhysicalPuzzle::RefreshSlots() {
    if (_slotGrapics) _slotGrapics->SetParticles(DroppedPieceCount());
}

void PhysicalPuzzle::OnPuzzlePieceDropped(Puzzles kind, PuzzleState state, int pieceIndex) {
    // The base call raises the count first; refreshing before it would show one piece too few,
    // such as 3 after the fourth drop.
    PuzzleCore::OnPuzzlePieceDropped(kind, state, pieceIndex);
    if (kind == Puzzles::PhysicalPuzzle) RefreshSlots();
}

void PuzzleStateChangeComposite::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("targetPuzzle", targetPuzzle)("targetPuzzleState", targetPuzzleState);
}

std::string PuzzleStateChangeComposite::GetCompositeName() const {
    return fmt::format("Set puzzle {}", EnumName(targetPuzzleState));
}

Task<CompositeResult> PuzzleStateChangeComposite::OnRunning(CancellationToken /*token*/) {
    IPuzzleStateHandler* handler = targetPuzzle ? targetPuzzle->Find<IPuzzleStateHandler>() : nullptr;
    if (!handler) co_return SetState(CompositeResult::Failed);
    // This sets the puzzle's state, while SetState below sets the step's own result. On a
    // PuzzleCore, a fresh entry into InProgress waits out its delay, so the step can succeed
    // before the puzzle has changed.
    handler->SetState(targetPuzzleState);
    co_return SetState(CompositeResult::Succeed);
}

void PuzzleRewardComposite::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("rewards", rewards);
}

void PuzzleRewardComposite::Perform() {
    // The claim sequence set the jigsaw to Claimed before this step: the prize and that mark reach the disk together.
    for (const CurrencyAmount& reward : rewards)
        EconomyManager::IncreaseCurrency(reward.currencyType, reward.currencyValue, std::string(kRewardSource));
    // Asked for after the loop, so that every reward is already in the wallet when the save is
    // requested.
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(rewards, Action(), RewardCollectedType::None, "");
}

}  // namespace zarv
