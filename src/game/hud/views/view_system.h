#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_view.h"
#include "game/app/bridges/hud_views.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Owns the views of the HUD. The game's state sets the coarse layout, and the events of `EventManager::HUD` open and
/// close single panels in between. Any view may be left unassigned.
class ViewSystem : public RBehaviour, public IViewSystem {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameStateBroker& broker);
    void OnEnable() override;
    void OnDisable() override;

    void ShowInGameView();
    void HideInGameView();
    void ShowLevelUpView() override;
    void HideLevelUpView();
    void ShowUpgradeButtonView() override;
    void HideUpgradeButtonView() override;

private:
    /// What else opening or closing a panel does.
    enum class Extra { Nothing, Prizes, SaveAndPrizes };

    struct NamedView {
        std::string_view name;
        Ref<UiView>& view;
    };

    /// The one list of the views, for content and for hiding them all.
    std::vector<NamedView> Views();
    void Listen(Event<>& event, Action handler);
    void Bind(Ref<UiView> view, Event<>& opened, Event<>& closed, Extra onOpen = {}, Extra onClose = {});
    void OnGameStateChanged(GameState state);
    void ShowRunningLayout();
    void HideAllExcept(std::initializer_list<Ref<UiView>> exceptions);

    Ref<CanvasGroup> inGameGroup;
    Ref<CanvasGroup> questListGroup;

    Ref<UiView> gameView;
    Ref<UiView> failView;
    Ref<UiView> tapToStartView;
    Ref<UiView> inGameView;
    Ref<UiView> experienceView;
    Ref<UiView> upgradeView;
    Ref<UiView> subscribeView;
    Ref<UiView> upgradeButtonView;
    Ref<UiView> levelUpView;
    Ref<UiView> questHintView;
    Ref<UiView> questListView;
    Ref<UiView> settingsView;
    Ref<UiView> noAdsView;
    Ref<UiView> eventView;
    Ref<UiView> mailBoxView;
    Ref<UiView> statInfoView;
    Ref<UiView> taskView;
    Ref<UiView> linearQuestView;

    std::vector<Event<>*> heardEvents;
};

}  // namespace zarv
