#pragma once

#include "game/app/popups/global_text_info.h"
#include "game/progression/guidance/hint_action.h"
#include "game/vocabulary/quest_details.h"

// The second tutorial version's guided moments. Each decides once, when it is created, whether it takes part in this
// run, and so goes on after the pen's gate has opened.
namespace zarv {

/// The tutorial is running and its second version is switched on.
bool IsTutorialv2Running();

/// Sends the player to the upgrades once the first quest has paid.
class TutorialUnlockUpgrades : public RBehaviour {
public:
    void Construct(IGlobalInfoManager& manager) { globalInfoManager = manager; }
    void OnCreate() override;

private:
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);
    void OnRewardPopUpHidden() { didUIGlobalInfoOnHide = true; }
    void OnUpgradeViewOpened();
    Task<> UnlockInfo();

    Ref<IGlobalInfoManager> globalInfoManager;
    bool didUIGlobalInfoOnHide = false;
    Ref<GlobalTextInfoForUpgradesUnlock> globalTextInfo;
};

/// Shows what a level is good for, after the player has first left the upgrade panel.
class TutorialLevelUpInfoController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IGlobalInfoManager& infoManager) { manager = infoManager; }
    void OnCreate() override;

private:
    void OnUpgradeViewClosed() { Run(Activate()); }
    Task<> Activate();

    std::string tutorialLevelUpInfoText;
    Ref<HintCameraToggleAction> hintCameraToggleAction;
    /// Seconds for which the camera shows its place before the message comes.
    float infoDuration = 3;
    Ref<IGlobalInfoManager> manager;
};

/// Ends the second tutorial version when its last quest is handed in.
class Tutorialv2CompletedInvoker : public RBehaviour {
public:
    void OnCreate() override;

private:
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);
};

}  // namespace zarv
