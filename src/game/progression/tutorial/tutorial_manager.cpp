/*
 * Moves the tutorial through its steps in one direction, from Start to Finish. Construct() stores
 * the references and starts Init(), which places the first quest giver and then either stops, if
 * the tutorial is over, or subscribes the handlers. Each handler checks that its own step is
 * current, so an event that comes early or twice changes nothing. BeginStep() is the one place
 * that sets the step, and it tells listeners such as the prompts.
 */
#include "game/progression/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/feedback.h"
#include "game/app/bridges/hud_views.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/buildings/gates/gate_controller.h"
#include "game/economy/experience/experience_manager.h"
#include "game/player/stomach/capacity_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr Vec3 kFirstQuestPositionWithLine{-42, 0, -17};
constexpr float kRotationWithLine = 180;
constexpr Vec3 kFirstQuestPositionNoLine{-5.3f, 0, -27.4f};
constexpr float kRotationNoLine = 0;
/// Lets the HUD show its views first.
constexpr double kSettleSeconds = 0.25;
constexpr double kDoorSeconds = 1;
constexpr int kLastLinearQuestLevel = 3;

bool IsLinearQuestDue() {
    // All three must hold. A shown level of 3 still counts, 4 does not.
    return RemoteManager::GetLinearQuestEnabled() && !*LinearQuestFlag::didTakeReward &&
           ExperienceManager::GetShowingLevel() <= kLastLinearQuestLevel;
}

}  // namespace

void TutorialManager::Construct(RDataTutorial& tutorial, ILevelSystem& levels, GateManager& gates, UISystem& ui,
                                RDataCurrency& currency) {
    dataTutorial = tutorial;
    levelSystem = levels;
    gateManager = gates;
    uiSystem = ui;
    currencyData = currency;
    // Comes last because Init() uses the references stored above.
    Run(Init());
}

Task<> TutorialManager::Init() {
    *TutorialFlag::isTutorial = dataTutorial->GetTutorialActive();
    co_await WaitForSystemUpAndRunning();

    // Stands before the branch because the giver's place depends on remote settings, not on
    // whether the tutorial runs.
    PlaceFirstQuestGiver();
    if (*TutorialFlag::isTutorial) {
        RAnalytics::Area::TutorialStarted();
        GrantStartingPearls();
    }

    co_await Delay(kSettleSeconds, Clock::Scaled);
    ShowHand(false);
    if (!*TutorialFlag::isTutorial) {
        // Once the HUD has laid out its views, and the chain is ready for it.
        if (IsLinearQuestDue()) EventManager::HUD::OnLinearQuestViewOpened.Invoke();
        // InitializeEvents() is skipped, so tutorialState stays at Start for this whole run, even
        // though the tutorial is over.
        co_return;
    }
    HudViews::HideUpgradeButtonView();
    InitializeEvents();
    // The state is Start already. The call is for the listeners, who would otherwise hear of no
    // step until the player moves.
    BeginStep(TutorialState::Start);
}

// The line indicator is asked first and wins if both settings are on. With it off, the alternative
// position setting decides: off moves the giver to the pose without a line, on leaves it where the
// level put it.
void TutorialManager::PlaceFirstQuestGiver() {
    const Ref<Transform> giver = levelSystem->GetLevel(1)->level->firstQuestManTransform;
    if (!giver) return;
    if (RemoteManager::GetHomeLineIndicatorActive()) {
        giver->SetLocalPose(kFirstQuestPositionWithLine, AngleAxis(kRotationWithLine, kUp));
    } else if (!RemoteManager::GetAbyssAlternativePositionEnabled()) {
        giver->SetLocalPose(kFirstQuestPositionNoLine, AngleAxis(kRotationNoLine, kUp));
    }
}

void TutorialManager::GrantStartingPearls() {
    // The amount is set rather than added, and only on a balance of exactly 0, so pearls already
    // held are kept.
    if (currencyData->GetCurrencyAmount(CurrencyType::c_pearl) != 0) return;
    currencyData->SetCurrencyAmount(CurrencyType::c_pearl, RemoteManager::GetStartWithPearlAmount());
}

void TutorialManager::InitializeEvents() {
    EventManager::Tutorial::OnStartMove.Add(this, &TutorialManager::OnStartMove);
    EventManager::Tutorial::OnEatFish.Add(this, &TutorialManager::OnEatFish);
    EventManager::Tutorial::OnInBase.Add(this, &TutorialManager::OnInBase);
    EventManager::Tutorial::OnOpenUpgrade.Add(this, &TutorialManager::OnOpenUpgrade);
}

void TutorialManager::BeginStep(TutorialState step) {
    // Set before the event goes out, so a listener that asks State() gets the new step.
    tutorialState = step;
    OnStepBegan.Invoke(step);
}

void TutorialManager::ShowHand(bool shown) {
    if (uiSystem->tutorial_upgradeOpenHand) uiSystem->tutorial_upgradeOpenHand->SetActive(shown);
}

void TutorialManager::OnStartMove() {
    if (tutorialState == TutorialState::Start) BeginStep(TutorialState::EatFish);
}

void TutorialManager::OnEatFish() {
    // The stomach is measured anew on each event: at 3 units the step goes on, at 4 or more the
    // gate opens.
    if (tutorialState != TutorialState::EatFish || CapacityManager::CurrentCapacity() < kCargoToOpenGate) return;
    OpenTutorialGate();
    // Raised before isTutorial goes false below, so listeners to this step still find the flag
    // set.
    BeginStep(TutorialState::GoBase);
    dataTutorial->SetTutorialActive(false);
    Run(WaitDoorOpened());
    *TutorialFlag::isTutorial = false;
    PublisherServices::Analytics().LevelStarted(1, "level");
    ReportCompletion();
}

void TutorialManager::OnInBase() {
    if (tutorialState != TutorialState::GoBase) return;
    ShowHand(true);
    HudViews::ShowUpgradeButtonView();
    BeginStep(TutorialState::OpenStore);
}

void TutorialManager::OnOpenUpgrade() {
    if (tutorialState != TutorialState::OpenStore) return;
    ShowHand(false);
    dataTutorial->SetTutorialActive(false);
    BeginStep(TutorialState::Finish);
    // The linear quests take over once the tutorial has said all it has to say.
    if (RemoteManager::GetLinearQuestEnabled()) EventManager::HUD::OnLinearQuestViewOpened.Invoke();
}

void TutorialManager::OpenTutorialGate() {
    // The first tutorial gate found is opened and the search ends. If there is none, the error is
    // logged and OnEatFish() carries on to the next step all the same.
    for (const auto& gate : gateManager->GateList()) {
        if (!gate || gate->gateType != GateType::TutorialGate) continue;
        gate->Run(gate->OpenGate());
        return;
    }
    Log::Error("The levels have no tutorial gate to open");
}

Task<> TutorialManager::WaitDoorOpened() {
    // The GoBase step has already begun by now. The event of the same name follows a second later,
    // and a listening GoBaseDrawer adds its own half second, so its line appears about 1.5 seconds
    // after the gate is told to open.
    co_await Delay(kDoorSeconds, Clock::Scaled);
    Feedback::PlaySFX(SFXType::level_up);
    EventManager::Tutorial::GoBase.Invoke();
}

void TutorialManager::ReportCompletion() {
    // The saved mark keeps the completion from being reported again in a later run.
    if (dataTutorial->GetTutorialCompleted()) return;
    RAnalytics::Area::TutorialCompleted();
    dataTutorial->SetTutorialCompleted(true);
}

}  // namespace zarv
