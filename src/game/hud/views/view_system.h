/*
 * Declares the controller that shows and hides the HUD's views, with pairs of Show and Hide
 * methods for its panels. Plain panels go straight to SetShown, whereas the upgrade, subscribe,
 * event and mailbox panels go through SetModalShown, which also raises the prize events and may
 * save the game. Methods that serve as HUD event handlers take no arguments and return nothing, as
 * the event table requires. The overrides from IViewSystem are what holders of that interface can
 * call.
 */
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
    // Installs this object as the HUD's view system and subscribes it to the game state; the panel
    // events wait for OnEnable.
    void Construct(IGameStateBroker& broker);
    void OnEnable() override;
    void OnDisable() override;

    void ShowInGameView();
    void HideInGameView();
    void ShowLevelUpView() override;
    void HideLevelUpView();
    void ShowUpgradeButtonView() override { SetShown(upgradeButtonView, true); }
    void HideUpgradeButtonView() override { SetShown(upgradeButtonView, false); }
    void ShowExperienceView() { SetShown(experienceView, true); }
    void HideExperienceView() { SetShown(experienceView, false); }
    void ShowQuestHintView() { SetShown(questHintView, true); }
    void HideQuestHintView() { SetShown(questHintView, false); }
    void ShowSettingsView() { SetShown(settingsView, true); }
    void HideSettingsView() { SetShown(settingsView, false); }
    void ShowADSNotAvaliableView() { SetShown(noAdsView, true); }
    void HideADSNotAvaliableView() { SetShown(noAdsView, false); }
    void ShowStatInfo() { SetShown(statInfoView, true); }
    void HideStatInfo() { SetShown(statInfoView, false); }
    void ShowTaskView() { SetShown(taskView, true); }
    void HideTaskView() { SetShown(taskView, false); }
    void ShowLinearQuestView() { SetShown(linearQuestView, true); }
    void HideLinearQuestView() { SetShown(linearQuestView, false); }

    // No prizes are offered while one of these is open.
    void ShowUpgradeView() { SetModalShown(upgradeView, true, Save::Yes); }
    void HideUpgradeView() { SetModalShown(upgradeView, false, Save::Yes); }
    void ShowSubscribeView() { SetModalShown(subscribeView, true, Save::Yes); }
    void HideSubscribeView() { SetModalShown(subscribeView, false, Save::Yes); }
    void ShowEventPanel() { SetModalShown(eventView, true, Save::Yes); }
    // Unlike opening, closing this panel does not save; the mailbox saves in neither direction.
    void HideEventPanel() { SetModalShown(eventView, false, Save::No); }
    void ShowMailBox() { SetModalShown(mailBoxView, true, Save::No); }
    void HideMailBox() { SetModalShown(mailBoxView, false, Save::No); }

private:
    // A type of its own, so that the save choice cannot be swapped with the shown flag in a call.
    enum class Save { No, Yes };

    struct NamedView {
        std::string_view name;
        // Refers to a member of the ViewSystem, so an entry must not outlive that object.
        Ref<UiView>& view;
    };

    /// The one list of the views, for content and for hiding them all.
    std::vector<NamedView> Views();
    static void SetShown(Ref<UiView> view, bool shown);
    static void SetModalShown(Ref<UiView> view, bool shown, Save save);
    void OnGameStateChanged(GameState state);
    void ShowRunningLayout();
    // Only hides: an exception that is already hidden stays hidden.
    void HideAllExcept(std::initializer_list<Ref<UiView>> exceptions);

    // Optional, like the views; ShowInGameView sets the alpha of both groups to 1.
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
};

}  // namespace zarv
