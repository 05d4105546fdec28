/*
 * Drives the chest's cycle from its stored record, the remote settings and an expiry timer.
 * Initialize registers the timer, lets the quest and the spawner set themselves up, and then
 * announces the stored state on the puzzle bus. After that, announcements drive it: OnStateChanged
 * stores the states it hears for this puzzle, starts animations and pays on Claimed. When the
 * timer runs out, OnExpired moves the start, resets the listeners and announces InQuest again. The
 * graphic and the collider listener follow the same bus and hold no reference to the chest.
 */
#include "game/puzzles/breakable/breakable_puzzle.h"

#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/claws/crab_claws_remote.h"
#include "game/puzzles/breakable/random_drop_selector.h"

namespace zarv {

namespace {

void StartUnchecked(const Ref<RunnerManual>& runner) {
    if (runner) runner->StartFromContext();
}

}  // namespace

void BreakablePuzzle::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    fields("inProgressAnimation", inProgressAnimation);
}

void BreakablePuzzle::Construct(RDataPuzzle& repository, IExpireService& service) {
    rDataPuzzle = repository;
    _service = service;
    Run(Initialize());
}

void BreakablePuzzle::OnDisable() {
    Puzzle::OnDisable();
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &BreakablePuzzle::OnStateChanged);
}

std::optional<BreakablePuzzleRemote> BreakablePuzzle::ReadRemote() const {
    return RemoteManager::GetBreakablePuzzleRemote<BreakablePuzzleRemote>();
}

bool BreakablePuzzle::LoadRData() {
    return Puzzle::LoadRData() && CrabClawsRemote::Read().isActive;
}

void BreakablePuzzle::SetState(PuzzleState newState) {
    // Setting the stored state again saves nothing. A different one is saved without the bus, so
    // Claimed set here runs no payment.
    if (newState == rData.state) return;
    rData.state = newState;
    SaveRData();
}

std::optional<ItemDropChange> BreakablePuzzle::GetRandomDrop() const {
    return RandomDropSelector::GetRandomItem(remote.itemDropChanges);
}

Task<> BreakablePuzzle::Initialize() {
    if (!co_await InitializeCore()) co_return;
    rewards = GetRewards();
    RegisterServices();
    // Listeners must be ready before RegisterState announces: the spawner lays out no bottles on
    // InQuest until this event has given it its interval and count.
    OnPuzzleInitialized.Invoke();
    RegisterState();
    onRunning = true;
}

void BreakablePuzzle::HandleAfterOnRunning() {
    if (State() == PuzzleState::Inactive || State() == PuzzleState::BeforeOnRunning) {
        rData.state = PuzzleState::InQuest;
        HandleComposites();
    }
    if (_afterOnRunningConditions) _afterOnRunningConditions->OnConditionsMet.RemoveAll(this);
}

// The announcement comes before the listeners hear that the chest has started, and before the chest listens itself:
// both meet the cycle at its next announcement, at the latest the next cycle's.
void BreakablePuzzle::OnConditionsMet_After() {
    if (_afterOnRunningConditions) _afterOnRunningConditions->OnConditionsMet.RemoveAll(this);
    rewards = GetRewards();
    RegisterServices();
    RegisterState();
    onRunning = true;
    OnPuzzleInitialized.Invoke();
}

void BreakablePuzzle::RegisterServices() {
    if (!_service) return;
    // A start at 10:00 with 90 minutes ends at 11:30. A chest that has never started counts from
    // 1601, so its end already lies in the past.
    const DateTime end = GetPuzzleStartTime().AddMinutes(GetExpireDate());
    _expireRegisterData = _service->RegisterService(end);
    _expireRegisterData->OnExpire.Add(this, &BreakablePuzzle::OnExpired);
}

