/*
 * Drives the chest's screen pieces from two sides: the puzzle bus, which carries state
 * announcements, and the events of the chest, its quest and the interactable base. A piece that
 * follows one of these subscribes when it is set up and lets go in OnDestroy. Taps travel the
 * other way: the claim and complete buttons put a new state on the bus rather than set it on the
 * chest, then report to analytics. The timer keeps a countdown of its own, matched to the clock
 * whenever the chest is initialized or reset. Missing references are tolerated, and the piece then
 * simply does less.
 */
#include "game/puzzles/breakable/breakable_screens.h"

#include "game/app/bridges/puzzle_bus.h"
#include "game/app/services/time_formatter.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/core/puzzle_r_analytics.h"

namespace zarv {

namespace {

constexpr std::string_view kTimerLabel = "NEXT PUZZLE";
constexpr std::string_view kKeySpawned = "KEY SPAWNED";
constexpr std::string_view kComplete = "COMPLETE";

}  // namespace

void BreakablePuzzleClaimButton::OnCreate() {
    _breakablePuzzle = FindInParents<BreakablePuzzle>(Search::IncludeInactive);
    _button = Find<Button>();
    // Subscribed before the button check, on a static event that outlives this component, so
    // OnDestroy removes it whether or not a button was found.
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &BreakablePuzzleClaimButton::UpdateUI);
    if (!_button) return;
    _button->OnClick.Add(this, &BreakablePuzzleClaimButton::OnClick);
    // The bus only tells of announcements made from now on, so the state that the chest already
    // has is read here once. Without a chest the button starts disabled.
    _button->SetInteractable(_breakablePuzzle && _breakablePuzzle->CurrentPuzzleState() == PuzzleState::Completed);
}

void BreakablePuzzleClaimButton::OnDestroy() {
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &BreakablePuzzleClaimButton::UpdateUI);
}

void BreakablePuzzleClaimButton::UpdateUI(Puzzles kind, PuzzleState state) {
    if (kind == Puzzles::BreakablePuzzle && _button) _button->SetInteractable(state == PuzzleState::Completed);
}

// The button keeps listening after the claim, so that the chest can be claimed again in every later cycle of the run.
void BreakablePuzzleClaimButton::OnClick() {
    // A click that reaches a disabled button ends here, so Claimed is announced only from a live
    // one.
    if (!_button || !_button->Interactable()) return;
    _button->SetInteractable(false);
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::BreakablePuzzle, PuzzleState::Claimed);
    PuzzleRAnalytics::PuzzleCompleted(Puzzles::BreakablePuzzle);
}

void BreakablePuzzleResetTimerUI::Describe(Fields& fields) {
    fields("timerText", timerText)("breakablePuzzle", _breakablePuzzle);
}

void BreakablePuzzleResetTimerUI::Construct(RDataPuzzle& repository) {
    _rDataPuzzle = repository;
    if (!_breakablePuzzle) return;
    // The first cycle and every later one start the countdown by the same path. Without a chest
    // nothing calls Initialize and no ticker is made.
    _breakablePuzzle->OnPuzzleInitialized.Add(this, &BreakablePuzzleResetTimerUI::Initialize);
    _breakablePuzzle->OnPuzzleReset.Add(this, &BreakablePuzzleResetTimerUI::Initialize);
}

void BreakablePuzzleResetTimerUI::OnDestroy() {
    if (_breakablePuzzle) {
        _breakablePuzzle->OnPuzzleInitialized.Remove(this, &BreakablePuzzleResetTimerUI::Initialize);
        _breakablePuzzle->OnPuzzleReset.Remove(this, &BreakablePuzzleResetTimerUI::Initialize);
    }
    OnTimerTicked.Remove(this, &BreakablePuzzleResetTimerUI::OnTimerUpdated);
    // The ticker's callback captures this component, so it must not go on running after the
    // component is gone.
    Ticker::Stop(_tickerID);
}

