#include "game/hud/views/view_system.h"

#include <algorithm>

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/queue/pop_up_queue_system.h"

namespace zarv {
namespace {

namespace HUD = EventManager::HUD;

void SetShown(Ref<UiView> view, bool shown) {
    if (view) view->SetShown(shown);
}

}  // namespace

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

void ViewSystem::Construct(IGameStateBroker& broker) {
    HudViews::Install(this);
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
}

void ViewSystem::OnEnable() {
    using enum Extra;
    Listen(HUD::OnInGameViewOpened, [this] { ShowInGameView(); });
    Listen(HUD::OnInGameViewClosed, [this] { HideInGameView(); });
    Listen(HUD::OnHideLevelUpHud, [this] { HideLevelUpView(); });

    Bind(upgradeView, HUD::OnUpgradeViewOpened, HUD::OnUpgradeViewClosed, SaveAndPrizes, SaveAndPrizes);
    Bind(subscribeView, HUD::OnSubscribeViewOpened, HUD::OnSubscribeViewClosed, SaveAndPrizes, SaveAndPrizes);
    Bind(eventView, HUD::OnEventViewOpened, HUD::OnEventViewClosed, SaveAndPrizes, Prizes);
    Bind(mailBoxView, HUD::OnMailBoxOpened, HUD::OnMailBoxClosed, Prizes, Prizes);

    Bind(experienceView, HUD::OnExperienceViewOpened, HUD::OnExperienceViewClosed);
    Bind(upgradeButtonView, HUD::OnUpgradeButtonViewOpened, HUD::OnUpgradeButtonViewClosed);
    Bind(questHintView, HUD::OnQuestHintViewOpened, HUD::OnQuestHintViewClosed);
    Bind(settingsView, HUD::OnSettingsViewOpened, HUD::OnSettingsViewClosed);
    Bind(noAdsView, HUD::OnADSNotAvaliableViewOpened, HUD::OnADSNotAvaliableViewClosed);
    Bind(statInfoView, HUD::OnStatInfoOpened, HUD::OnStatInfoClosed);
    Bind(taskView, HUD::OnTaskPanelViewOpened, HUD::OnTaskPanelViewClosed);
    Bind(linearQuestView, HUD::OnLinearQuestViewOpened, HUD::OnLinearQuestViewClosed);
}

void ViewSystem::OnDisable() {
    for (Event<>* event : std::exchange(heardEvents, {})) event->RemoveAll(this);
}

void ViewSystem::Listen(Event<>& event, Action handler) {
    event.Add(this, std::move(handler));
    heardEvents.push_back(&event);
}

void ViewSystem::Bind(Ref<UiView> view, Event<>& opened, Event<>& closed, Extra onOpen, Extra onClose) {
    const auto turn = [view](bool shown, Extra extra) {
        SetShown(view, shown);
        if (extra == Extra::SaveAndPrizes) EventManager::Game::OnSaveGameForAndroid.Invoke();
        if (extra != Extra::Nothing) (shown ? HUD::OnPrizeRewardStop : HUD::OnPrizeRewardStart).Invoke();
    };
    Listen(opened, [=] { turn(true, onOpen); });
    Listen(closed, [=] { turn(false, onClose); });
}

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

void ViewSystem::HideLevelUpView() {
    SetShown(levelUpView, false);
    ShowInGameView();
    ShowUpgradeButtonView();
    PopUpQueueSystem::StartQueue();
}

void ViewSystem::ShowUpgradeButtonView() {
    SetShown(upgradeButtonView, true);
}

void ViewSystem::HideUpgradeButtonView() {
    SetShown(upgradeButtonView, false);
}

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
    HideAllExcept({gameView, inGameView});
    HUD::OnInGameViewOpened.Invoke();
    HUD::OnExperienceViewOpened.Invoke();
    if (!*TutorialFlag::isTutorial) HUD::OnUpgradeButtonViewOpened.Invoke();
}

void ViewSystem::HideAllExcept(std::initializer_list<Ref<UiView>> exceptions) {
    for (const auto& [name, view] : Views()) {
        if (std::ranges::find(exceptions, view) == exceptions.end()) SetShown(view, false);
    }
}

}  // namespace zarv
