#pragma once

#include "engine/render/sprite.h"
#include "game/app/popups/global_info.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/guidance/hint_action.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// When the statue's first quest is handed in, Chutulu says a word about the first stone, and then the camera shows
/// the hole that the stones fill while a pop-up explains it. The view comes back when that pop-up is closed. It waits
/// for the screens that hold the turn, the hand-in's reward among them, to be closed first.
class ChutuluTutorialController : public RBehaviour {
public:
    static constexpr QuestNameLibrary kTrigger = QuestNameLibrary::Chutulu1;
    /// Long enough for the screens that a hand-in brings up to have taken the turn.
    static constexpr float kScreensSettleSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Construct(IGlobalInfoManager& manager) { _manager = manager; }
    void OnEnable() override;
    void OnDisable() override;

    Task<> Activate();

private:
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    Sprite _chutuluIcon;
    Sprite speechBubble;
    std::string _chutuluFirstStoneText;
    std::string _showingHoleText;
    Ref<HintCameraToggleAction> _hintCameraToggleAction;
    /// Game seconds between the camera's move and the pop-up.
    float holeTextDelay = 1.5f;
    Ref<IGlobalInfoManager> _manager;
};

}  // namespace zarv
