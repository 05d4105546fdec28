#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/linearquests/lquest_remote.h"

namespace zarv {

class RemoteManager;

}  // namespace zarv

namespace zarv::Tolmar::Engine::LinearQuests {

class QuestItem;
class HintableQuestItem;

}  // namespace zarv::Tolmar::Engine::LinearQuests

namespace zarv::Tolmar::Engine::LinearQuests::UI {

/// The colours of the quest card, under way and done.
struct LQuestUIConfig {
    Color panelColor_default = {1, 1, 1, 1};
    Color panelColor_completed = {0.62f, 0.93f, 0.45f, 1};
    Color fillColor_default = {1, 0.78f, 0.2f, 1};
    Color fillColor_completed = {0.45f, 0.88f, 0.23f, 1};

    void Describe(Fields& fields) {
        fields("panelColor_default", panelColor_default)("panelColor_completed", panelColor_completed);
        fields("fillColor_default", fillColor_default)("fillColor_completed", fillColor_completed);
    }
};

/// The card of the running quest.
class QuestUIItem : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("config", config); }
    void LoadQuest(QuestItem& quest);
    void OnDestroy() override;

protected:
    virtual void OnQuestDisplayed(QuestItem& quest) = 0;
    virtual void OnQuestUpdated(QuestItem& quest) = 0;
    virtual void OnQuestCompleted(QuestItem& quest) = 0;

    Asset<LQuestUIConfig> config;
    Ref<QuestItem> shown;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests::UI

namespace zarv::Tolmar::Engine::LinearQuests::UI::Samples {

/// The card as the game draws it: icon, text, a bar and the quest's own reward. A new quest pops in as the finished
/// one shrinks away.
class SimpleQuestUIItem : public QuestUIItem {
public:
    void Describe(Fields& fields) override;
    bool FirstDisplay() const { return firstDisplay; }

private:
    void OnQuestDisplayed(QuestItem& quest) override;
    void OnQuestUpdated(QuestItem& quest) override;
    void OnQuestCompleted(QuestItem& quest) override;
    Task<> Display(Ref<QuestItem> quest);
    void SetReward(const QuestItem& quest);
    void SetColors(Color panel, Color fill);

    float rewardLocalX = 19.88f;
    float rewardAnchoredX = -186.36f;
    float noRewardLocalX = 50;
    float noRewardAnchorX = -150;
    Ref<Image> panelBg;
    Ref<Image> icon;
    Ref<Text> description;
    Ref<Image> progress;
    Ref<Text> progressText;
    Ref<Object> completeParticle;
    Ref<RectTransform> rect;
    Ref<RectTransform> rewardItem;
    Ref<RectTransform> progressItem;
    Ref<Text> rewardText;
    Ref<Image> rewardIcon;
    bool firstDisplay = true;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests::UI::Samples

namespace zarv::Tolmar::Engine::LinearQuests::UI {

/// The chain's panel: the running quest, or once the chain is done, its final reward and the button that claims it.
class QuestUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnCreate() override;
    /// Reads the final reward, once the remote values are known.
    void Construct(RemoteManager& remote);
    void OnDestroy() override;

    void ChangeContainerState(bool shown);
    /// The claim button. It pays once, however often it is pressed.
    void AllQuestCompletedAndReward();
    const std::vector<CurrencyAmount>& FinalReward() const { return finalReward.currencyAmounts; }

private:
    void OnQuestStarted(QuestItem& quest);
    void OnAllQuestsCompleted() { HideQuest(); }
    void OnAllQuestRewardCollected();
    void HideQuest();

    Asset<LQuestCompletedRewardSO> questCompletedRewardSO;
    LQuestCompletedRewardSO finalReward;
    Ref<Object> questContainer;
    Ref<Object> questCompletedContainer;
    Ref<Image> completedRewardImage;
    Ref<Text> completedRewardText;
    Ref<QuestUIItem> questUIItem;
};

/// Beside the card: asks the hint cameras to show where the running quest's goal is reached.
class HintQuestButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("container", container); }
    void DescribeOperations(Operations& operations) override;
    void OnCreate() override;
    void HintStarted();

private:
    void OnQuestStarted(QuestItem& quest);
    void OnChainEnded();

    Ref<Transform> container;
    Ref<HintableQuestItem> hintQuestItem;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests::UI
