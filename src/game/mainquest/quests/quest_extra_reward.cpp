/*
 * Holds a giver's second reward, shows it in the panel and pays it when its pop-up is collected.
 * Raising OnGiveExtraReward runs HandOver, which stores the follow-up and opens the pop-up; the
 * callback pays first and then runs the follow-up. Pay can also be called directly, without any
 * pop-up.
 */
#include "game/mainquest/quests/quest_extra_reward.h"

#include "game/app/events/hud_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void QuestExtraReward::Describe(Fields& fields) {
    fields("rewardParent", rewardParent)("rewardImage", rewardImage)("rewardAmountText", rewardAmountText);
    fields("extraReward", extraReward);
}

void QuestExtraReward::OnCreate() {
    OnGiveExtraReward.Add(this, &QuestExtraReward::HandOver);
    Initialize();
}

void QuestExtraReward::Initialize() {
    if (rewardImage) rewardImage->SetSprite(CurrencyManager::GetIconByType(extraReward.type));
    if (rewardAmountText) rewardAmountText->SetText(ToCurrencyFormat(extraReward.amount, 0));
    // An amount of zero hides the whole block, not just its number.
    rewardParent->SetActive(extraReward.amount > 0);
}

void QuestExtraReward::SetRewardData(CurrencyType type, double amount) {
    extraReward = {type, amount};
    Initialize();
}

void QuestExtraReward::Pay(const std::string& source) const {
    // Experience goes to its own manager, which is given no source; other types enter the wallet
    // with it.
    if (extraReward.type == CurrencyType::mq_experience) {
        ExperienceManager::Gain(static_cast<float>(extraReward.amount), true);
    } else {
        EconomyManager::IncreaseCurrency(extraReward.type, extraReward.amount, source);
    }
}

void QuestExtraReward::GiveExtraRewardWithOutUI() const {
    if (onGiveExtraReward) onGiveExtraReward();
}

void QuestExtraReward::HandOver(std::shared_ptr<QuestDetails> quest, Action followUp) {
    onGiveExtraReward = std::move(followUp);
    // The quest's name is taken now, so the callback does not need the quest; a null quest gives
    // an empty source.
    const auto onCollected = WhileAlive(this, [this, source = quest ? EnumName(quest->name) : std::string()] {
        Pay(source);
        GiveExtraRewardWithOutUI();
    });
    std::vector<CurrencyAmount> shown{{extraReward.type, extraReward.amount}};
    // Reading empties the slot, so the pop-up after this one shows the extra reward alone.
    if (const std::optional<CurrencyAmount> beside = std::exchange(shownBeside, std::nullopt)) shown.push_back(*beside);
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(shown, onCollected, RewardCollectedType::None, "");
}

}  // namespace zarv
