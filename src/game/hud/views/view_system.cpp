/*
 * Switches the HUD's views on and off in answer to two kinds of input. A change of game state sets
 * the coarse layout, mainly by hiding what that state does not name, while the events in kRequests
 * open and close single panels. Both end in SetShown, which skips unassigned views. The running
 * layout joins the two: it hides views directly, then raises HUD events that come back to this
 * class's own handlers, so it relies on OnEnable having subscribed them.
 */
#include "game/hud/views/view_system.h"

#include <algorithm>

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/queue/pop_up_queue_system.h"

namespace zarv {
namespace {

namespace HUD = EventManager::HUD;

struct Request {
    Event<>& event;
    void (ViewSystem::*handler)();
};

// OnEnable and OnDisable both walk this table, so a new row is subscribed and removed without
// further code. The level-up view has only a closing row; it is opened through ShowLevelUpView
// itself.
constexpr Request kRequests[] = {
    {HUD::OnHideLevelUpHud, &ViewSystem::HideLevelUpView},
    {HUD::OnInGameViewOpened, &ViewSystem::ShowInGameView},
    {HUD::OnInGameViewClosed, &ViewSystem::HideInGameView},
    {HUD::OnUpgradeButtonViewOpened, &ViewSystem::ShowUpgradeButtonView},
    {HUD::OnUpgradeButtonViewClosed, &ViewSystem::HideUpgradeButtonView},
    {HUD::OnExperienceViewOpened, &ViewSystem::ShowExperienceView},
    {HUD::OnExperienceViewClosed, &ViewSystem::HideExperienceView},
    {HUD::OnQuestHintViewOpened, &ViewSystem::ShowQuestHintView},
    {HUD::OnQuestHintViewClosed, &ViewSystem::HideQuestHintView},
    {HUD::OnSettingsViewOpened, &ViewSystem::ShowSettingsView},
    {HUD::OnSettingsViewClosed, &ViewSystem::HideSettingsView},
    {HUD::OnADSNotAvaliableViewOpened, &ViewSystem::ShowADSNotAvaliableView},
    {HUD::OnADSNotAvaliableViewClosed, &ViewSystem::HideADSNotAvaliableView},
    {HUD::OnStatInfoOpened, &ViewSystem::ShowStatInfo},
    {HUD::OnStatInfoClosed, &ViewSystem::HideStatInfo},
    {HUD::OnTaskPanelViewOpened, &ViewSystem::ShowTaskView},
    {HUD::OnTaskPanelViewClosed, &ViewSystem::HideTaskView},
    {HUD::OnLinearQuestViewOpened, &ViewSystem::ShowLinearQuestView},
    {HUD::OnLinearQuestViewClosed, &ViewSystem::HideLinearQuestView},
    {HUD::OnUpgradeViewOpened, &ViewSystem::ShowUpgradeView},
    {HUD::OnUpgradeViewClosed, &ViewSystem::HideUpgradeView},
    {HUD::OnSubscribeViewOpened, &ViewSystem::ShowSubscribeView},
    {HUD::OnSubscribeViewClosed, &ViewSystem::HideSubscribeView},
    {HUD::OnEventViewOpened, &ViewSystem::ShowEventPanel},
    {HUD::OnEventViewClosed, &ViewSystem::HideEventPanel},
    {HUD::OnMailBoxOpened, &ViewSystem::ShowMailBox},
    {HUD::OnMailBoxClosed, &ViewSystem::HideMailBox},
};

}  // namespace

// The list is built afresh on each call, but its entries refer to the members themselves, so
// Describe binds the members and not copies. A view left out here would be neither described nor
// hidden by HideAllExcept.
std::vector<ViewSystem::NamedView> ViewSystem::Views() {
    return {{"View_GameHUD", gameView},
            {"View_GameFail", failView},
            {"View_TapToStart", tapToStartView},
            {"View_InGameHUD", inGameView},
            {"View_ExperienceHUD", experienceView},
            {"View_UpgradeHUD", upgradeView},
            {"View_SubscribeHUD", subscribeView},
            {"View_UpgradeButtonHUD", upgradeButtonView},
            {"View_LevelUpHUD", levelUpView},
            {"View_QuestHintHUD", questHintView},
            {"View_QuestListHUD", questListView},
            {"View_SettingsHUD", settingsView},
            {"View_ADSNotAvaliable", noAdsView},
            {"View_EventHUD", eventView},
            {"view_MailBoxHUD", mailBoxView},
            {"view_statInfoHUD", statInfoView},
            {"view_TaskHUD", taskView},
            {"View_LinearQuestHUD", linearQuestView}};
}

void ViewSystem::Describe(Fields& fields) {
    fields("CG_InGameHUD", inGameGroup)("CG_QuestListHUD", questListGroup);
    for (const auto& [name, view] : Views()) fields(name, view);
}

// The state subscription is separate from the panel events: OnDisable removes only the latter.
void ViewSystem::Construct(IGameStateBroker& broker) {
    HudViews::Install(this);
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
}

void ViewSystem::OnEnable() {
    for (const auto& [event, handler] : kRequests) event.Add(this, handler);
}

void ViewSystem::OnDisable() {
    for (const auto& [event, handler] : kRequests) event.Remove(this, handler);
}

void ViewSystem::SetShown(Ref<UiView> view, bool shown) {
    if (view) view->SetShown(shown);
}

// The prize event is raised last, and even when the view is unassigned. HideEventPanel, for
// example, hides eventView, skips the save and raises OnPrizeRewardStart.
void ViewSystem::SetModalShown(Ref<UiView> view, bool shown, Save save) {
    SetShown(view, shown);
    if (save == Save::Yes) EventManager::Game::OnSaveGameForAndroid.Invoke();
    (shown ? HUD::OnPrizeRewardStop : HUD::OnPrizeRewardStart).Invoke();
}

// Alpha goes back to 1 first, since a group that had been faded out would stay invisible even with
// its view shown.
void ViewSystem::ShowInGameView() {
    for (const Ref<CanvasGroup>& group : {inGameGroup, questListGroup}) {
        if (group) group->SetAlpha(1);
    }
    SetShown(inGameView, true);
    SetShown(questListView, true);
}

void ViewSystem::HideInGameView() {
    SetShown(inGameView, false);
    SetShown(questListView, false);
}

void ViewSystem::ShowLevelUpView() {
    SetShown(levelUpView, true);
    HideInGameView();
    HideUpgradeButtonView();
}

// Reverses ShowLevelUpView and starts the pop-up queue last, when the level-up view is hidden and
// the in-game views are back.
void ViewSystem::HideLevelUpView() {
    SetShown(levelUpView, false);
    ShowInGameView();
    ShowUpgradeButtonView();
    PopUpQueueSystem::StartQueue();
}

// Waiting and reloading only hide, so gameView and inGameView stay as they were. Fail has to show
// its view itself, because HideAllExcept spares a view without showing it. Final and Success leave
// the layout untouched.
void ViewSystem::OnGameStateChanged(GameState state) {
    switch (state) {
        case GameState::WaitingToStart:
        case GameState::Reloading: HideAllExcept({gameView, inGameView}); break;
        case GameState::Running: ShowRunningLayout(); break;
        case GameState::Fail:
            SetShown(failView, true);
            HideAllExcept({failView});
            break;
        case GameState::Final:
        case GameState::Success: break;
    }
}

void ViewSystem::ShowRunningLayout() {
    SetShown(gameView, true);
    // This also hides the quest list, the experience view and the upgrade button. The events below
    // bring them back, the upgrade button only outside the tutorial.
    HideAllExcept({gameView, inGameView});
    HUD::OnInGameViewOpened.Invoke();
    HUD::OnExperienceViewOpened.Invoke();
    if (!*TutorialFlag::isTutorial) HUD::OnUpgradeButtonViewOpened.Invoke();
}

// With two different exceptions and all views assigned, 16 of the 18 listed views are hidden.
void ViewSystem::HideAllExcept(std::initializer_list<Ref<UiView>> exceptions) {
    for (const auto& [name, view] : Views()) {
        if (std::ranges::find(exceptions, view) == exceptions.end()) SetShown(view, false);
    }
}

}  // namespace zarv