void BreakablePuzzleResetTimerUI::Initialize() {
    if (!_rDataPuzzle) return;
    // Fetched again at each reset, because StartTimer works out the deadline from the cycle start
    // held here.
    _breakablePuzzleRData = _rDataPuzzle->GetBreakablePuzzleRData();
    StartTimer();
}

// The deadline is the cycle's start plus its length in minutes. With a start at 12:00, a length of
// 90 and the clock at 12:30, the end is 13:30 and remainingTime is 3600 seconds.
void BreakablePuzzleResetTimerUI::StartTimer() {
    const double minutes = _breakablePuzzle ? _breakablePuzzle->GetExpireDate() : 0;
    const DateTime end = DateTime::FromFileTime(_breakablePuzzleRData.LastPuzzleStartFTime).AddMinutes(minutes);
    remainingTime = (end - DateTime::Now()).TotalSeconds();
    // The ticker and its listener are set up on the first start only. Later cycles reuse them
    // through the kept id; adding the listener again could take off more than one interval per
    // tick.
    if (_tickerID.IsEmpty()) {
        OnTimerTicked.Add(this, &BreakablePuzzleResetTimerUI::OnTimerUpdated);
        _tickerID = Ticker::Schedule(static_cast<float>(TickIntervalSeconds), [this] { OnTimerTicked.Invoke(); }, this);
    } else {
        Ticker::Resume(_tickerID);
    }
    UpdateUI();
}

void BreakablePuzzleResetTimerUI::UpdateUI() {
    if (timerText) timerText->SetText(fmt::format("{}: {}", kTimerLabel, TimeFormatter::FormatTime(remainingTime)));
}

// At zero the text keeps its last value until the chest's next cycle starts the countdown again.
void BreakablePuzzleResetTimerUI::OnTimerUpdated() {
    // Subtracts the interval instead of reading the clock, which only StartTimer does. From 1.5
    // one tick shows 0.5, and the next gives -0.5 and leaves the text alone.
    remainingTime -= TickIntervalSeconds;
    if (remainingTime > 0) UpdateUI();
}

void BreakablePuzzleWorldHUD::OnCreate() {
    _self = Find<UiView>();
    _base = FindInParents<InteractableBase>(Search::IncludeInactive);
    // With no base among the parents nothing is subscribed, and this component never shows or
    // hides the view.
    if (!_base) return;
    _base->OnShow.Add(this, &BreakablePuzzleWorldHUD::ShowView);
    _base->OnHide.Add(this, &BreakablePuzzleWorldHUD::HideView);
}

void BreakablePuzzleWorldHUD::OnDestroy() {
    if (!_base) return;
    _base->OnShow.Remove(this, &BreakablePuzzleWorldHUD::ShowView);
    _base->OnHide.Remove(this, &BreakablePuzzleWorldHUD::HideView);
}

void BreakablePuzzleWorldHUD::ShowView() {
    if (_self) _self->Show();
}

void BreakablePuzzleWorldHUD::HideView() {
    if (_self) _self->Hide();
}

void BreakableQuestCloser::DescribeOperations(Operations& operations) {
    operations("OnClick", this, &BreakableQuestCloser::OnClick);
}

void BreakableQuestCloser::OnClick() {
    if (uiView) uiView->Hide();
}

void BreakableQuestOpener::DescribeOperations(Operations& operations) {
    operations("OnClick", this, &BreakableQuestOpener::OnClick);
}

void BreakableQuestOpener::OnClick() {
    if (questView) questView->Show();
}

void BreakableQuestCompleteButton::OnCreate() {
    _breakablePuzzleQuest = FindInParents<BreakablePuzzleQuest>(Search::IncludeInactive);
    _button = Find<Button>();
    _buttonText = FindInChildren<Text>(Search::IncludeInactive);
    if (_button) _button->OnClick.Add(this, &BreakableQuestCompleteButton::OnClick);
    if (!_breakablePuzzleQuest) return;
    _breakablePuzzleQuest->OnPuzzleQuestInitialized.Add(this, &BreakableQuestCompleteButton::Initialize);
    _breakablePuzzleQuest->OnPuzzleQuestUpdated.Add(this, &BreakableQuestCompleteButton::UpdateUI);
}

