#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// A giver's second reward. Beside a key or stone it has a pop-up of its own. It sits on the giver's object.
class QuestExtraReward : public RBehaviour {
public:
    /// Shows the pop-up; collecting it pays and then runs the action, which may be empty.
    Event<std::shared_ptr<QuestDetails>, Action> OnGiveExtraReward;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    const QuestReward& ExtraReward() const { return extraReward; }
    void SetRewardData(CurrencyType type, double amount);
    void Pay(const std::string& source) const;
    /// Runs the last hand-over's action and pays nothing.
    void GiveExtraRewardWithOutUI() const;
    /// Shown beside the extra in the next pop-up, and not paid by it: a quest's own reward that something in the world
    /// brings, as a key that flies to its gate.
    void ShowBesideNext(CurrencyAmount reward) { shownBeside = reward; }

private:
    void Initialize();
    void HandOver(std::shared_ptr<QuestDetails> quest, Action followUp);

    /// Its block in the panel.
    Ref<Object> rewardParent;
    Ref<Image> rewardImage;
    Ref<Text> rewardAmountText;
    QuestReward extraReward;

    Action onGiveExtraReward;
    std::optional<CurrencyAmount> shownBeside;
};

}  // namespace zarv