void BreakablePuzzle::OnExpired() {
    // The start moves before RegisterServices computes the end from it, or the timer would get the
    // expired end again. It becomes the present time, not the old end: a cycle that ran out at
    // 11:30 and is noticed at 15:00 restarts at 15:00.
    UpdateLastPuzzleStartFTime();
    rData.IsQuestRestarted = false;
    SaveRData();
    RegisterServices();
    // The reset precedes the announcement: the other way round, the spawner would clear away
    // bottles that InQuest had just laid out.
    OnPuzzleReset.Invoke();
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::BreakablePuzzle, PuzzleState::InQuest);
}

void BreakablePuzzle::RegisterState() {
    const bool early = rData.state == PuzzleState::Inactive || rData.state == PuzzleState::BeforeOnRunning;
    // The chest joins the bus after its own announcement. Were it listening already, a stored
    // Claimed would pay the rewards again at each start.
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::BreakablePuzzle, early ? PuzzleState::InQuest : rData.state);
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &BreakablePuzzle::OnStateChanged);
}

void BreakablePuzzle::OnStateChanged(Puzzles kind, PuzzleState state) {
    if (kind != puzzleType) return;
    if (state == PuzzleState::InProgress) StartUnchecked(inProgressAnimation);
    // The stored flag lets the start animation and the analytics run for the first InQuest of a
    // cycle and skips them for a repeated one.
    if (state == PuzzleState::InQuest && !rData.IsQuestRestarted) {
        if (afterOnRunningAnimated) afterOnRunningAnimated->StartFromContext();
        rData.IsQuestRestarted = true;
        PuzzleRAnalytics::PuzzleStarted(puzzleType);
    }
    rData.state = state;
    SaveRData();
    // Marked before it pays, so that the save of the payment holds the claim too.
    if (state == PuzzleState::Claimed) {
        StartUnchecked(deactiveAllRunner);
        OnRewardsClaimed();
    }
}

void BreakablePuzzle::OnRewardsClaimed() {
    // Pays the list copied when the chest started. All amounts are added before the save event, so
    // that save can hold the complete payment.
    for (const CurrencyAmount& reward : rewards)
        EconomyManager::IncreaseCurrency(reward.currencyType, reward.currencyValue, std::string(kRewardSource));
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(rewards, Action(), RewardCollectedType::None, "");
}

void BreakablePuzzleChestGraphic::Describe(Fields& fields) {
    fields("puzzleType", puzzleType)("chestMain", chestMain)("goldCoins", goldCoins);
    fields("rayParticle", rayParticle)("glowParticle", glowParticle)("gemParticle", gemParticle);
}

void BreakablePuzzleChestGraphic::OnDestroy() {
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &BreakablePuzzleChestGraphic::OnStateChanged);
}

Task<> BreakablePuzzleChestGraphic::Initialize() {
    co_await WaitForSystemUpAndRunning();
    const auto remote = RemoteManager::GetBreakablePuzzleRemote<BreakablePuzzleRemote>();
    if (!remote || !remote->isActive) co_return;
    Show(true);
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &BreakablePuzzleChestGraphic::OnStateChanged);
}

void BreakablePuzzleChestGraphic::OnStateChanged(Puzzles kind, PuzzleState state) {
    if (kind == puzzleType) Show(state != PuzzleState::Claimed);
}

void BreakablePuzzleChestGraphic::Show(bool shown) {
    for (const Ref<Object>& part : {chestMain, goldCoins}) {
        if (part) part->SetActive(shown);
    }
    for (const Ref<ParticleSystem>& effect : {rayParticle, glowParticle, gemParticle}) {
        if (!effect) continue;
        if (shown) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void BreakablePuzzleStateListener::OnCreate() {
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &BreakablePuzzleStateListener::OnStateChanged);
}

void BreakablePuzzleStateListener::OnDestroy() {
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &BreakablePuzzleStateListener::OnStateChanged);
}

void BreakablePuzzleStateListener::OnStateChanged(Puzzles kind, PuzzleState state) {
    // The collider keeps its initial setting until the first announcement for this puzzle arrives.
    if (kind == Puzzles::BreakablePuzzle && collider) collider->SetEnabled(state == PuzzleState::Completed);
}

}  // namespace zarv
