#pragma once

#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

class QuestItem;

/// Pays when the quest beside it completes.
class LQuestRewardBase : public RBehaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

protected:
    virtual void OnClaimReward() = 0;

    Ref<QuestItem> questItem;

private:
    void OnQuestCompleted() { OnClaimReward(); }
};

/// Pays the rewards that the chain's settings give the quest.
class LQuestReward : public LQuestRewardBase {
public:
    void OnStart() override;
    const std::vector<CurrencyAmount>& Rewards() const { return rewards; }

private:
    void OnClaimReward() override;

    std::vector<CurrencyAmount> rewards;
};

/// Pays a fixed amount of one currency.
class ResourceQuestReward : public LQuestRewardBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnClaimReward() override;

    CurrencyType currencyCode{};
    int quantity = 0;
};

}  // namespace zarv
