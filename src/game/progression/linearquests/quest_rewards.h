#pragma once

#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv::Tolmar::Engine::LinearQuests {

class QuestItem;

}  // namespace zarv::Tolmar::Engine::LinearQuests

namespace zarv::Tolmar::Engine::LinearQuests::Rewards {

/// Pays when the quest beside it completes.
class QuestReward : public RBehaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

protected:
    virtual void OnClaimReward() = 0;

    Ref<QuestItem> questItem;

private:
    void OnQuestCompleted() { OnClaimReward(); }
};

}  // namespace zarv::Tolmar::Engine::LinearQuests::Rewards

namespace zarv::Tolmar::Engine::LinearQuests::Rewards::Samples {

/// Pays the rewards that the chain's settings give the quest.
class LQuestReward : public QuestReward {
public:
    void OnStart() override;
    const std::vector<CurrencyAmount>& Rewards() const { return rewards; }

private:
    void OnClaimReward() override;

    std::vector<CurrencyAmount> rewards;
};

/// Pays a fixed amount of one currency.
class ResourceQuestReward : public QuestReward {
public:
    void Describe(Fields& fields) override;

private:
    void OnClaimReward() override;

    CurrencyType currencyCode{};
    int quantity = 0;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests::Rewards::Samples
