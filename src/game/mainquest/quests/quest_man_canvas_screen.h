#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/mainquest/quests/quest_man_component.h"

namespace zarv {

/// A giver's panel, where the player reads the quest, asks the way and claims the reward.
class QuestManCanvasScreen : public QuestManComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void InitialiseCanvas();
    void UpdateCanvas();
    void SetView(bool value, bool isSave);
    void CheckCompleteButton() { completeButton->SetInteractable(_localData->didComplete); }
    void HintButtonClose() { hintButton->GetObject().SetActive(false); }
    /// The quest on the panel now; none before the giver has handed it its data.
    QuestNameLibrary CurrentQuestName() const { return _localData ? Quest().name : QuestNameLibrary::Null; }
    /// Completes the quest as the complete button does, paying this amount of its reward.
    void CompleteWithReward(double amount) {
        _localData->details->reward.amount = amount;
        OnCompleteClick();
    }

private:
    void OnHintClick();
    void OnExitClick();
    void OnCompleteClick();

    Ref<Text> header;
    Ref<Image> needImage;
    Ref<Text> needText1;
    Ref<Text> needText2;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Image> needImageFill;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Button> hintButton;
    Ref<Button> exitButton;
    Ref<Button> completeButton;
    Ref<UiView> spaceView;
    /// Both show in the cheat mode only. The second may be unset.
    Ref<Button> cheatCompleteButton;
    Ref<Button> questTimeCalculateButton;
};

}  // namespace zarv
