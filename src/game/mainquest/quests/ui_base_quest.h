/*
 * Declares the list row that ControlPanelCanvasSpace fills and refreshes, and whose claim clicks
 * it handles.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// One sub-quest in the list of a control panel.
class UIBaseQuest : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Initialise(std::shared_ptr<QuestDetails> quest);
    void UpdateUI();
    void UpdateForState();
    void CheckButtonInteractable();

    Ref<Button> claimButton;

private:
    Ref<Image> lockIcon;
    Ref<Image> icon;
    Ref<Image> rewardIcon;
    Ref<Image> doneIcon;
    Ref<Text> title;
    Ref<Text> hint;
    Ref<Text> rewardValue;

    // Shared with the panel's quest list, so progress made there shows up here at the next update.
    std::shared_ptr<QuestDetails> details;
};

}  // namespace zarv