void BreakableQuestCompleteButton::OnDestroy() {
    if (!_breakablePuzzleQuest) return;
    _breakablePuzzleQuest->OnPuzzleQuestInitialized.Remove(this, &BreakableQuestCompleteButton::Initialize);
    _breakablePuzzleQuest->OnPuzzleQuestUpdated.Remove(this, &BreakableQuestCompleteButton::UpdateUI);
}

// The button is live only when two sources agree: the quest is Completed and the chest is still
// InQuest. Once the chest is InProgress the button is dead and the label changes, even though the
// quest still counts as Completed. A missing chest reads as Inactive, which also disables the
// button.
void BreakableQuestCompleteButton::UpdateUI() {
    if (!_breakablePuzzleQuest) return;
    const BreakablePuzzle* chest = _breakablePuzzleQuest->GetBreakablePuzzle();
    const PuzzleState state = chest ? chest->CurrentPuzzleState() : PuzzleState::Inactive;
    if (_button)
        _button->SetInteractable(_breakablePuzzleQuest->GetQuestState() == QuestState::Completed &&
                                 state == PuzzleState::InQuest);
    if (_buttonText) _buttonText->SetText(std::string(state == PuzzleState::InProgress ? kKeySpawned : kComplete));
}

void BreakableQuestCompleteButton::OnClick() {
    if (!_button || !_button->Interactable()) return;
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::BreakablePuzzle, PuzzleState::InProgress);
    // Must follow the announcement, since the redraw asks the chest for its current state and not
    // the state just sent.
    UpdateUI();
    PuzzleRAnalytics::BreakableQuestCompleted();
}

// Collecting 30 of 120 gives 0.25. A need of zero or less gives 0 and avoids the division. The
// result is not clamped here, so 150 of 120 gives 1.25.
float UIBPuzzleProgress::CalculateFillAmount(const QuestNeed& need) {
    return need.amount > 0 ? static_cast<float>(need.collectAmount) / static_cast<float>(need.amount) : 0;
}

void UIBPuzzleProgress::Describe(Fields& fields) {
    fields("progressBar", progressBar)("progressText", progressText)("collectText", collectText);
}

void UIBPuzzleProgress::OnCreate() {
    _breakablePuzzleQuest = FindInParents<BreakablePuzzleQuest>(Search::IncludeInactive);
    if (!_breakablePuzzleQuest) return;
    _breakablePuzzleQuest->OnPuzzleQuestInitialized.Add(this, &UIBPuzzleProgress::Initialize);
    _breakablePuzzleQuest->OnPuzzleQuestUpdated.Add(this, &UIBPuzzleProgress::UpdateUI);
}

void UIBPuzzleProgress::OnDestroy() {
    if (!_breakablePuzzleQuest) return;
    _breakablePuzzleQuest->OnPuzzleQuestInitialized.Remove(this, &UIBPuzzleProgress::Initialize);
    _breakablePuzzleQuest->OnPuzzleQuestUpdated.Remove(this, &UIBPuzzleProgress::UpdateUI);
}

void UIBPuzzleProgress::UpdateUI() {
    const std::shared_ptr<QuestNeed> need = _breakablePuzzleQuest ? _breakablePuzzleQuest->Need() : nullptr;
    // With no need to show, the bar and both labels keep what they last held.
    if (!need) return;
    const std::string text = fmt::format("{}/{}", need->collectAmount, need->amount);
    if (progressText) progressText->SetText(text);
    if (collectText) collectText->SetText(text);
    if (progressBar) progressBar->SetFillAmount(CalculateFillAmount(*need));
}

}  // namespace zarv
